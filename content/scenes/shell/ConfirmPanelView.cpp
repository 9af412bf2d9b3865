/*
 * Builds a question window with NO and YES and hands its parts to a ConfirmPanel component. Title
 * and question start empty, so one builder serves different questions, told apart by the name
 * given to the root object. Presses go to the component's No and Yes through a Ref, and do nothing
 * when it yields null.
 */
#include "scenes/shell/ConfirmPanelView.h"

#include "battle/endpanel/EndBattlePanelOpening.h"
#include "core/GameObject.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/ConfirmPanel.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/MainAction.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

constexpr float kFrameW = 840, kBannerH = 144, kQuestionH = 192, kButtonH = 144;
// The banner sits a grid step under the frame's top edge, as on the other questions.
constexpr float kBannerTop = UiStyle::kGrid;
// The fixed parts make 144 + 192 + 144 = 480; four grid steps and the bottom margin complete the
// height.
constexpr float kFrameH =
    kBannerTop + kBannerH + UiStyle::kGrid + kQuestionH + 2 * UiStyle::kGrid + kButtonH + UiStyle::kSafeMargin;

}  // namespace

ConfirmPanel& ConfirmPanelView::Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name) {
    const ModalPanel modal = ModalPanel::Build(ui, parent, name, {kFrameW, kFrameH});
    auto& confirm = modal.root.AddComponent<ConfirmPanel>();
    engine::Ref<ConfirmPanel> ref(confirm);
    // Opaque: the buttons of the panel beneath would read through the frame.
    if (auto* frame = modal.frame.GetComponent<engine::Image>()) {
        UiStyle::MakePanel(*frame, UiBuilder::kRaisedPanel.WithAlpha(1));
    }

    engine::Column column(modal.inner, 0);
    // The column starts a safe margin below the frame's top, so this shifts its start to
    // kBannerTop instead.
    column.Skip(kBannerTop - UiStyle::kSafeMargin);
    confirm.title = modal.AddBanner(ui, column, kBannerH, "").title;
    column.Skip(UiStyle::kGrid);
    confirm.question = ui.Text(modal.frame, "Question", column.Take(kQuestionH), "", UiStyle::kBodySize);

    const engine::Grid answers(column.TakeBottom(kButtonH), 2, 1, UiStyle::kGrid);
    confirm.noButton = ui.Button(
        modal.frame, "No", answers.Cell(0, 0), "NO",
        [ref] {
            if (ConfirmPanel* c = ref.get()) c->No();
        },
        false);
    engine::Button& yes = ui.Button(modal.frame, "Yes", answers.Cell(1, 0), "YES", [ref] {
        if (ConfirmPanel* c = ref.get()) c->Yes();
    });
    confirm.yesButton = yes;
    engine::MainAction::Mark(yes.gameObject());

    // The delay is read from the slide itself, so changing the animation's length keeps the two in
    // step.
    confirm.yesDelay = modal.SlideIn().seconds;
    modal.root.SetActive(false);
    return confirm;
}

}  // namespace content
