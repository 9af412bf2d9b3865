#include "scenes/battle/BattleButtonsView.h"

#include "battle/director/AutoPlayButton.h"
#include "battle/director/BattleSpeed.h"
#include "battle/quit/QuitPanel.h"
#include "core/Component.h"
#include "core/Engine.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

// The lane's strip of the safe area, top down.
engine::Column LaneColumn(int lane) {
    const engine::RectF safe = engine::LayoutRect::Safe();
    const engine::RectF strip = BattleFieldLayout::Lane(lane);
    return engine::Column({strip.x, safe.y, strip.w, safe.h});
}

// The speed switch reads the speed it plays at, and lights up like the autoplay toggle when fast.
class SpeedButtonLook : public engine::Component {
public:
    engine::Ref<BattleSpeed> speed;
    engine::Ref<engine::Button> button;

    void LateUpdate() override {
        const BattleSpeed* s = speed.get();
        engine::Button* b = button.get();
        if (!s || !b) return;
        b->SetText(BattleSpeed::Text(s->speed));
        b->colors.normal = s->fast() ? on : off;
    }

    engine::Color on = engine::Color::Hex(0x6FCF52);
    engine::Color off = engine::Color::Hex(0x3C4A3E);
};

}  // namespace

AutoPlayButton& BattleButtonsView::Build(engine::Engine& e, engine::GameObject& canvas, QuitPanel& quit,
                                         bool speedSwitch) {
    UiBuilder ui(e);
    engine::Column left = LaneColumn(0);
    engine::Column right = LaneColumn(1);

    // The back button asks first: a contract is settled as it stands, a siege ends as lost.
    ui.Button(
        canvas, "Back", left.Take(engine::UiStyle::kMinButtonHeight), "BACK",
        [ref = engine::Ref<QuitPanel>(quit)] {
            if (QuitPanel* q = ref.get()) q->InitalizeQuit();
        },
        false);

    engine::Button& autoplay =
        ui.Button(canvas, "AutoPlay", right.Take(engine::UiStyle::kMinButtonHeight), "AUTO", nullptr, false);
    auto& toggle = autoplay.gameObject().AddComponent<AutoPlayButton>();
    autoplay.colors.normal = toggle.off;
    autoplay.AddListener(
        [toggle = engine::Ref<AutoPlayButton>(toggle), button = engine::Ref<engine::Button>(autoplay)] {
            AutoPlayButton* t = toggle.get();
            if (!t) return;
            t->Press();
            if (engine::Button* b = button.get()) b->colors.normal = t->shownColor;
        });
    if (!speedSwitch) return toggle;

    engine::Button& speed = ui.Button(canvas, "Speed", right.Take(engine::UiStyle::kMinButtonHeight),
                                      BattleSpeed::Text(BattleSpeed::kNormal), nullptr, false);
    auto& clock = speed.gameObject().AddComponent<BattleSpeed>();
    auto& look = speed.gameObject().AddComponent<SpeedButtonLook>();
    look.speed = clock;
    look.button = speed;
    look.on = toggle.on;
    look.off = toggle.off;
    speed.colors.normal = toggle.off;
    speed.AddListener([clock = engine::Ref<BattleSpeed>(clock)] {
        if (BattleSpeed* c = clock.get()) c->Press();
    });
    return toggle;
}

}  // namespace content
