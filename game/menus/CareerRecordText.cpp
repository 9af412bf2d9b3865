/*
 * Turns the career counters, siege bests and contract ladder into rows of ready text, grouped for
 * display. Rows is the entry point: it works out the highest contract won, then builds the list in
 * display order with the small formatters above it. Nothing is stored, so each call reflects the
 * records passed in.
 */
#include "menus/CareerRecordText.h"

#include "data/CareerRecord.h"
#include "data/PlayerRecords.h"
#include "menus/ContractLadder.h"

namespace {

using Count = CareerRecord::Count;

std::string Shown(const CareerRecord& c, Count count) {
    return std::to_string(c.Get(count));
}

// A row of the battle table: played, won, best.
std::vector<std::string> PlayedWon(const CareerRecord& c, Count played, Count won) {
    // Three cells in fixed order, with an empty string holding the place of the missing best.
    // PlayedBest leaves the middle cell empty instead, so the columns line up across both kinds of
    // row.
    return {Shown(c, played), Shown(c, won), ""};
}

std::vector<std::string> PlayedBest(const CareerRecord& c, Count played, int32_t best) {
    return {Shown(c, played), "", std::to_string(best)};
}

std::vector<std::string> Number(int32_t n) {
    return {std::to_string(n)};
}

std::vector<std::string> Dollars(int32_t n) {
    return {std::to_string(n) + "$"};
}

}  // namespace

// Leftover seconds are dropped and negative input counts as 0. 59 seconds gives "0 min", 3900
// gives 65 minutes and so "1 h 05 min"; hours are not split into days, so 90000 gives "25 h 00
// min".
std::string CareerRecordText::PlayTime(int32_t seconds) {
    const int32_t minutes = seconds < 0 ? 0 : seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    const int32_t m = minutes % 60;
    return std::to_string(minutes / 60) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min";
}

// Walks the marks from the end and returns the Level of the last one won, so "highest" means
// furthest along the ladder, not the largest Level. It relies on marks[i] describing ladder[i].
int32_t CareerRecordText::HighestContractWon(const std::vector<Contract>& ladder, bool lastWon) {
    const std::vector<ContractLadder::Mark> marks = ContractLadder::Marks(ladder, lastWon);
    // The test compares before it decrements, so the unsigned index ends cleanly at 0 and an empty
    // ladder skips the loop.
    for (size_t i = marks.size(); i-- > 0;) {
        if (marks[i] == ContractLadder::Mark::Won) return ladder[i].Level;
    }
    return 0;
}

std::vector<CareerRecordText::Row> CareerRecordText::Rows(const CareerRecord& c, const PlayerRecords& records,
                                                          const std::vector<Contract>& ladder) {
    // 0 doubles as "none won" below, so a won contract is named only if its Level is above 0.
    const int32_t highest = HighestContractWon(ladder, records.lastContractWon());
    return {
        {Group::Battles, "Contracts", "Contracts", PlayedWon(c, Count::ContractsPlayed, Count::ContractsWon)},
        {Group::Battles, "SiegeEasy", "Siege, easy", PlayedBest(c, Count::SiegeEasyPlayed, records.SiegeBest(-1))},
        {Group::Battles, "SiegeMedium", "Siege, medium",
         PlayedBest(c, Count::SiegeMediumPlayed, records.SiegeBest(-2))},
        {Group::Battles, "SiegeHard", "Siege, hard", PlayedBest(c, Count::SiegeHardPlayed, records.SiegeBest(-3))},
        {Group::Battles, "Tutorial", "Tutorial", PlayedWon(c, Count::TutorialPlayed, Count::TutorialWon)},
        {Group::Battles,
         "HighestContract",
         "Highest contract won",
         {highest > 0 ? "Level " + std::to_string(highest) : kNoContract}},
        {Group::Battles, "Destroyed", "Enemy tanks destroyed", Number(c.Get(Count::EnemiesDestroyed))},
        {Group::Money, "Earned", "Earned", Dollars(c.Get(Count::MoneyEarned))},
        {Group::Money, "Spent", "Spent", Dollars(c.Get(Count::MoneySpent))},
        {Group::Garage, "Bought", "Tanks bought", Number(c.Get(Count::TanksBought))},
        {Group::Garage, "Sold", "Tanks sold", Number(c.Get(Count::TanksSold))},
        {Group::Conquest, "Taken", "Territories taken", Number(c.Get(Count::TerritoriesTaken))},
        {Group::Conquest, "Lost", "Territories lost", Number(c.Get(Count::TerritoriesLost))},
        {Group::Time, "PlayTime", "Play time", {PlayTime(c.PlaySeconds())}},
    };
}
