/*
 * Fills the shared modal frame with three rows for the outcome of an attack and one button at its
 * foot. The values start empty and get their colours here, so only their text is left to set
 * through the returned labels.
 */
#include "scenes/menu/conquest/CQResultPanelView.h"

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

constexpr float kFrameH = 696;

}  // namespace

CQResultPanelView::Parts CQResultPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    P::Frame f = P::Build(ui, parent, kName, kFrameH, "ATTACK RESULT");
    Parts parts{};
    parts.root = &f.modal.root;
    parts.Damage = &P::Row(ui, f, "Damage", f.column.Take(P::kRowH), "Territory's power");
    parts.Damage->color = UiStyle::kDamage;
    parts.HPDamage = &P::Row(ui, f, "HPDamage", f.column.Take(P::kRowH), "Territory's health");
    parts.HPDamage->color = UiStyle::kDamage;
    parts.TanksLost = &P::Row(ui, f, "TanksLost", f.column.Take(P::kRowH), "Your tanks lost");
    parts.TanksLost->color = UiStyle::kBad;
    // Without an action text BuildFoot stretches this one button over the whole foot and returns
    // it as back.
    parts.close = P::BuildFoot(ui, f, "OK", nullptr).back;
    f.modal.SlideIn();
    return parts;
}

}  // namespace content
