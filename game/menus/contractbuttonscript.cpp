/*
 * Fills one level button from the values handed in and, when pressed, passes its stored reward,
 * enemies and level on to the grid's preparation step.
 */
#include "menus/contractbuttonscript.h"

#include <string>
#include <utility>

#include "menus/ContractsMenuScript.h"
#include "ui/Button.h"
#include "ui/Label.h"

void contractbuttonscript::Initialize(int32_t _level, int32_t _reward, TankList _enemies, bool _unlocked) {
    level = _level;
    Reward = _reward;
    enemies = std::move(_enemies);
    unlocked = _unlocked;
    // Button and label may each be absent; the stored values are set regardless.
    if (engine::Button* b = GetComponent<engine::Button>()) b->interactable = unlocked;
    if (engine::Label* l = text.get()) l->text = unlocked ? std::to_string(level) : kLocked;
}

void contractbuttonscript::InitializePreparingScene() {
    if (ContractsMenuScript* grid = cms.get()) grid->InitializePreparingScene(Reward, enemies, level);
}
