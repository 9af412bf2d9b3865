#pragma once
#include "battle/director/TankSelectionBase.h"

// The target button on a computer tank: a tap picks the tank as the ready tank's target, opens
// the shot menu for it and marks it selected; a tap on the marked tank clears the mark and closes
// the menu.
class TankSelectionScript : public TankSelectionBase {
public:
    // Held for the layout; hidden at start and not used otherwise.
    engine::Ref<engine::GameObject> ST_button;
    engine::Ref<engine::GameObject> SS_button;
    engine::Ref<engine::GameObject> PS_button;
    bool activ = false;

    // Bound to the target button.
    void SwitchButtonStatus();

    // Hides the mark and the held buttons.
    void Start() override;
};
