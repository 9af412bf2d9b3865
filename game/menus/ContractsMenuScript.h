#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Contract.h"
#include "data/Tank.h"

class ContractsMainMenu;
class PreparingSceneScript;
class contractbuttonscript;

// The contract level grid: a region's ladder on 10 rows of 3 buttons, refilled from the profile
// each time it opens, so it always shows which levels are unlocked.
class ContractsMenuScript : public engine::Component {
public:
    static constexpr const char* kSummer = "summer";
    static constexpr const char* kWinter = "winter";
    static constexpr const char* kDesert = "desert";
    static constexpr const char* kWastelands = "wastelands";
    static constexpr int kRows = 10;

    engine::Ref<PreparingSceneScript> prepareScene;
    engine::Ref<ContractsMainMenu> contractsmenu;
    // Set when the grid opens for that region; never cleared. Only summer has a ladder.
    bool SummerContracts = false;
    bool WinterContracts = false;
    bool DesertContracts = false;
    bool WastelandsContracts = false;
    // The region's contracts shown in the grid.
    std::vector<Contract> levelstatusl;
    // Left, middle and right column, top row first.
    std::vector<engine::Ref<contractbuttonscript>> firstVertical;
    std::vector<engine::Ref<contractbuttonscript>> secondVertical;
    std::vector<engine::Ref<contractbuttonscript>> thirdVertical;
    // Running position in levelstatusl while the grid fills.
    int32_t levelno = 0;

    // Opens the grid for a region: the contract at position i goes to row i / 3, column i % 3.
    // Each button shows where the player stands on its level.
    void Initalize(const std::string& _contract);
    // The level button of list position i (row i / 3, column i % 3), if the grid has it.
    contractbuttonscript* ButtonAt(size_t position) const;
    // A level button: opens the preparation panel for that level and hides the grid.
    void InitializePreparingScene(int32_t reward_, const TankList& enemies_, int32_t levelnumba);
    void Close();
    // The grid's back buttons: back to the region menu.
    void BackButton();
    void Back();

private:
    void MarkLadder();
};
