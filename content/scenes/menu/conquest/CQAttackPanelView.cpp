/*
 * Builds the conquest attack panel and returns plain pointers to the parts that a caller has to
 * wire. The slot buttons, BACK and ATTACK! are made with null actions, so the caller has to add
 * what they do. Strips come off f.column from the top: the captions, three team slots, then the
 * forecast row.
 */
#include "scenes/menu/conquest/CQAttackPanelView.h"

#include <string>

#include "core/GameObject.h"
#include "menus/PSBS.h"
#include "scenes/menu/conquest/ConquestPanelParts.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

using engine::UiStyle;
using P = ConquestPanelParts;

namespace {

constexpr float kFrameH = 1200, kCaptionH = 56, kSlotNumberW = 96;

}  // namespace

CQAttackPanelView::Parts CQAttackPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    P::Frame f = P::Build(ui, parent, kName, kFrameH, "ATTACK");
    // Value-initialised, so a pointer not yet set is null.
    Parts parts{};
    parts.root = &f.modal.root;

    auto& caption =
        ui.Text(f.modal.frame, "TeamCaption", f.column.Take(kCaptionH), "YOUR TEAM", UiStyle::kBodySize, true);
    caption.alignment = engine::Label::Align::Left;
    auto& warn = ui.Text(f.modal.frame, "Warning", f.column.Take(kCaptionH),
                         "Tanks lost in an attack leave the garage for good", UiStyle::kSmallSize);
    warn.alignment = engine::Label::Align::Left;
    warn.color = UiStyle::kDamage;
    f.column.Skip(UiStyle::kGrid / 2);
    for (int i = 0; i < 3; ++i) {
        const engine::RectF strip = f.column.Take(P::kButtonH);
        engine::Button& b =
            ui.Button(f.modal.frame, "Slot" + std::to_string(i + 1), strip, PSBS::kChooseTank, nullptr, false);
        // The number is a child of the button, so its rect starts at the button's own corner. It
        // is separate from b.label(), which goes to PSBS below, so the number stays when the
        // label's text changes.
        auto& number = ui.Text(b.gameObject(), "Number", {0, 0, kSlotNumberW, strip.h}, std::to_string(i + 1),
                               UiStyle::kButtonTextSize, true);
        number.color = UiStyle::kDisabledText;
        auto& slot = b.gameObject().AddComponent<PSBS>();
        slot.text = b.label();
        // Index 0 is Slot1, and slotButtons[i] and slots[i] sit on the same object.
        parts.slotButtons[i] = &b;
        parts.slots[i] = &slot;
        f.column.Skip(UiStyle::kGrid);
    }
    f.column.Skip(UiStyle::kGrid);
    parts.expectedval = &P::Row(ui, f, "Forecast", f.column.Take(P::kRowH), "Expected damage");
    parts.expectedval->color = UiStyle::kDamage;

    const P::Foot foot = P::BuildFoot(ui, f, "BACK", nullptr, "ATTACK!", nullptr);
    parts.back = foot.back;
    parts.playbutton = foot.action;
    f.modal.SlideIn();
    return parts;
}

}  // namespace content
