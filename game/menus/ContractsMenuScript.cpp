/*
 * Fills the level grid from the stored summer ladder, marks each button with the player's
 * standing, and leads on to the preparation panel or back to the region menu. Initalize copies the
 * ladder into levelstatusl and sets up the buttons row by row. MarkLadder then walks the same
 * positions again through ButtonAt, reading that copy, so it has to run after the copy is made.
 * Both ways out hide the grid.
 */
#include "menus/ContractsMenuScript.h"

#include "data/Storage.h"
#include "menus/ContractsMainMenu.h"
#include "menus/PreparingSceneScript.h"
#include "menus/contractbuttonscript.h"

void ContractsMenuScript::Initalize(const std::string& _contract) {
    gameObject().SetActive(true);
    levelno = 0;
    if (_contract == kSummer) SummerContracts = true;
    if (_contract == kWinter) WinterContracts = true;
    if (_contract == kDesert) DesertContracts = true;
    if (_contract == kWastelands) WastelandsContracts = true;
    if (SummerContracts && Storage::instance) levelstatusl = Storage::instance->SummerLevelStats;

    const std::vector<engine::Ref<contractbuttonscript>>* columns[] = {&firstVertical, &secondVertical, &thirdVertical};
    for (size_t row = 0; row < kRows; ++row) {
        for (const auto* column : columns) {
            contractbuttonscript* button = row < column->size() ? (*column)[row].get() : nullptr;
            // A region without that many contracts shows its remaining buttons locked.
            const Contract none;
            const Contract& c =
                static_cast<size_t>(levelno) < levelstatusl.size() ? levelstatusl[static_cast<size_t>(levelno)] : none;
            if (button) button->Initialize(c.Level, c.Reward, c.enemies, c.unlocked);
            // Counts on even where a button is missing, so a gap in one column does not shift the
            // contracts of the buttons after it.
            ++levelno;
        }
    }
    MarkLadder();
}

contractbuttonscript* ContractsMenuScript::ButtonAt(size_t position) const {
    const std::vector<engine::Ref<contractbuttonscript>>* columns[] = {&firstVertical, &secondVertical, &thirdVertical};
    // Position 7 gives column 7 % 3 = 1, the middle one, and row 7 / 3 = 2, the same place the
    // fill in Initalize gives it.
    const auto& column = *columns[position % 3];
    const size_t row = position / 3;
    return row < column.size() ? column[row].get() : nullptr;
}

void ContractsMenuScript::MarkLadder() {
    // Only summer has a ladder; its last level's win is kept with the player's records.
    const bool lastWon = SummerContracts && Storage::instance && Storage::instance->records.lastContractWon();
    const std::vector<ContractLadder::Mark> marks = ContractLadder::Marks(levelstatusl, lastWon);
    for (size_t i = 0; i < static_cast<size_t>(kRows) * 3; ++i) {
        contractbuttonscript* button = ButtonAt(i);
        if (!button) continue;
        // The grid has 30 positions whatever the ladder's length; those past its end count as
        // Locked, and RewardText gives them no reward text.
        const ContractLadder::Mark m = i < marks.size() ? marks[i] : ContractLadder::Mark::Locked;
        button->Mark(m, ContractLadder::RewardText(levelstatusl, i, m));
    }
}

void ContractsMenuScript::InitializePreparingScene(int32_t reward_, const TankList& enemies_, int32_t levelnumba) {
    if (PreparingSceneScript* panel = prepareScene.get()) panel->Open(reward_, enemies_, levelnumba);
    Close();
}

void ContractsMenuScript::Close() {
    gameObject().SetActive(false);
}

void ContractsMenuScript::BackButton() {
    if (ContractsMainMenu* regions = contractsmenu.get()) regions->Initalize();
    Close();
}

void ContractsMenuScript::Back() {
    BackButton();
}
