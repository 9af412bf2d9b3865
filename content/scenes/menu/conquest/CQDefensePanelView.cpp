/*
 * Lays out a modal panel of three caption-and-value rows, a grey note and three buttons, and hands
 * back pointers to the parts that change or get pressed. The frame's column is the state shared by
 * the steps: a Take cuts the next strip from its top, so the order of calls is the order on
 * screen, while BuildFoot cuts from its bottom.
 */
#include "scenes/menu/conquest/CQDefensePanelView.h"

#include "core/GameObject.h"
#include "scenes/menu/conquest/ConquestPanelParts.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace content {

using engine::UiStyle;
using P = ConquestPanelParts;

namespace {

// Banner, rows, note and buttons use 928 of the 1200 (120 + 3 x 88 + 112 + 3 x 144); the gaps and
// the modal's insets share the other 272.
constexpr float kFrameH = 1200, kNoteH = 112;

engine::Label& Note(UiBuilder& ui, P::Frame& f, const char* name, const char* text) {
    auto& note = ui.Text(f.modal.frame, name, f.column.Take(kNoteH), text, UiStyle::kSmallSize);
    note.color = UiStyle::kDisabledText;
    return note;
}

}  // namespace

CQDefensePanelView::Parts CQDefensePanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    P::Frame f = P::Build(ui, parent, kName, kFrameH, "DEFENCE");
    Parts parts{};
    parts.root = &f.modal.root;
    parts.Health = &P::Row(ui, f, "Health", f.column.Take(P::kRowH), "Health");
    parts.Power = &P::Row(ui, f, "Power", f.column.Take(P::kRowH), "Defence power");
    parts.Repairczost = &P::Row(ui, f, "RepairCost", f.column.Take(P::kRowH), "Repair price");
    parts.Repairczost->color = UiStyle::kMoney;
    f.column.Skip(UiStyle::kGrid);
    Note(ui, f, "AddNote",
         "Give a tank to the defence: its health, damage and armour join the power. It leaves the garage.");
    parts.AddTankButt = &ui.Button(f.modal.frame, "AddTank", f.column.Take(P::kButtonH), "GIVE A TANK", nullptr);
    f.column.Skip(UiStyle::kGrid);
    parts.repair = &ui.Button(f.modal.frame, "Repair", f.column.Take(P::kButtonH), "REPAIR +10%", nullptr);
    parts.back = P::BuildFoot(ui, f, "BACK", nullptr).back;
    f.modal.SlideIn();
    return parts;
}

}  // namespace content
