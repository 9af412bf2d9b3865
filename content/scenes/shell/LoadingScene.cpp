#include "scenes/shell/LoadingScene.h"

#include "core/Color.h"
#include "core/Engine.h"
#include "shell/LoadingScreen.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace content {

namespace {
constexpr engine::Color kBackground = engine::Color::Hex(0x1E2420);
constexpr engine::Color kTrack = engine::Color::Hex(0x3C4A3E);
constexpr engine::Color kFill = engine::Color::Hex(0x5B7F3A);
constexpr engine::Color kText = engine::Color::Hex(0xF2F0E6);
constexpr engine::Color kBad = engine::Color::Hex(0xE0533D);

// Bar and texts share one column inside the safe margin, on the 24-unit grid.
constexpr float kColumnX = 144;
constexpr float kColumnW = 792;

engine::GameObject& Place(engine::Engine& e, const char* name, engine::GameObject& parent, float x, float y, float w,
                          float h) {
    engine::GameObject& o = e.CreateGameObject(name, &parent);
    o.AddComponent<engine::RectTransform>().SetRect(x, y, w, h);
    return o;
}

engine::Label& AddText(engine::GameObject& o, int size, engine::Color color, bool bold) {
    auto& label = o.AddComponent<engine::Label>();
    label.fontSize = size;
    label.color = color;
    label.bold = bold;
    label.alignment = engine::Label::Align::Center;
    label.wrap = true;
    return label;
}
}  // namespace

LoadingScreen& BuildLoadingScene(engine::Engine& e) {
    LoadingScreen* screen = nullptr;
    e.Build([&] {
        engine::GameObject& canvas = e.CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetRect(0, 0, 1080, 1920);
        canvas.AddComponent<engine::Canvas>();

        engine::GameObject& background = Place(e, "Background", canvas, 0, 0, 1080, 1920);
        background.AddComponent<engine::Image>().color = kBackground;

        engine::Label& title = AddText(Place(e, "Title", canvas, kColumnX, 744, kColumnW, 96), 72, kText, true);
        title.text = "Loading";

        engine::GameObject& track = Place(e, "ProgressBar", canvas, kColumnX, 912, kColumnW, 48);
        track.AddComponent<engine::Image>().color = kTrack;
        auto& fill = Place(e, "Fill", track, 0, 0, kColumnW, 48).AddComponent<engine::Image>();
        fill.color = kFill;
        fill.fillMethod = engine::Image::FillMethod::Horizontal;
        fill.fillAmount = 0;

        engine::Label& error = AddText(Place(e, "ErrorText", canvas, kColumnX, 1008, kColumnW, 192), 32, kBad, false);

        screen = &e.CreateGameObject("LoadingScreen").AddComponent<LoadingScreen>();
        screen->_progress = fill;
        screen->_errorText = error;
    });
    return *screen;
}

}  // namespace content
