/*
 * Lays out a modal window in steps: Build makes the root and frame and returns references to them
 * with their geometry, which AddBanner and SlideIn then work from. The struct owns neither object,
 * so use it only while both live.
 */
#include "scenes/shell/ModalPanel.h"

#include "battle/endpanel/EndBattlePanelOpening.h"
#include "core/GameObject.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;

ModalPanel ModalPanel::Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                             engine::Vec2 frameSize) {
    engine::GameObject& root = ui.Box(parent, name, LayoutRect::Canvas());
    root.AddComponent<engine::InputBlocker>().dim = engine::Color::Black().WithAlpha(0.6f);
    const engine::RectF frameRect = LayoutRect::Centred(LayoutRect::Canvas(), frameSize.x, frameSize.y);
    engine::GameObject& frame = ui.Panel(root, "Frame", frameRect).gameObject();
    // Children are placed from the frame's own corner, so the inset starts from the local rect;
    // frameRect itself would add the frame's offset twice.
    return {root, frame, frameRect, LayoutRect::Inset(LayoutRect::Local(frameRect), engine::UiStyle::kSafeMargin)};
}

ModalPanel::Banner ModalPanel::AddBanner(UiBuilder& ui, engine::Column& column, float height,
                                         const std::string& title) const {
    const engine::RectF strip = column.Take(height);
    // Only y and height come from the strip; x 0 and the frame's width carry the band past the
    // column's side margins. The column must therefore use frame coordinates, as inner does.
    engine::Image& band =
        ui.Fill(frame, "Banner", {0, strip.y, frameRect.w, strip.h}, engine::UiStyle::kPanelEdge.WithAlpha(0.6f));
    engine::Label& text = ui.Text(frame, "Title", strip, title, engine::UiStyle::kPanelTitleSize, true);
    return {band, text};
}

EndBattlePanelOpening& ModalPanel::SlideIn() const {
    auto& opening = root.AddComponent<EndBattlePanelOpening>();
    opening.frame = frame.GetComponent<engine::RectTransform>();
    return opening;
}

}  // namespace content
