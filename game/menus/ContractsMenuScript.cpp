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
            ++levelno;
        }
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
