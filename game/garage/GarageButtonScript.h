#pragma once
#include <memory>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"

class GarageScript;
class TankPanelScript;

namespace engine {
class Label;
}

// One slot of the garage grid: a tank's name and display model, or the empty-slot label that
// leads to the tank shop. An empty slot can be pressed only while the scene has a shop.
class GarageButtonScript : public engine::Component {
public:
    std::shared_ptr<Tank> tank;
    engine::Ref<engine::Label> tank_name_text;
    engine::Ref<engine::Label> tank_buy_text;
    engine::Ref<engine::GameObject> shop;
    // The spawned model fills this box.
    engine::Ref<engine::GameObject> model_spawn_pos;
    bool TankAssingned = false;
    engine::Ref<TankPanelScript> TankPanel;
    engine::Ref<engine::GameObject> model;
    engine::Ref<GarageScript> garage;

    // Shows the tank: its name, and a copy of its display model at model_spawn_pos.
    void AssingTank(std::shared_ptr<Tank> _tank);
    // Empties the slot: no name, no model, the empty-slot label.
    void Reset();
    // The press: a filled slot opens the tank panel, an empty one the shop.
    void MakeAction();

private:
    void SetPressable(bool pressable);
    void RemoveModel();
};
