/*
 * Derives each level's standing from the unlocked flags alone, then words it for the level
 * buttons.
 */
#include "menus/ContractLadder.h"

std::vector<ContractLadder::Mark> ContractLadder::Marks(const std::vector<Contract>& levels, bool lastWon) {
    std::vector<Mark> marks(levels.size(), Mark::Locked);
    bool nextFound = false;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].unlocked) continue;
        // With levels unlocked, unlocked, locked and lastWon false, the marks come out Won, Next,
        // Locked. lastWon matters only for the final level, and only once that level is itself
        // unlocked.
        const bool won = i + 1 < levels.size() ? levels[i + 1].unlocked : lastWon;
        if (won) {
            marks[i] = Mark::Won;
        } else if (!nextFound) {
            marks[i] = Mark::Next;
            nextFound = true;
        } else {
            marks[i] = Mark::Open;
        }
    }
    return marks;
}

const char* ContractLadder::MarkText(Mark mark) {
    switch (mark) {
        case Mark::Won:
            return kWon;
        case Mark::Next:
            return kNext;
        case Mark::Open:
        case Mark::Locked:
            break;
    }
    return "";
}

std::string ContractLadder::RewardText(const std::vector<Contract>& levels, size_t position, Mark mark) {
    // The range test comes before the list is indexed, so a button past the ladder's end gets an
    // empty text.
    if (mark == Mark::Won || position >= levels.size()) return "";
    // The settlement pays a level's reward when its win opens the next level; the last has none.
    if (position + 1 == levels.size()) return kNoReward;
    return std::to_string(levels[position].Reward) + "$";
}
