/*
 * Builds the hidden quit question and ties its answers to the QuitPanel component on the modal's
 * root: NO closes the panel, YES calls its BTG. Both handlers go through a Ref and do nothing when
 * it yields null. The question's label is handed to the component, so the text set here is only
 * its starting one.
 */
#include "scenes/battle/QuitPanelView.h"

#include "battle/quit/QuitPanel.h"
#include "core/Engine.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MainAction.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

constexpr float kFrameW = 888, kFrameH = 648;
constexpr float kBannerH = 108, kButtonH = 144;

}  // namespace

QuitPanel& QuitPanelView::Build(engine::Engine& engine) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas(kCanvasName, kSortingOrder);
    const ModalPanel modal = ModalPanel::Build(ui, canvas, "QuitPanel", {kFrameW, kFrameH});
    auto& quit = modal.root.AddComponent<QuitPanel>();
    engine::Ref<QuitPanel> ref(quit);

    // The question under its banner, the two answers side by side on the foot.
    engine::Column column(modal.inner, 0);
    modal.AddBanner(ui, column, kBannerH, "LEAVE BATTLE");
    column.Skip(36);
    quit.Text_main = ui.Text(modal.frame, "Text", column.Take(216), kContractText, UiStyle::kBodySize);

    // Two cells in one row, 48 apart, cut from the column's bottom so they stay on the foot
    // however much the question takes; banner, skip and text use 108 + 36 + 216 = 360 from the
    // top.
    const engine::Grid answers(column.TakeBottom(kButtonH), 2, 1, 48);
    ui.Button(
        modal.frame, "Cancel", answers.Cell(0, 0), "NO",
        [ref] {
            if (QuitPanel* q = ref.get()) q->Close();
        },
        false);
    engine::Button& yes = ui.Button(modal.frame, "Confirm", answers.Cell(1, 0), "YES", [ref] {
        if (QuitPanel* q = ref.get()) q->BTG();
    });
    engine::MainAction::Mark(yes.gameObject());

    // Slides in like the end-of-battle panel; both answers take taps at once.
    modal.SlideIn();

    modal.root.SetActive(false);
    return quit;
}

}  // namespace content
