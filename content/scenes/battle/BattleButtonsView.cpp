/*
 * Lays out the battle's top bar in one pass and wires its buttons to the panels and components
 * they drive. Buttons are cut from a single row, two from the left and up to two from the right,
 * so the order of the takes decides where each one sits. Listeners hold engine refs and check them
 * on each press, doing nothing when the target is null. One BattleSpeed, living on the speed
 * button, is shared with the pause panel.
 */
#include "scenes/battle/BattleButtonsView.h"

#include "battle/director/AutoPlayButton.h"
#include "battle/director/BattleSpeed.h"
#include "battle/quit/PausePanel.h"
#include "battle/quit/QuitPanel.h"
#include "core/Engine.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/battle/SpeedButtonLook.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

// The bar's band: the panels' dark colour, a little see-through so the field runs on beneath it.
constexpr engine::Color kBarColor = engine::Color::Hex(0x1E2420, 0.85f);
constexpr float kEdgeH = 4;

}  // namespace

AutoPlayButton& BattleButtonsView::Build(engine::Engine& e, engine::GameObject& canvas, QuitPanel& quit,
                                         PausePanel& pause, SpeedButtonLook* pauseSpeedLook, bool speedSwitch) {
    UiBuilder ui(e);
    const engine::RectF screen = engine::LayoutRect::Canvas();
    const float barH = BattleFieldLayout::kTopBarBottom;
    // First, so the buttons lie on it; it swallows the taps between them.
    engine::Image& bar = ui.Fill(canvas, "TopBar", {0, 0, screen.w, barH}, kBarColor);
    bar.raycastTarget = true;
    // The edge covers the last kEdgeH units inside the bar and takes no taps itself, leaving them
    // to the bar beneath.
    ui.Fill(bar.gameObject(), "Edge", {0, barH - kEdgeH, screen.w, kEdgeH}, UiStyle::kPanelEdge).raycastTarget = false;

    const engine::RectF safe = engine::LayoutRect::Safe();
    // Measured up from the buttons' bottom line, so a taller minimum height grows the buttons
    // upward, not into the field.
    const float buttonsTop = BattleFieldLayout::kTopBarButtonsBottom - UiStyle::kMinButtonHeight;
    engine::Row row({safe.x, buttonsTop, safe.w, UiStyle::kMinButtonHeight});

    // The back button asks first: a contract is settled as it stands, a siege ends as lost.
    ui.Button(
        canvas, "Back", row.Take(kButtonW), "BACK",
        [ref = engine::Ref<QuitPanel>(quit)] {
            if (QuitPanel* q = ref.get()) q->InitalizeQuit();
        },
        false);
    ui.Button(
        canvas, "Pause", row.Take(kButtonW), "PAUSE",
        [ref = engine::Ref<PausePanel>(pause)] {
            if (PausePanel* p = ref.get()) p->Open();
        },
        false);

    // Right to left: the speed switch in the corner, the autoplay toggle beside it.
    const engine::RectF speedRect = row.TakeRight(kButtonW);
    // The corner is already taken from the row: with a speed switch autoplay takes the next slot
    // inward, without one it gets the corner itself.
    engine::Button& autoplay =
        ui.Button(canvas, "AutoPlay", speedSwitch ? row.TakeRight(kButtonW) : speedRect, "AUTO", nullptr, false);
    auto& toggle = autoplay.gameObject().AddComponent<AutoPlayButton>();
    // The listener recolours only on a press, so the starting colour is set here.
    autoplay.colors.normal = toggle.off;
    autoplay.AddListener(
        [toggle = engine::Ref<AutoPlayButton>(toggle), button = engine::Ref<engine::Button>(autoplay)] {
            AutoPlayButton* t = toggle.get();
            if (!t) return;
            t->Press();
            // Read after Press(), so the button takes the colour the toggle shows now.
            if (engine::Button* b = button.get()) b->colors.normal = t->shownColor;
        });
    // Leaving here, pause.speed and pauseSpeedLook stay as the caller set them.
    if (!speedSwitch) return toggle;

    engine::Button& speed =
        ui.Button(canvas, "Speed", speedRect, BattleSpeed::Text(BattleSpeed::kNormal), nullptr, false);
    auto& clock = speed.gameObject().AddComponent<BattleSpeed>();
    auto& look = speed.gameObject().AddComponent<SpeedButtonLook>();
    look.speed = clock;
    look.button = speed;
    // Colours come from the autoplay toggle, so both switches match.
    look.on = toggle.on;
    look.off = toggle.off;
    speed.colors.normal = toggle.off;
    speed.AddListener([clock = engine::Ref<BattleSpeed>(clock)] {
        if (BattleSpeed* c = clock.get()) c->Press();
    });
    pause.speed = clock;
    if (pauseSpeedLook) {
        // Same clock as the bar's switch, so both looks follow one speed; its button field is not
        // set here.
        pauseSpeedLook->speed = clock;
        pauseSpeedLook->on = toggle.on;
        pauseSpeedLook->off = toggle.off;
    }
    return toggle;
}

}  // namespace content
