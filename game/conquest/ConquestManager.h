#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conquest/FlagPicture.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "data/ConquestTerritories.h"

class CQResultPanel;
class ConquestZoomManager;
class TerritorryScript;

namespace engine {
class GameObject;
class Label;
class Template;
}  // namespace engine

// The conquest map's single owner: its nine territories, their saved keys and text records, the
// computer nations' turn, and the tier flags the shop reads.
class ConquestManager : public engine::Component, public ConquestTerritories {
public:
    // Out of 99 draws (0..98), the computer nations strike back on the values from 41 up.
    static constexpr int32_t kCounterDraws = 99;
    static constexpr int32_t kCounterFrom = 41;
    // The power of a counter-attack: 500..1499.
    static constexpr int32_t kCounterPowerMin = 500;
    static constexpr int32_t kCounterPowerEnd = 1500;

    // Swallows input while an attack is shown.
    engine::Ref<engine::GameObject> UIBlock;
    engine::Ref<CQResultPanel> ResultPanel;
    // Brings the view to a territory while the player's attack on it plays.
    engine::Ref<ConquestZoomManager> zoom;
    // List order is the territory index 0..8 of the saved keys and text records.
    std::vector<engine::Ref<TerritorryScript>> territories;
    // The skirmish models by nation and tier.
    const engine::Template* USAT1 = nullptr;
    const engine::Template* USAT2 = nullptr;
    const engine::Template* USAT3 = nullptr;
    const engine::Template* USAT4 = nullptr;
    const engine::Template* USSR1 = nullptr;
    const engine::Template* USSR2 = nullptr;
    const engine::Template* USSR3 = nullptr;
    const engine::Template* USSR4 = nullptr;
    const engine::Template* GERMANY1 = nullptr;
    const engine::Template* GERMANY2 = nullptr;
    const engine::Template* GERMANY3 = nullptr;
    const engine::Template* GERMANY4 = nullptr;

    // True while the player holds a territory of that tier whose mother nation is that nation.
    bool TIER2USA = false;
    bool TIER2GERMANY = false;
    bool TIER2USSR = false;
    bool TIER3USA = false;
    bool TIER3GERMANY = false;
    bool TIER3USSR = false;
    bool TIER4USA = false;
    bool TIER4GERMANY = false;
    bool TIER4USSR = false;

    // The flag of each owner.
    FlagPicture USA;
    FlagPicture USSR;
    FlagPicture GERMANY;
    FlagPicture YOU;
    // The player's money on the map screen.
    engine::Ref<engine::Label> Moni;
    // The map screen InitializeCQ shows and Close hides; this object when unset.
    engine::Ref<engine::GameObject> map;

    // The flag of a tier (2..4) and nation ("USA", "USSR", "GERMANY"); false for any other pair.
    bool TierFlag(int32_t tier, std::string_view nation) const;
    // The skirmish model of a nation and tier 1..4, or null.
    const engine::Template* Model(std::string_view nation, int32_t tier) const;
    // The flag of "USA", "USSR", "GERMANY" or "YOU", or null.
    const FlagPicture* FlagOf(std::string_view owner) const;

    // Money label and the nine tier flags.
    void UpdateData();
    // Refreshes the whole map screen.
    void InitializeCQ();
    // Loads the territories from the preferences store, then refreshes the screen.
    void LoadCQ();
    // Loads the territories without touching the screen; a missing key keeps the current value.
    void LoadCQInfos();
    // Writes the 36 conquest keys.
    void SaveConquest();
    // The computer nations' turn after an attack of the player.
    void PlayerATTACKED();
    // True while an attack of the player waits for its result.
    bool AttackUnderWay() const;
    // Saves and hides the map; an attack still waiting is settled first.
    void Close();
    // Going to the background or quitting settles an attack still waiting and saves the map.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    int32_t TerritoryCount() const override;
    // power/health/tier/owner/index
    std::string SerializeTerritory(int32_t i) const override;
    // Applies one text record and saves; a record that does not read (TerritoryText) changes
    // nothing and logs an error.
    void DeserialzieTerritory(const std::string& x) override;

private:
    void SetMoney();
    TerritorryScript* At(size_t i) const;
    // Shows the result of any attack still waiting, at once.
    void FinishAttacks();
};
