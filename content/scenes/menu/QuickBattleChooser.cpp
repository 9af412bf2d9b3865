/*
 * Keeps the chosen contract and siege difficulty and rewrites the button text after each step.
 */
#include "scenes/menu/QuickBattleChooser.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/Storage.h"
#include "ui/Button.h"

namespace content {

namespace {

constexpr std::array<const char*, QuickBattleChooser::kSieges> kSiegeNames{"EASY", "MEDIUM", "HARD"};

// C++ % keeps the sign of the left side, so count is added and the remainder taken again: Wrap(-1,
// 3) is (-1 + 3) % 3 = 2.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

}  // namespace

void QuickBattleChooser::Start() {
    contract_ = UnlockedContracts();
    ShowChoices();
}

void QuickBattleChooser::StepContract(int step) {
    // Contracts count from 1 and Wrap from 0. With 5 unlocked, stepping back from 1 gives Wrap(-1,
    // 5) = 4, so contract 5.
    contract_ = Wrap(contract_ - 1 + step, UnlockedContracts()) + 1;
    ShowChoices();
}

void QuickBattleChooser::StepSiege(int step) {
    siegeIndex_ = Wrap(siegeIndex_ + step, kSieges);
    ShowChoices();
}

int QuickBattleChooser::UnlockedContracts() const {
    const Storage* st = Storage::instance;
    if (!st) return 1;
    // Starting at 1 keeps the count given to Wrap above zero; % by zero is undefined.
    int highest = 1;
    for (const Contract& c : st->SummerLevelStats) {
        if (c.unlocked) highest = std::max(highest, c.Level);
    }
    return highest;
}

void QuickBattleChooser::ShowChoices() {
    if (engine::Button* b = contractButton.get()) b->SetText("CONTRACT " + std::to_string(contract_));
    if (engine::Button* b = siegeButton.get())
        b->SetText(std::string("SIEGE ") + kSiegeNames[static_cast<size_t>(siegeIndex_)]);
}

}  // namespace content
