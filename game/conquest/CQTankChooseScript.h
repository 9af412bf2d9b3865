#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Ref.h"
#include "menus/ConquestTankChooser.h"
#include "menus/TankChoose.h"

class CQAttackPanel;
class CQDefensePanel;
class CSBs;

// The conquest tank chooser: the owned tanks on a grid of 24 buttons, three columns of eight.
// The attack panel's chooser fills a team slot; the defence panel's gives the tank up.
class CQTankChooseScript : public ConquestTankChooser {
public:
    static constexpr size_t kRows = 8;

    // Left, middle and right column, top row first.
    std::vector<engine::Ref<CSBs>> firstVertical;
    std::vector<engine::Ref<CSBs>> secondVertical;
    std::vector<engine::Ref<CSBs>> thirdVertical;
    std::vector<TankChoose> tanks;
    engine::Ref<CQAttackPanel> cqap;
    engine::Ref<CQDefensePanel> cqdp;
    // The slot being chosen, 0..2.
    uint8_t tankno = 0;
    // Set on the defence chooser (scene data).
    bool DefenseAdding = false;

    void InitializePanel(uint8_t slot);
    // A button was pressed.
    void AssingToBattle(std::shared_ptr<Tank> tank) override;
    void BackButton();
    void Close();
    // Nothing to reset.
    void ResetPanel() {}
};
