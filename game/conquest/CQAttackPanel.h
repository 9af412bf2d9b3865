#pragma once
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"

class CQTankChooseScript;
class PSBS;
class TerritorryScript;

namespace engine {
class Button;
class Label;
}  // namespace engine

// The attack panel: three team slots filled from the attack chooser, the forecast, and the play
// button that starts the attack once all three slots hold a tank.
class CQAttackPanel : public engine::Component {
public:
    static constexpr size_t kSlots = 3;

    engine::Ref<CQTankChooseScript> choosetankobj;
    // The team in slot order; an empty slot holds a placeholder (a default Tank).
    TankList Assingned_to_battle;
    std::vector<engine::Ref<PSBS>> buttons;
    engine::Ref<engine::Button> playbutton;
    engine::Ref<engine::Label> expectedval;

    // Fresh placeholders in the three slots.
    void ResetPanel();
    // Opens the chooser for slot 0 and shows the panel for the target.
    void Initialize(TerritorryScript& target);
    void InitializeChoosePanel1();
    void InitializeChoosePanel2();
    void InitializeChoosePanel3();
    // From the chooser: puts the tank in the slot and refreshes the panel.
    void AssingTank(uint8_t slot, std::shared_ptr<Tank> tank);
    // Hides chooser and panel and empties the slots.
    void BackButton();
    // The play button: the target's attack with the three slots, then hide.
    void StartAttack();
    // Hides the panel; the slots stay.
    void Close();

    TerritorryScript* target() const { return targetterritory.get(); }

private:
    void OpenChooser(uint8_t slot);

    // Created empty; nothing uses it.
    TankList enemies;
    engine::Ref<TerritorryScript> targetterritory;
};
