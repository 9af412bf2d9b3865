#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/Contract.h"

// Where the player stands on a ladder of contracts. A level is won when the level after it is
// open (winning opens it), and the last level, which opens nothing, when its win is recorded; the
// next level to play is the first open level not yet won; other open levels are open; the rest
// are locked.
class ContractLadder {
public:
    enum class Mark { Won, Next, Open, Locked };

    static constexpr const char* kWon = "\u2713 WON";
    static constexpr const char* kNext = "NEXT";
    static constexpr const char* kNoReward = "NO REWARD";

    static std::vector<Mark> Marks(const std::vector<Contract>& levels, bool lastWon);
    // The mark a level button shows: "✓ WON", "NEXT", or nothing.
    static const char* MarkText(Mark mark);
    // What the first win of the level at that position still pays, as its button shows it: the
    // reward followed by "$"; nothing once won; "NO REWARD" for the last level, which pays none.
    static std::string RewardText(const std::vector<Contract>& levels, size_t position, Mark mark);
};
