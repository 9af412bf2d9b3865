#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

// A computer tank's target button as the director handles it: shown while the player picks a
// target, its "selected" mark cleared when another target is picked or a shot is ordered.
// The shot menu's target button derives from it and adds the tap.
class TankSelectionBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> TankSelectButton;
    engine::Ref<engine::GameObject> tankSelectedImg;
    engine::Ref<engine::GameObject> MasinObject;

    bool IsSelected() const { return tankSelectedImg && tankSelectedImg->activeSelf(); }
    void Deselect() {
        if (tankSelectedImg) tankSelectedImg->SetActive(false);
    }
    void HideButton() {
        if (TankSelectButton) TankSelectButton->SetActive(false);
    }
};
