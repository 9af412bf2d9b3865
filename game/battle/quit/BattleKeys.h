#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Button;
}  // namespace engine

// The battle's own keys: 1 / 2 fire SHOT / STRONG SHOT and 3 / 4 use the perks of the open shot
// menu, A toggles AUTO and S the speed switch. Each presses its button as a tap does, and only
// when a tap could press it now (shown, not greyed, no panel or tutorial phase over it). The
// focus ring and Return do the rest (the targets, the menu's buttons, the panels).
class BattleKeys : public engine::Component {
public:
    engine::Ref<engine::Button> safeShot;
    engine::Ref<engine::Button> strongShot;
    engine::Ref<engine::Button> perk1;
    engine::Ref<engine::Button> perk2;
    engine::Ref<engine::Button> autoPlay;
    // Empty in the tutorial battle, which has no speed switch.
    engine::Ref<engine::Button> speed;

    void Update() override;
};
