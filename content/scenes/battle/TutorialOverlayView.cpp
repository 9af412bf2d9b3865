#include "scenes/battle/TutorialOverlayView.h"

#include <algorithm>
#include <string>

#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "platform/Input.h"
#include "scenes/battle/CriticalHitsExplainView.h"
#include "scenes/battle/ShootExplainView.h"
#include "scenes/battle/TankExplainView.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AudioManager.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

// Dark enough that the texts read over a busy field, light enough that the tanks still show.
constexpr engine::Color kDim = engine::Color::Hex(0x0C0F0D, 0.78f);
constexpr int kTextSize = 44;
// The corner buttons' row, which the upper text keeps clear of.
constexpr float kCornerRow = UiStyle::kMinButtonHeight + UiStyle::kGrid;

constexpr engine::Color kBacking = engine::Color::Hex(0x1E2420, 0.88f);
constexpr float kBackingPad = UiStyle::kGrid;

// A dark panel that hugs a text place's lines, so the text reads over whatever the dimming lets
// show through, and that goes with the text when the place is emptied. It sits on the label,
// which stays shown, and follows the text in the same frame it changes.
class TextBacking : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Image> backing;

    void LateUpdate() override {
        engine::Label* l = label.get();
        engine::Image* b = backing.get();
        if (!l || !b) return;
        const bool shown = !l->plainText().empty();
        b->gameObject().SetActive(shown);
        if (!shown) return;
        engine::RectF block = l->LineRect(0);
        for (size_t i = 1; i < l->lineCount(); ++i) {
            const engine::RectF line = l->LineRect(i);
            const float right = std::max(block.x + block.w, line.x + line.w);
            block.x = std::min(block.x, line.x);
            block.w = right - block.x;
            block.h = line.y + line.h - block.y;
        }
        b->rectTransform().SetRect(LayoutRect::Inset(block, -kBackingPad));
    }
};

engine::Label& TextPlace(UiBuilder& ui, engine::GameObject& canvas, const char* name, engine::RectF rect) {
    engine::Image& backing = ui.Fill(canvas, std::string(name) + "Backing", rect, kBacking);
    engine::UiStyle::MakeRounded(backing, kBacking);
    backing.raycastTarget = false;
    backing.gameObject().SetActive(false);
    engine::Label& label = ui.Text(canvas, name, rect, "", kTextSize, true);
    label.color = UiStyle::kText;
    auto& look = label.gameObject().AddComponent<TextBacking>();
    look.label = label;
    look.backing = backing;
    return label;
}

engine::GameObject& Dim(UiBuilder& ui, engine::GameObject& canvas, const char* name, engine::RectF rect) {
    engine::Image& image = ui.Fill(canvas, name, rect, kDim);
    image.raycastTarget = false;
    image.gameObject().SetActive(false);
    return image.gameObject();
}

}  // namespace

TutorialScript& TutorialOverlayView::Build(engine::Engine& engine, const GameContent& content,
                                           engine::RectF shotMenuStrip) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas(kCanvasName, kSortingOrder);
    auto& script = canvas.AddComponent<TutorialScript>();

    // The enemy side ends where the shot menu's strip begins, the player's side starts under it,
    // so a phase about the menu can dim one side and leave the menu clear.
    const engine::RectF screen = LayoutRect::Canvas();
    const float stripBottom = shotMenuStrip.y + shotMenuStrip.h;
    const engine::RectF enemySide{0, 0, screen.w, shotMenuStrip.y};
    const engine::RectF playerSide{0, stripBottom, screen.w, screen.h - stripBottom};
    script.GrayArea = Dim(ui, canvas, "GrayArea", screen);
    script.GrayAreaUP = Dim(ui, canvas, "GrayAreaUP", enemySide);
    script.GrayAreaDOWN = Dim(ui, canvas, "GrayAreaDOWN", playerSide);

    // The pictures take the lower part while the upper text explains them.
    const engine::RectF safe = LayoutRect::Safe();
    const engine::RectF pictures{safe.x, shotMenuStrip.y, safe.w, safe.y + safe.h - shotMenuStrip.y};
    script.TankExplain = TankExplainView::Build(engine, canvas, pictures, content);
    script.CriticalHitsExplain = CriticalHitsExplainView::Build(engine, canvas, pictures);
    script.ShootExplain = ShootExplainView::Build(engine, canvas, pictures);

    const engine::RectF upper = LayoutRect::Inset(
        enemySide,
        engine::Margins{safe.x + UiStyle::kGrid, safe.y + kCornerRow, safe.x + UiStyle::kGrid, UiStyle::kGrid});
    const engine::RectF lower = LayoutRect::Inset(
        playerSide, engine::Margins{safe.x + UiStyle::kGrid, UiStyle::kGrid, safe.x + UiStyle::kGrid, safe.y});
    script.text1 = TextPlace(ui, canvas, "Text1", LayoutRect::Inset(safe, UiStyle::kGrid));
    script.text2 = TextPlace(ui, canvas, "Text2", upper);
    script.text3 = TextPlace(ui, canvas, "Text3", lower);

    // Last, so it lies over everything of the overlay: a tap anywhere closes the phase, and does
    // what the phase asked when it lands on that (an enemy, a shot).
    engine::GameObject& tapArea = ui.Box(canvas, "TapArea", screen);
    auto& tap = tapArea.AddComponent<engine::Button>();
    tap.tintImage = false;
    tap.tintLabel = false;
    tap.AddListener([ref = engine::Ref<TutorialScript>(script), e = &engine] {
        TutorialScript* s = ref.get();
        // What the tap pressed beneath makes its own sound.
        const bool pressed = s && s->Tap(e->input().pointerPosition());
        if (!pressed && AudioManager::instance) AudioManager::instance->PlayClickSfx();
    });

    canvas.SetActive(false);
    return script;
}

}  // namespace content
