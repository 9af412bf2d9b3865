#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/Ref.h"

class CQTankChooseScript;
class TerritorryScript;
class UIAudio;

namespace engine {
class Button;
class Label;
}  // namespace engine

// The defence panel of a territory the player holds: give up an owned tank to add to its power,
// or pay to repair 10 health.
class CQDefensePanel : public engine::Component {
public:
    static constexpr int32_t kRepairHealth = 10;
    static constexpr int32_t kFullHealth = 100;
    // Adding a tank needs more than this many owned tanks.
    static constexpr int32_t kKeptTanks = 3;

    // The price of a repair by the territory's tier: the base price for tiers 1 and 2, raised for
    // tiers 3 and 4, whose tanks cost the most in the shop.
    static constexpr int32_t RepairPrice(int32_t tier) {
        if (tier >= 4) return 25000;
        if (tier == 3) return 15000;
        return 10000;
    }

    engine::Ref<engine::Label> Health;
    engine::Ref<engine::Label> Power;
    engine::Ref<engine::Label> Repairczost;
    // Kept for the scene; nothing uses it.
    engine::Ref<CQTankChooseScript> CQTCS;
    engine::Ref<engine::Button> repair;
    engine::Ref<engine::Button> AddTankButt;
    engine::Ref<CQTankChooseScript> choosetankobj;
    // Plays the buy sound once a repair is paid for.
    engine::Ref<UIAudio> uiAudio;

    void InitializePanel(int32_t health, int32_t power, TerritorryScript& territory);
    // The add-tank button: opens the defence chooser.
    void InitializeChoosePanel1();
    // From the chooser: the given-up tank's power.
    void AddTank(int32_t power);
    // The repair button.
    void Repair();
    void Close();

    int32_t repairPrice() const { return repaircost; }
    TerritorryScript* territory() const { return TS.get(); }

private:
    void ShowValues();

    int32_t repaircost = 0;
    engine::Ref<TerritorryScript> TS;
};
