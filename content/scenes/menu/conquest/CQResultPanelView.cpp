/*
 * Lays out the attack result as three rows, each with a line of detail under it, and hands the
 * empty labels back in Parts for the caller to fill. The rows take their heights from the frame's
 * column in the order of the calls, so moving a call moves the row. No game state is read here.
 */
#include "scenes/menu/conquest/CQResultPanelView.h"

#include <string>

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

constexpr float kChangeH = 48, kNamesH = 80;
// The two change lines and the names are added to the base height: 696 + 96 + 80 = 872. A new line
// needs its height added here too.
constexpr float kFrameH = 696 + 2 * kChangeH + kNamesH;

// A line under a row: what the row's number did to the territory, or whom it cost.
engine::Label& Detail(UiBuilder& ui, const P::Frame& f, const std::string& name, engine::RectF strip) {
    auto& l = ui.Text(f.modal.frame, name, strip, "", UiStyle::kSmallSize);
    l.alignment = engine::Label::Align::TopRight;
    l.color = UiStyle::kText;
    return l;
}

}  // namespace

CQResultPanelView::Parts CQResultPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    P::Frame f = P::Build(ui, parent, kName, kFrameH, "ATTACK RESULT");
    Parts parts{};
    parts.root = &f.modal.root;
    parts.Damage = &P::Row(ui, f, "Damage", f.column.Take(P::kRowH), "Territory's power");
    parts.Damage->color = UiStyle::kDamage;
    parts.PowerChange = &Detail(ui, f, "PowerChange", f.column.Take(kChangeH));
    parts.PowerChange->wrap = false;
    parts.HPDamage = &P::Row(ui, f, "HPDamage", f.column.Take(P::kRowH), "Territory's health");
    parts.HPDamage->color = UiStyle::kDamage;
    parts.HealthChange = &Detail(ui, f, "HealthChange", f.column.Take(kChangeH));
    parts.HealthChange->wrap = false;
    parts.TanksLost = &P::Row(ui, f, "TanksLost", f.column.Take(P::kRowH), "Your tanks lost");
    parts.TanksLost->color = UiStyle::kBad;
    // Wrapping is not turned off here, unlike on the two change lines, since a list of names may
    // need the taller strip.
    parts.LostNames = &Detail(ui, f, "LostNames", f.column.Take(kNamesH));
    // Built without an action; the caller attaches one through close.
    parts.close = P::BuildFoot(ui, f, "OK", nullptr).back;
    f.modal.SlideIn();
    return parts;
}

}  // namespace content
