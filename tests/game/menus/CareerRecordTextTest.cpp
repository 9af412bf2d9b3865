// The record panel's lines for a given career: grouped in order, each value worded as the player
// reads it, the highest contract won taken from the ladder as its marks show it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/CareerRecord.h"
#include "data/PlayerRecords.h"
#include "menus/CareerRecordText.h"

namespace {

using Group = CareerRecordText::Group;

// A ladder of n levels whose first `open` are unlocked.
std::vector<Contract> Ladder(int n, int open) {
    // Levels count from 1 while list positions count from 0, so Ladder(30, 8) opens levels 1 to 8,
    // and level 8 standing open is what marks level 7 as won.
    std::vector<Contract> levels(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        levels[static_cast<size_t>(i)].Level = i + 1;
        levels[static_cast<size_t>(i)].unlocked = i < open;
    }
    return levels;
}

// A row copied into a type with its own comparison, so a whole panel can be checked against a list
// written in braces; group, name, label and every value must match.
struct Line {
    Group group;
    std::string name, label;
    std::vector<std::string> values;
    bool operator==(const Line&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Line& l) {
    return out << static_cast<int>(l.group) << " " << l.name << " \"" << l.label << "\"";
    for (const std::string& v : l.values) out << " \"" << v << "\"";
    return out;
}

// Keeps the order in which Rows hands the rows out, so a comparison pins the order of the panel
// too.
std::vector<Line> Lines(const CareerRecord& c, const PlayerRecords& r, const std::vector<Contract>& ladder) {
    std::vector<Line> out;
    for (const auto& row : CareerRecordText::Rows(c, r, ladder))
        out.push_back({row.group, row.name, row.label, row.values});
    return out;
}

TEST(CareerRecordTextTest, ABusyCareerReadsGroupByGroup) {
    CareerRecord c;
    // Twelve contracts on levels 1 to 5: i = 0, 3, 6 and 9 are lost, which leaves 8 wins. Two
    // tanks fall in each, 24 in all; the sieges add 14 + 3 + 6 and the tutorial 3, which makes the
    // 50 destroyed.
    for (int i = 0; i < 12; ++i) c.SettleBattle(1 + i % 5, i % 3 != 0, 2);
    c.SettleBattle(-1, false, 14);
    c.SettleBattle(-1, false, 3);
    c.SettleBattle(-3, false, 6);
    c.SettleTutorial(true, 3);
    c.Earned(125400);
    c.Spent(98000);
    for (int i = 0; i < 5; ++i) c.TankBought();
    c.TankSold();
    c.TankSold();
    for (bool taken : {true, true, false, true}) c.TerritoryCaptured(taken);
    c.AddPlayTime(3 * 3600 + 5 * 60 + 59);
    PlayerRecords r;
    r.Settle(-1, false, 14, 30);
    r.Settle(-3, false, 6, 30);

    // A mode that was not played keeps its row with zeros, while an empty string holds the place
    // of a value the mode does not have, such as wins in a siege.
    const std::vector<Line> expected{
        {Group::Battles, "Contracts", "Contracts", {"12", "8", ""}},
        {Group::Battles, "SiegeEasy", "Siege, easy", {"2", "", "14"}},
        {Group::Battles, "SiegeMedium", "Siege, medium", {"0", "", "0"}},
        {Group::Battles, "SiegeHard", "Siege, hard", {"1", "", "6"}},
        {Group::Battles, "Tutorial", "Tutorial", {"1", "1", ""}},
        {Group::Battles, "HighestContract", "Highest contract won", {"Level 7"}},
        {Group::Battles, "Destroyed", "Enemy tanks destroyed", {"50"}},
        {Group::Money, "Earned", "Earned", {"125400$"}},
        {Group::Money, "Spent", "Spent", {"98000$"}},
        {Group::Garage, "Bought", "Tanks bought", {"5"}},
        {Group::Garage, "Sold", "Tanks sold", {"2"}},
        {Group::Conquest, "Taken", "Territories taken", {"3"}},
        {Group::Conquest, "Lost", "Territories lost", {"1"}},
        {Group::Time, "PlayTime", "Play time", {"3 h 05 min"}},
    };
    // The contracts settled above stop at level 5, yet level 7 is expected: the line follows the
    // ladder's eight open levels, not the battles counted.
    EXPECT_EQ(Lines(c, r, Ladder(30, 8)), expected);
}

TEST(CareerRecordTextTest, TheHighestContractWonFollowsTheLadderMarks) {
    struct Case {
        const char* name;
        int open;
        bool lastWon;
        int32_t highest;
        const char* shown;
    };
    const Case cases[] = {
        {"only the first level open: none won", 1, false, 0, "none yet"},
        {"level 2 open: level 1 won", 2, false, 1, "Level 1"},
        {"every level open, the last not won", 30, false, 29, "Level 29"},
        {"the last level's win recorded", 30, true, 30, "Level 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ladder = Ladder(30, c.open);
        EXPECT_EQ(CareerRecordText::HighestContractWon(ladder, c.lastWon), c.highest);
        PlayerRecords r;
        // No later level can show that level 30 was won, so that win has to come from the records.
        if (c.lastWon) r.Settle(30, true, 0, 30);
        // Row 5 is the highest contract, after contracts, three sieges and the tutorial. A row put
        // in before it shifts this index.
        EXPECT_EQ(Lines(CareerRecord{}, r, ladder)[5].values, std::vector<std::string>{c.shown});
    }
}

TEST(CareerRecordTextTest, PlayTimeShowsWholeMinutesAndHours) {
    // Seconds are cut, not rounded: 3599 is 59 minutes and 59 seconds and reads 59 min. Minutes
    // get two digits once hours are shown, hours do not roll over into days, and a negative time
    // reads as zero.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0 min"},
        {59, "0 min"},
        {60, "1 min"},
        {3599, "59 min"},
        {3600, "1 h 00 min"},
        {3600 + 9 * 60, "1 h 09 min"},
        {100 * 3600 + 600, "100 h 10 min"},
        {-5, "0 min"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CareerRecordText::PlayTime(seconds), text) << seconds;
}

}  // namespace
