#pragma once
#include <cstdint>

#include "battle/director/TutorialOverlay.h"
#include "core/Ref.h"
#include "shell/ClockHold.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// The tutorial battle's overlay: twelve explanation phases shown one per trigger, in a fixed order
// whatever the trigger. Game time stands still while a phase shows; closing the last one ends the
// tutorial and heads back to the menu.
class TutorialScript : public TutorialOverlay {
public:
    engine::Ref<engine::Label> text1;
    engine::Ref<engine::Label> text2;
    engine::Ref<engine::Label> text3;
    // Dims the whole battlefield.
    engine::Ref<engine::GameObject> GrayArea;
    // Dims the upper part, the enemy side.
    engine::Ref<engine::GameObject> GrayAreaUP;
    // Dims the lower part, the player's side.
    engine::Ref<engine::GameObject> GrayAreaDOWN;
    // Explanation pictures: tank statistics, critical-hit icons, shot indicators.
    engine::Ref<engine::GameObject> TankExplain;
    engine::Ref<engine::GameObject> CriticalHitsExplain;
    engine::Ref<engine::GameObject> ShootExplain;
    // The next phase to show.
    int32_t fase = 0;
    // Set when phase 9 shows; nothing reads it.
    bool yas = false;

    // Shows the overlay, stops game time and shows the next phase.
    void Initialize() override;
    // Bound to a tap on the overlay (and the back key while a phase shows).
    void Close();
    // Hidden or gone: game time is no longer held for it.
    void OnDisable() override;

private:
    ClockHold clock_;
};
