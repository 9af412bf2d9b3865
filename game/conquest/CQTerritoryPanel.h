#pragma once
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"

class CQAttackPanel;
class CQDefensePanel;
class TerritorryScript;

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Template;
}  // namespace engine

// The panel a tapped territory opens: its name, owner, tier, health and power, and the attack or
// defend button, whichever fits the owner.
class CQTerritoryPanel : public engine::Component {
public:
    static constexpr int32_t kTanksToAttack = 6;
    static constexpr const char* kTooFewTanks = "You need to have at least 6 tanks to attack!";

    engine::Ref<engine::Label> TierTEXT;
    engine::Ref<engine::Label> NameText;
    engine::Ref<engine::Label> PowerTEXT;
    engine::Ref<engine::Label> HealthTEXT;
    engine::Ref<engine::Label> OwnerTEXT;
    engine::Ref<engine::Button> ATTACK;
    engine::Ref<engine::Button> DEFEND;
    engine::Ref<engine::Image> flag;
    engine::Ref<CQDefensePanel> CQDP;
    engine::Ref<CQAttackPanel> CQAP;
    engine::Color healthhigh = engine::Color::Hex(0x6FCF6F);
    engine::Color healthmedium = engine::Color::Hex(0xF2C94C);
    engine::Color healthlow = engine::Color::Hex(0xEB5757);
    // The popup template and where popups appear.
    const engine::Template* mpp = nullptr;
    engine::Ref<engine::GameObject> poppos;

    void InitalizePanel(int32_t health, int32_t power, int32_t tier, const std::string& owner,
                        TerritorryScript& territory);
    // The attack button: the attack panel with its chooser, or the popup below 6 owned tanks.
    void Attack();
    // The defend button.
    void Defense();
    // Closes the attack and defence panels and itself.
    void Close();

    TerritorryScript* shownTerritory() const { return territory.get(); }

private:
    int32_t health = 0;
    int32_t power = 0;
    engine::Ref<TerritorryScript> territory;
};
