/*
 * Lays out the frame the conquest panels share by cutting one column from both ends. Build takes
 * the banner and a gap off the top, BuildFoot takes the buttons and a gap off the bottom, and the
 * column left in the Frame is the room for the panel's own rows. The Frame is returned by value,
 * so a caller must keep using the same one for the cuts to add up.
 */
#include "scenes/menu/conquest/ConquestPanelParts.h"

#include "core/GameObject.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/MainAction.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

ConquestPanelParts::Frame ConquestPanelParts::Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                                    float height, const std::string& title) {
    const ModalPanel modal = ModalPanel::Build(ui, parent, name, {kFrameW, height});
    // The map's colours would show through a see-through frame and muddle its text.
    UiStyle::MakePanel(ui.Box(modal.frame, "Backing", LayoutRect::Local(modal.frameRect)).AddComponent<engine::Image>(),
                       UiBuilder::kRaisedPanel.WithAlpha(1));
    engine::Column column(modal.inner, 0);
    engine::Label* text = &modal.AddBanner(ui, column, kBannerH, title).title;
    column.Skip(UiStyle::kGrid);
    modal.root.SetActive(false);
    return {modal, text, column};
}

// The strip is in the frame's coordinates, as cut from its column; Local turns it into the row's
// own for the two texts. A strip 800 wide gives the caption 440 and the value what is left.
engine::Label& ConquestPanelParts::Row(UiBuilder& ui, const Frame& frame, const std::string& name, engine::RectF strip,
                                       const std::string& caption) {
    engine::GameObject& row = ui.Box(frame.modal.frame, name, strip);
    engine::Row boxes(LayoutRect::Local(strip));
    auto& c = ui.Text(row, "Caption", boxes.Take(strip.w * 0.55f), caption, UiStyle::kBodySize);
    c.alignment = engine::Label::Align::Left;
    c.color = UiStyle::kDisabledText;
    auto& value = ui.Text(row, "Value", boxes.Rest(), "", UiStyle::kBodySize, true);
    value.alignment = engine::Label::Align::Right;
    return value;
}

// Shortens the frame's column, so rows laid out by filling the rest must come after it. With an
// empty action the back button takes the full width, onAction is dropped and the returned action
// is null.
ConquestPanelParts::Foot ConquestPanelParts::BuildFoot(UiBuilder& ui, Frame& frame, const std::string& back,
                                                       std::function<void()> onBack, const std::string& action,
                                                       std::function<void()> onAction) {
    engine::Row foot(frame.column.TakeBottom(kButtonH));
    // Taken after the buttons, so the gap lies above them.
    frame.column.TakeBottom(UiStyle::kGrid);
    Foot f{};
    if (action.empty()) {
        f.back = &ui.Button(frame.modal.frame, "Back", foot.Rest(), back, std::move(onBack), false);
        return f;
    }
    f.back = &ui.Button(frame.modal.frame, "Back", foot.Take(kBackW), back, std::move(onBack), false);
    f.action = &ui.Button(frame.modal.frame, "Action", foot.Rest(), action, std::move(onAction));
    engine::MainAction::Mark(f.action->gameObject());
    return f;
}

}  // namespace content
