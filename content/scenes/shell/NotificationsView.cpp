#include "scenes/shell/NotificationsView.h"

#include "core/Engine.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/NotificationFullScreen.h"
#include "shell/NotificationFullScreenClose.h"
#include "shell/NotificationHolder.h"
#include "shell/Notifications.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"
#include "ui/UiStyle.h"
#include "ui/VerticalLayout.h"

namespace content {

namespace {

constexpr const char* kNoticeTemplate = "notification";
constexpr float kNoticeW = 984, kNoticeH = 120;

// One notice: a dark rounded strip whose label keeps the message's colour; a tap opens it whole.
void BuildNotice(engine::Engine& e, engine::GameObject& root) {
    UiBuilder ui(e);
    root.AddComponent<engine::RectTransform>().SetRect(0, 0, kNoticeW, kNoticeH);
    engine::UiStyle::MakeRounded(root.AddComponent<engine::Image>(), UiBuilder::kRaisedPanel);
    auto& button = root.AddComponent<engine::Button>();
    button.colors = engine::Button::Secondary();
    button.colors.normal = UiBuilder::kRaisedPanel;
    button.tintLabel = false;  // the label keeps the colour of its message
    auto& open = root.AddComponent<NotificationFullScreen>();
    button.AddListener([ref = engine::Ref<NotificationFullScreen>(open)] {
        if (NotificationFullScreen* o = ref.get()) o->_OpenInFullScreen();
    });
    engine::Label& text = ui.Text(root, "Text", 24, 12, kNoticeW - 48, kNoticeH - 24, "", engine::UiStyle::kSmallSize);
    text.alignment = engine::Label::Align::Left;
    root.AddComponent<NotificationHolder>().textObj = text;
}

// The whole text of a notice over a dimmed screen; its close button or the back key closes it.
void BuildFullScreenView(engine::Engine& e, engine::GameObject& canvas) {
    UiBuilder ui(e);
    engine::GameObject& view = ui.Box(canvas, "NotificationsFullScreen", 0, 0, 1080, 1920);
    view.SetTag(NotificationFullScreen::kViewTag);
    engine::GameObject& panel = ui.Box(view, "Panel", 0, 0, 1080, 1920);
    panel.AddComponent<engine::InputBlocker>().dim = engine::Color::Hex(0x000000, 0.6f);
    ui.Panel(panel, "Frame", 48, 240, 984, 1440);
    ui.Text(panel, "Title", 96, 264, 888, 96, "Message", engine::UiStyle::kPanelTitleSize, true);

    engine::GameObject& scroll = ui.Box(panel, "Scroll View", 96, 384, 888, 1056);
    engine::GameObject& viewport = ui.Box(scroll, "Viewport", 0, 0, 888, 1056);
    viewport.AddComponent<engine::ScrollView>();
    engine::GameObject& content = ui.Box(viewport, "Content", 0, 0, 888, 2400);
    engine::Label& text = ui.Text(content, "Text", 0, 0, 888, 2400, "", engine::UiStyle::kBodySize);
    text.alignment = engine::Label::Align::TopLeft;
    text.shrinkToFit = false;

    auto& close = view.AddComponent<NotificationFullScreenClose>();
    close.Panel = panel;
    ui.Button(panel, "Close", 288, 1488, 504, 144, "CLOSE", [ref = engine::Ref<NotificationFullScreenClose>(close)] {
        if (NotificationFullScreenClose* c = ref.get()) c->_closeFS();
    });
    panel.SetActive(false);
}

}  // namespace

void BuildNotificationsView(engine::Engine& engine) {
    engine::Engine* e = &engine;
    if (!engine.templates().Has(kNoticeTemplate)) {
        engine.templates().Register(kNoticeTemplate, [e](engine::GameObject& root) { BuildNotice(*e, root); });
    }
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas("Notifications", 100);
    engine::GameObject& list = ui.Box(canvas, "List", 48, 48, kNoticeW, 3 * kNoticeH + 48);
    list.AddComponent<engine::VerticalLayout>();
    BuildFullScreenView(engine, canvas);

    auto& notices = canvas.AddComponent<Notifications>();
    notices.notifyAboutErrors = true;
    notices.notifyAboutWarnings = false;
    notices.notificationPrefab = &engine.templates().Get(kNoticeTemplate);
    notices.notificationHolder = list;
}

}  // namespace content
