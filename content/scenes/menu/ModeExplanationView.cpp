/*
 * Lays out a modal whose texts are driven by TutorialPlayMenu2 and whose picture and page marks
 * are driven by ModePageLook. The view creates the labels empty and hands them over as references.
 * A tap on the full-canvas area advances the TutorialPlayMenu2 component, and ModePageLook then
 * notices the new page by itself.
 */
#include "scenes/menu/ModeExplanationView.h"

#include "core/Engine.h"
#include "menus/TutorialPlayMenu2.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ModePageLook.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr engine::Vec2 kFrame{936, 1296};
constexpr float kPicture = 288;

}  // namespace

TutorialPlayMenu2& ModeExplanationView::Build(engine::Engine& engine, engine::GameObject& parent) {
    UiBuilder ui(engine);
    const ModalPanel modal = ModalPanel::Build(ui, parent, "ModeExplanation", kFrame);
    auto& pages = modal.root.AddComponent<TutorialPlayMenu2>();
    engine::Ref<TutorialPlayMenu2> self(pages);
    // Solid, so the play menu's cards do not show through the text.
    modal.frame.GetComponent<engine::Image>()->color = UiBuilder::kRaisedPanel.WithAlpha(1);

    engine::Column column(modal.inner);
    modal.AddBanner(ui, column, 120, "GAME MODES");
    column.Skip(24);
    auto& intro = ui.Text(modal.frame, "Main", column.Take(160), "", UiStyle::kButtonTextSize, true);
    pages.main = intro;
    // The contracts picture stands here from the start; ModePageLook swaps its generator as the
    // pages turn.
    engine::Image& picture =
        MenuWidgets::Art(ui, modal.frame, "Picture", LayoutRect::CentredAcross(column.Take(kPicture), kPicture),
                         MenuArt::Piece::Contracts);
    column.Skip(24);
    // The hint takes the bottom strip and the page marks the one above it. The body text comes
    // last because Rest gives it whatever lies between the picture and the marks.
    auto& hint = ui.Text(modal.frame, "Hint", column.TakeBottom(56), "Tap to continue", UiStyle::kSmallSize);
    hint.color = UiStyle::kDisabledText;
    auto& marks = ui.Text(modal.frame, "Pages", column.TakeBottom(64), "", UiStyle::kBodySize);
    marks.color = UiStyle::kMoney;
    auto& body = ui.Text(modal.frame, "Main2", column.Rest(), "", UiStyle::kBodySize);
    body.alignment = engine::Label::Align::Top;
    pages.main2 = body;

    // Over everything, so a tap anywhere turns the page.
    MenuWidgets::TapArea(ui, modal.root, "TapArea", LayoutRect::Canvas(), [self] {
        if (self) self->Initalize();
    });

    auto& look = modal.root.AddComponent<ModePageLook>();
    // The look component needs these three references to work: without pages it does nothing, and
    // without a picture or marks it skips that part.
    look.pages = self;
    look.picture = picture;
    look.marks = marks;
    modal.SlideIn();
    return pages;
}

}  // namespace content
