/*
 * Lays out the panel that describes one territory and offers the actions on it. Build fills the
 * frame from the top with the owner, the figures and a note, and from the bottom with the foot and
 * the action row. The texts that depend on the territory start empty, and the buttons have no
 * action; the caller gets them all in Parts and supplies both.
 */
#include "scenes/menu/conquest/CQTerritoryPanelView.h"

#include "core/GameObject.h"
#include "scenes/menu/conquest/ConquestPanelParts.h"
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

using engine::UiStyle;
using P = ConquestPanelParts;

namespace {

constexpr float kFrameH = 1080, kFlagH = 96, kFlagW = 144;

}  // namespace

CQTerritoryPanelView::Parts CQTerritoryPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    P::Frame f = P::Build(ui, parent, kName, kFrameH, "");
    Parts parts{};
    parts.root = &f.modal.root;
    // The frame's title was built empty and is handed out to take the territory's name.
    parts.NameText = f.title;

    engine::Row owner(f.column.Take(kFlagH));
    parts.flag = &ui.Box(f.modal.frame, "Flag", owner.Take(kFlagW)).AddComponent<engine::Image>();
    parts.flag->preserveAspect = true;
    parts.flag->raycastTarget = false;
    parts.OwnerTEXT = &ui.Text(f.modal.frame, "Owner", owner.Rest(), "", UiStyle::kPanelTitleSize, true);
    parts.OwnerTEXT->alignment = engine::Label::Align::Left;
    f.column.Skip(UiStyle::kGrid);

    parts.TierTEXT = &P::Row(ui, f, "Tier", f.column.Take(P::kRowH), "Tier");
    parts.TierTEXT->color = UiStyle::kMoney;
    parts.HealthTEXT = &P::Row(ui, f, "Health", f.column.Take(P::kRowH), "Health");
    parts.PowerTEXT = &P::Row(ui, f, "Power", f.column.Take(P::kRowH), "Defence power");
    f.column.Skip(UiStyle::kGrid);
    auto& note = ui.Text(f.modal.frame, "Note", f.column.Take(112),
                         "Holding a territory of tier II to IV opens that nation's tanks of its tier in the shop.",
                         UiStyle::kSmallSize);
    note.color = UiStyle::kDisabledText;

    const P::Foot foot = P::BuildFoot(ui, f, "CLOSE", nullptr);
    parts.close = foot.back;
    // Taken after the foot, so the action row lies above CLOSE.
    engine::Row actions(f.column.TakeBottom(P::kButtonH));
    f.column.TakeBottom(UiStyle::kGrid);
    // One grid step is set aside for the gap before halving, so both buttons come out equally
    // wide. Rest() must be read before the first Take, which shortens it.
    const float half = (actions.Rest().w - UiStyle::kGrid) / 2;
    parts.ATTACK = &ui.Button(f.modal.frame, "Attack", actions.Take(half), "ATTACK", nullptr);
    parts.DEFEND = &ui.Button(f.modal.frame, "Defend", actions.Rest(), "DEFEND", nullptr);
    // Whichever of the two the territory offers.
    engine::MainAction::Mark(parts.ATTACK->gameObject());
    // Both buttons are marked, since which one is offered is not known while building.
    engine::MainAction::Mark(parts.DEFEND->gameObject());
    f.modal.SlideIn();
    return parts;
}

}  // namespace content
