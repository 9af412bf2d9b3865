/*
 * Builds the chip from a rounded background, a caption and a count, then gives a SiegeTally
 * references to the chip and the count label. The chip starts inactive.
 */
#include "scenes/battle/SiegeTallyView.h"

#include "battle/director/SiegeTally.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kCaptionH = 40, kCaptionSize = 28, kCountSize = 56;

}  // namespace

SiegeTally& SiegeTallyView::Build(UiBuilder& ui, engine::GameObject& canvas) {
    const engine::RectF rect{kX, kY, kW, kH};
    engine::GameObject& chip = ui.Box(canvas, kName, rect);
    auto& back = chip.AddComponent<engine::Image>();
    UiStyle::MakeRounded(back, UiStyle::kBackground.WithAlpha(0.85f));
    // Off here and on both labels, so the chip doesn't catch taps.
    back.raycastTarget = false;

    // The caption takes its 40 units first and the count gets the rest, so a taller caption
    // shrinks the number's box.
    engine::Column column(LayoutRect::Inset(LayoutRect::Local(rect), {8, 10, 8, 6}), 0);
    auto& caption = ui.Text(chip, "Caption", column.Take(kCaptionH), "Destroyed", kCaptionSize);
    caption.color = UiStyle::kDisabledText;
    caption.wrap = false;
    caption.raycastTarget = false;
    auto& count = ui.Text(chip, "Count", column.Rest(), "0", kCountSize, true);
    count.color = UiStyle::kText;
    count.wrap = false;
    count.raycastTarget = false;

    // On the canvas, which stays shown, so it can show or hide the chip.
    auto& tally = canvas.AddComponent<SiegeTally>();
    tally.shown = chip;
    tally.label = count;
    chip.SetActive(false);
    return tally;
}

}  // namespace content
