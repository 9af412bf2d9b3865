#include "scenes/battle/QuitPanelView.h"

#include "battle/EndBattlePanelOpening.h"
#include "battle/QuitPanel.h"
#include "core/Engine.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

constexpr float kFrameX = 96, kFrameY = 636, kFrameW = 888, kFrameH = 648;
constexpr float kInset = 48, kInnerW = kFrameW - 2 * kInset;
constexpr float kButtonW = (kInnerW - 48) / 2, kButtonH = 144;

}  // namespace

QuitPanel& QuitPanelView::Build(engine::Engine& engine) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas(kCanvasName, kSortingOrder);

    engine::GameObject& root = ui.Box(canvas, "QuitPanel", 0, 0, 1080, 1920);
    root.AddComponent<engine::InputBlocker>().dim = engine::Color::Black().WithAlpha(0.6f);
    auto& quit = root.AddComponent<QuitPanel>();
    engine::Ref<QuitPanel> ref(quit);

    engine::GameObject& frame = ui.Panel(root, "Frame", kFrameX, kFrameY, kFrameW, kFrameH).gameObject();
    ui.Fill(frame, "Banner", 0, 48, kFrameW, 108, UiStyle::kPanelEdge.WithAlpha(0.6f));
    ui.Text(frame, "Title", kInset, 48, kInnerW, 108, "LEAVE BATTLE", UiStyle::kPanelTitleSize, true);
    quit.Text_main = ui.Text(frame, "Text", kInset, 192, kInnerW, 216, kContractText, UiStyle::kBodySize);

    const float buttonsY = kFrameH - kInset - kButtonH;
    ui.Button(
        frame, "Cancel", kInset, buttonsY, kButtonW, kButtonH, "NO",
        [ref] {
            if (QuitPanel* q = ref.get()) q->Close();
        },
        false);
    ui.Button(frame, "Confirm", kInset + kButtonW + 48, buttonsY, kButtonW, kButtonH, "YES", [ref] {
        if (QuitPanel* q = ref.get()) q->BTG();
    });

    // Slides in like the end-of-battle panel; both answers take taps at once.
    root.AddComponent<EndBattlePanelOpening>().frame = frame.GetComponent<engine::RectTransform>();

    root.SetActive(false);
    return quit;
}

}  // namespace content
