#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "conquest/FlagPicture.h"
#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "data/Tank.h"

class ConquestManager;
class CQTerritoryPanel;
struct CatalogueTerritory;

namespace engine {
class GameObject;
class Image;
class Label;
class Template;
}  // namespace engine

// One territory of the conquest map: its labels and flag on the map, and the attacks on it, the
// player's with a team of three owned tanks and a computer nation's with a bare power number.
class TerritorryScript : public engine::Component {
public:
    // Seconds from the player's attack to its result and the computer nations' turn.
    static constexpr float kResultDelay = 7.f;
    // What a territory has when it changes hands.
    static constexpr int32_t kCapturedPower = 25000;
    static constexpr int32_t kCapturedHealth = 70;

    // Kept with the territory; nothing reads it.
    int32_t tanks = 0;
    int32_t power = 0;
    int32_t maxpower = 0;
    int32_t health = 100;
    int32_t tier = 1;
    std::string tname;
    std::string owner;
    // The nation holding it on a new map; never changes.
    std::string motherowner;
    engine::Color healthhigh = engine::Color::Hex(0x6FCF6F);
    engine::Color healthmedium = engine::Color::Hex(0xF2C94C);
    engine::Color healthlow = engine::Color::Hex(0xEB5757);
    engine::Ref<engine::Label> HEALTHtext;
    engine::Ref<engine::Label> POWERtext;
    engine::Ref<ConquestManager> CM;
    engine::Ref<CQTerritoryPanel> territoryPanel;
    // The defenders' model in the skirmish.
    const engine::Template* def = nullptr;
    engine::Ref<engine::Image> Flag;
    // Where the attacking and the defending models appear.
    engine::Ref<engine::GameObject> f1;
    engine::Ref<engine::GameObject> f2;
    engine::Ref<engine::GameObject> f3;
    engine::Ref<engine::GameObject> d1;
    engine::Ref<engine::GameObject> d2;
    engine::Ref<engine::GameObject> d3;
    // The flag last set by Initailize or a capture.
    FlagPicture FlagSpirte;
    // The team of the player's last attack.
    TankList CHECK;

    // The values of a new map from the catalogue: name, owners, tier, health, power, maxpower.
    void SetInitial(const CatalogueTerritory& entry);

    // Sets the defenders' model and the flag, and refreshes the map labels.
    void Initailize(const engine::Template* _def, const FlagPicture& _flag);
    // Opens the territory panel on this territory (the map tap).
    void InitalizePanel();
    // The health loss this team would inflict now.
    int32_t ExpectedDamage(const TankList& Assingned) const;
    // The player's attack with the team's first three tanks.
    void AttackTerritory(const TankList& Assingned, bool player_);
    // A computer nation's attack.
    void AttackTerritory(int32_t _power, const engine::Template* _att);
    // Changes hands: to the player from its mother nation, or back.
    void GetCaptured();
    // The recovery of one computer turn, skipped the turn after an attack.
    void UpdateStatus();
    // True from the player's attack until its result is shown.
    bool ResultPending() const { return resultPending_; }
    // Shows the pending result now instead of at the end of the wait: whatever ends the wait
    // early, the attack is settled (computer turn, capture, clamp) and saved. Nothing when none
    // is pending.
    void FinishAttack();

    // Stages a skirmish of scene 1..7 with the attacker model on the map (the defenders use def).
    void DisplayScene(int32_t scene, const engine::Template* attacker);

    bool attacked() const { return Attacked; }

private:
    void DisplayInfos();
    void ShowHealth();
    const engine::Template* ChooseAttackerModel(const Tank& tank) const;
    engine::Routine DisplayResult(int32_t _loses, int32_t _plost, int32_t _hplost);
    void ShowResult(int32_t _loses, int32_t _plost, int32_t _hplost);
    // Brings the map's view to this territory's skirmish.
    void FocusSkirmish();

    bool Attacked = false;
    // The result waiting to be shown: the routine that waits for it and what it will report.
    bool resultPending_ = false;
    engine::RoutineId resultRoutine_{};
    int32_t pendingLoses_ = 0;
    int32_t pendingPlost_ = 0;
    int32_t pendingHplost_ = 0;
    // For the report: the territory before the attack and the names of the tanks it cost.
    int32_t pendingPowerBefore_ = 0;
    int32_t pendingHealthBefore_ = 0;
    std::vector<std::string> pendingLost_;
};
