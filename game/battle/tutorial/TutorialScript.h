#pragma once
#include <cstdint>
#include <vector>

#include "battle/director/TutorialOverlay.h"
#include "core/Ref.h"
#include "core/Vector.h"
#include "shell/ClockHold.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

// The tutorial battle's overlay: twelve explanation phases shown one per trigger, in a fixed order
// whatever the trigger. Game time stands still while a phase shows; closing the last one ends the
// tutorial and heads for the garage. A phase that asks the player to tap an enemy or a shot lets
// that tap do what it asks: the phase closes and the enemy is picked, or the shot fired.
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
    // The shot menu's buttons, which the phases about the open menu let through.
    std::vector<engine::Ref<engine::GameObject>> shotButtons;

    // What the phase on show asks the player to tap.
    enum class Ask { Nothing, Enemy, Shot };
    Ask Asks() const;

    // Shows the overlay, stops game time and shows the next phase.
    void Initialize() override;
    // Bound to a tap on the overlay, at the tap's canvas point: closes the phase as Close does;
    // when the phase asked for what lies under the tap (a target button for an enemy, a shot of
    // the open menu), that is pressed too, and a shot ends the menu's phases. True when the tap
    // pressed something under the overlay.
    bool Tap(engine::Vec2 canvasPoint);
    // The back key while a phase shows, and a tap that asks for nothing.
    void Close();
    // Hidden or gone: game time is no longer held for it.
    void OnDisable() override;

private:
    // The button under the overlay at the point that the phase on show asks for, if any.
    engine::Button* AskedFor(engine::Vec2 canvasPoint);

    ClockHold clock_;
};
