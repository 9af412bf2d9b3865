/*
 * Builds the hidden pause panel and ties its buttons to the PausePanel component on the modal's
 * root. The component is created before the buttons so that their handlers can hold a Ref to it,
 * and each handler checks that Ref before calling. The speed button is made only on request, and
 * its look goes back to the caller along with the panel.
 */
#include "scenes/battle/PausePanelView.h"

#include "battle/quit/PausePanel.h"
#include "battle/quit/QuitPanel.h"
#include "core/Engine.h"
#include "scenes/battle/SpeedButtonLook.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

constexpr float kFrameW = 792;
constexpr float kBannerH = 108, kButtonH = 144, kGap = 36;

}  // namespace

PausePanelView::Built PausePanelView::Build(engine::Engine& engine, QuitPanel& quit, bool speedSwitch) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas(kCanvasName, kSortingOrder);
    const int buttons = speedSwitch ? 3 : 2;
    // Each button brings one gap above it, matching the column's spacing: three need 108 + 3 * 180
    // = 648 between the margins and two need 468, so a battle without the switch gets a shorter
    // frame.
    const float frameH = 2 * UiStyle::kSafeMargin + kBannerH + static_cast<float>(buttons) * (kGap + kButtonH);
    const ModalPanel modal = ModalPanel::Build(ui, canvas, "PausePanel", {kFrameW, frameH});
    auto& pause = modal.root.AddComponent<PausePanel>();
    pause.quitPanel = quit;
    pause.frame = modal.frame;
    engine::Ref<PausePanel> ref(pause);

    engine::Column column(modal.inner, kGap);
    modal.AddBanner(ui, column, kBannerH, kTitle);
    ui.Button(modal.frame, "Resume", column.Take(kButtonH), "RESUME", [ref] {
        if (PausePanel* p = ref.get()) p->Resume();
    });
    SpeedButtonLook* look = nullptr;
    if (speedSwitch) {
        engine::Button& speed = ui.Button(
            modal.frame, "Speed", column.Take(kButtonH), kSpeedCaption,
            [ref] {
                if (PausePanel* p = ref.get()) p->SwitchSpeed();
            },
            false);
        look = &speed.gameObject().AddComponent<SpeedButtonLook>();
        look->button = speed;
        look->caption = kSpeedCaption;
    }
    ui.Button(
        modal.frame, "Leave", column.Take(kButtonH), "LEAVE BATTLE",
        [ref] {
            if (PausePanel* p = ref.get()) p->Leave();
        },
        false);

    modal.SlideIn();
    modal.root.SetActive(false);
    return {pause, look};
}

}  // namespace content
