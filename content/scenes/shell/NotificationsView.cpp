/*
 * Builds the notice interface: a template for one tappable strip, a canvas at order 100 with a
 * list for the strips, and a panel, hidden at first, for reading a whole message. Build registers
 * the template, lays out the canvas, then hands template and list to the Notifications component
 * it returns. The button callbacks hold Refs and check them on each tap, so a tap does nothing
 * once its component can no longer be reached.
 */
#include "scenes/shell/NotificationsView.h"

#include "core/Engine.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/NotificationFullScreen.h"
#include "shell/NotificationFullScreenClose.h"
#include "shell/NotificationHolder.h"
#include "shell/Notifications.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"
#include "ui/UiStyle.h"
#include "ui/VerticalLayout.h"

namespace content {

namespace {

using engine::LayoutRect;

constexpr const char* kNoticeTemplate = "notification";
// The height also sizes the list in Build, so a change here moves both together.
constexpr float kNoticeW = 984, kNoticeH = 120;

// One notice: a dark rounded strip whose label keeps the message's colour; a tap opens it whole.
void BuildNotice(engine::Engine& e, engine::GameObject& root) {
    UiBuilder ui(e);
    root.AddComponent<engine::RectTransform>().SetRect(LayoutRect::Sized(kNoticeW, kNoticeH));
    engine::UiStyle::MakeRounded(root.AddComponent<engine::Image>(), UiBuilder::kRaisedPanel);
    auto& button = root.AddComponent<engine::Button>();
    button.colors = engine::Button::Secondary();
    // Must follow the line above, which replaces the whole colour set; the resting colour then
    // matches the strip's own image.
    button.colors.normal = UiBuilder::kRaisedPanel;
    button.tintLabel = false;  // the label keeps the colour of its message
    auto& open = root.AddComponent<NotificationFullScreen>();
    button.AddListener([ref = engine::Ref<NotificationFullScreen>(open)] {
        if (NotificationFullScreen* o = ref.get()) o->_OpenInFullScreen();
    });
    engine::Label& text =
        ui.Text(root, "Text", LayoutRect::Inset(LayoutRect::Sized(kNoticeW, kNoticeH), {24, 12, 24, 12}), "",
                engine::UiStyle::kSmallSize);
    text.alignment = engine::Label::Align::Left;
    // The label starts empty; the holder carries the reference through which the message can be
    // filled in.
    root.AddComponent<NotificationHolder>().textObj = text;
}

// The whole text of a notice over a dimmed screen; its close button or the back key closes it.
void BuildFullScreenView(engine::Engine& e, engine::GameObject& canvas) {
    UiBuilder ui(e);
    engine::GameObject& view = ui.Box(canvas, "NotificationsFullScreen", LayoutRect::Canvas());
    view.SetTag(NotificationFullScreen::kViewTag);
    const ModalPanel modal = ModalPanel::Build(ui, view, "Panel", {984, 1440});
    engine::GameObject& panel = modal.root;

    // Over the frame, in the panel (where the notice finds its text): title, the scrolling
    // message, the close button on the foot.
    engine::Column column(LayoutRect::Inset(modal.frameRect, {48, 24, 48, 48}), 0);
    ui.Text(panel, "Title", column.Take(96), "Message", engine::UiStyle::kPanelTitleSize, true);
    column.Skip(24);
    const engine::RectF message = column.Take(1056);
    engine::GameObject& scroll = ui.Box(panel, "Scroll View", message);
    engine::GameObject& viewport = ui.Box(scroll, "Viewport", LayoutRect::Local(message));
    viewport.AddComponent<engine::ScrollView>();
    // The page is a fixed 2400 units tall behind a window of 1056, which leaves 1344 units to
    // scroll whatever the length of the message.
    const engine::RectF page = LayoutRect::Sized(message.w, 2400);
    engine::GameObject& content = ui.Box(viewport, "Content", page);
    engine::Label& text = ui.Text(content, "Text", page, "", engine::UiStyle::kBodySize);
    text.alignment = engine::Label::Align::TopLeft;
    // Long text keeps its font size and runs down the page instead of shrinking.
    text.shrinkToFit = false;

    // Sits on the view, not on the panel it closes, so hiding the panel leaves this component's
    // own object active.
    auto& close = view.AddComponent<NotificationFullScreenClose>();
    close.Panel = panel;
    ui.Button(panel, "Close", LayoutRect::CentredAcross(column.TakeBottom(144), 504), "CLOSE",
              [ref = engine::Ref<NotificationFullScreenClose>(close)] {
                  if (NotificationFullScreenClose* c = ref.get()) c->_closeFS();
              });
    panel.SetActive(false);
}

}  // namespace

Notifications& NotificationsView::Build(engine::Engine& engine) {
    engine::Engine* e = &engine;
    // Build can run again on the same engine, so the template is registered only if the name is
    // still free. The builder keeps a pointer to the engine, which must outlive it.
    if (!engine.templates().Has(kNoticeTemplate)) {
        engine.templates().Register(kNoticeTemplate, [e](engine::GameObject& root) { BuildNotice(*e, root); });
    }
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas("Notifications", 100);
    // Room for three notices at the top of the screen.
    engine::Column column(LayoutRect::Safe(), 0);
    // Three strips have two gaps between them: 3 * 120 = 360 units plus two grid steps.
    engine::GameObject& list = ui.Box(canvas, "List", column.Take(3 * kNoticeH + 2 * engine::UiStyle::kGrid));
    list.AddComponent<engine::VerticalLayout>().spacing = engine::UiStyle::kGrid;
    BuildFullScreenView(engine, canvas);

    auto& notices = canvas.AddComponent<Notifications>();
    notices.notifyAboutErrors = true;
    notices.notifyAboutWarnings = false;
    // A pointer to the registered template, so this has to come after the registration above.
    notices.notificationPrefab = &engine.templates().Get(kNoticeTemplate);
    notices.notificationHolder = list;
    return notices;
}

}  // namespace content
