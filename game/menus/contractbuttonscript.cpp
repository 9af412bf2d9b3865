/*
 * Stores one contract's level, reward and enemies in Initialize, draws its ladder standing in
 * Mark, and hands the stored values to the grid menu on a click.
 */
#include "menus/contractbuttonscript.h"

#include <string>
#include <utility>

#include "menus/ContractsMenuScript.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

void contractbuttonscript::Initialize(int32_t _level, int32_t _reward, TankList _enemies, bool _unlocked) {
    level = _level;
    Reward = _reward;
    // The list arrived by value, so moving it avoids a second copy.
    enemies = std::move(_enemies);
    unlocked = _unlocked;
    if (engine::Button* b = GetComponent<engine::Button>()) b->interactable = unlocked;
    if (engine::Label* l = text.get()) l->text = unlocked ? std::to_string(level) : kLocked;
}

void contractbuttonscript::Mark(ContractLadder::Mark m, const std::string& reward) {
    using M = ContractLadder::Mark;
    // Mark changes looks only; whether the button can be pressed was settled by Initialize.
    ladderMark = m;
    if (engine::Label* l = mark.get()) {
        l->text = ContractLadder::MarkText(m);
        l->color = m == M::Won ? engine::UiStyle::kGood : engine::UiStyle::kMoney;
    }
    if (engine::Label* l = rewardText.get()) {
        l->text = reward;
        l->color = m == M::Locked ? engine::UiStyle::kDisabledText : engine::UiStyle::kMoney;
    }
    if (engine::Button* b = GetComponent<engine::Button>()) {
        // Secondary is set explicitly so that a button which was Next loses its lit look when its
        // standing changes.
        b->colors = m == M::Next ? engine::Button::Primary() : engine::Button::Secondary();
    }
}

void contractbuttonscript::InitializePreparingScene() {
    if (ContractsMenuScript* grid = cms.get()) grid->InitializePreparingScene(Reward, enemies, level);
}
