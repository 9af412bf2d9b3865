#include "menus/PreparingSceneScript.h"

#include <string>
#include <utility>

#include "data/Storage.h"
#include "menus/ContractsMainMenu.h"
#include "menus/EnemyTeamRow.h"
#include "menus/TankCHoosePanel.h"
#include "ui/Label.h"

namespace {

void Show(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

void PreparingSceneScript::Open(int32_t reward_, const TankList& enemies_, int32_t levelno) {
    FillTeam();
    Initialize(reward_, enemies_, levelno);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): Refresh passes our own list, cleared below
void PreparingSceneScript::Initialize(int32_t reward_, TankList enemies_, int32_t levelno) {
    enemies.clear();
    leveln = levelno;
    Show(LevelName, "Level " + std::to_string(levelno));
    UpdatePlayButton();
    for (const auto& enemy : enemies_) {
        if (enemy) enemies.push_back(std::make_shared<Tank>(*enemy));
    }

    // The next level unlocked means this one has been won: its reward is paid only once.
    const Storage* st = Storage::instance;
    if (st && levelno >= 0 && static_cast<size_t>(levelno) < st->SummerLevelStats.size()) {
        if (st->SummerLevelStats[static_cast<size_t>(levelno)].unlocked) {
            reward = 0;
            Show(rewarddisplay, kCompleted);
        } else {
            reward = reward_;
            Show(rewarddisplay, std::to_string(reward));
        }
    } else {
        Show(rewarddisplay, kNoReward);
    }

    Show(enemiesdisplay, std::to_string(enemies.size()));
    if (EnemyTeamRow* row = enemyRow.get()) row->Show(enemies);
    gameObject().SetActive(true);
    ShowSlots();
}

void PreparingSceneScript::BackButton() {
    if (ContractsMainMenu* regions = CMM.get()) regions->Initalize();
    if (TankCHoosePanel* chooser = choosetankobj.get()) chooser->Close();
    Close();
}

void PreparingSceneScript::StartGame() {
    // The play button is usable only with three tanks; a call without them starts nothing.
    if (!TeamComplete()) return;
    if (Storage* st = Storage::instance) st->StartBattle(Assingned_to_battle, enemies, leveln);
    RememberTeam();
    LoadBattle();
}
