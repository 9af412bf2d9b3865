#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "menus/TankChoose.h"

class CSBs;
class PreparingSceneScript;
class SiegePrepareScene;
class TeamPreparation;

// The owned-tank chooser of a preparation panel: the garage on a grid of 8 rows of 3 buttons,
// filled row by row, left to right. A tank already in the team cannot be picked again.
class TankCHoosePanel : public engine::Component {
public:
    static constexpr int kRows = 8;

    // Left, middle and right column, top row first.
    std::vector<engine::Ref<CSBs>> firstVertical;
    std::vector<engine::Ref<CSBs>> secondVertical;
    std::vector<engine::Ref<CSBs>> thirdVertical;
    // The candidates of the current opening.
    std::vector<TankChoose> tanks;
    // Set on the contract panel's chooser; unset on the siege panel's, which answers to SPS.
    engine::Ref<PreparingSceneScript> preparingscene;
    engine::Ref<SiegePrepareScene> SPS;
    // The slot being chosen, 0 to 2.
    uint8_t tankno = 0;

    // Opens the chooser for a slot with the garage as it is now.
    void InitializePanel(uint8_t _tanknumba);
    // From a chooser button: the tank goes into the slot being chosen, and the chooser closes.
    void AssingToBattle(std::shared_ptr<Tank> tank);
    void Close();
    void BackButton();

private:
    TeamPreparation* Owner() const;
};
