// The player's own records beside the profile: the best siege of each difficulty and the last
// contract's win, made when a battle is settled, kept across runs and repaired when stored badly.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/PlayerRecords.h"

namespace {

// Settles battles through the store, saves, boots again on the same folder and checks what the
// records hold then. Settle puts a battle's outcome into the store and Bests reads the three siege
// results back, while ReadFile and WriteFile let a test return to one good preferences file before
// it damages a value. Boot empties the log first, so Warned and Warnings speak of the latest run
// alone.
class PlayerRecordsTest : public profile_test::ProfileFixture {
protected:
    // A battle ends and is settled as the end panel's continue button settles it.
    void Settle(int32_t level, int32_t destroyed, bool win = false) {
        // EndBattle is passed no outcome, so these fields must be set before the call. Levels -1
        // to -3 are sieges, positive ones contracts.
        store->actualelevel = level;
        store->destroyed = destroyed;
        store->win = win;
        store->EndBattle(false);
    }
    // Ordered easy, medium, hard: levels -1, -2 and -3.
    std::vector<int32_t> Bests() const {
        return {store->records.SiegeBest(-1), store->records.SiegeBest(-2), store->records.SiegeBest(-3)};
    }
    std::string ReadFile() {
        std::ifstream in(dir / engine::Prefs::kFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before the Boot that reads it.
        std::ofstream(dir / engine::Prefs::kFileName, std::ios::binary) << bytes;
    }
    bool Warned(const std::string& part) const {
        for (const auto& w : Warnings()) {
            if (w.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(PlayerRecordsTest, EachDifficultyKeepsItsBestSiegeAcrossRuns) {
    EXPECT_EQ(Bests(), (std::vector<int32_t>{0, 0, 0})) << "a fresh profile has none";
    struct Step {
        const char* name;
        int32_t level, destroyed;
        std::vector<int32_t> bests;  // easy, medium, hard after it
    };
    // The steps build on each other: easy goes to 7, stays there after 5 and after another 7, and
    // reaches 9 in the last row, while medium keeps its 3.
    const Step steps[] = {
        {"a first easy siege", -1, 7, {7, 0, 0}},
        {"a shorter one leaves the best", -1, 5, {7, 0, 0}},
        {"equal is no new best", -1, 7, {7, 0, 0}},
        {"medium has its own", -2, 3, {7, 3, 0}},
        {"hard with nothing destroyed", -3, 0, {7, 3, 0}},
        {"a contract battle is no siege", 4, 50, {7, 3, 0}},
        {"easy beaten", -1, 9, {9, 3, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Settle(s.level, s.destroyed);
        EXPECT_EQ(Bests(), s.bests);
    }
    EXPECT_FALSE(store->records.lastContractWon());
    store->SaveGame(false, false);
    Boot();
    EXPECT_EQ(Bests(), (std::vector<int32_t>{9, 3, 0})) << "kept by the next run";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(PlayerRecordsTest, WinningTheLastContractIsRecordedAndKept) {
    // The last contract is the level equal to the size of the list, not its last index: with 30
    // entries that is level 30, and 29 is the one before.
    const auto last = static_cast<int32_t>(store->SummerLevelStats.size());
    Settle(last, 3, /*win*/ false);
    EXPECT_FALSE(store->records.lastContractWon()) << "lost";
    Settle(last - 1, 3, /*win*/ true);
    EXPECT_FALSE(store->records.lastContractWon()) << "the level before it";
    Settle(last, 3, /*win*/ true);
    EXPECT_TRUE(store->records.lastContractWon());
    store->SaveGame(false, false);
    Boot();
    EXPECT_TRUE(store->records.lastContractWon());
}

TEST_F(PlayerRecordsTest, BadStoredRecordsAreRepairedNamingTheKeyAndKeepTheRest) {
    Settle(-1, 4);
    Settle(-2, 6);
    Settle(-3, 8);
    store->SaveGame(false, false);
    // Each row starts again from these bytes, with bests 4, 6 and 8, so one row's damage cannot
    // reach the next.
    const std::string good = ReadFile();
    struct Case {
        const char* name;
        std::function<void(engine::Prefs&)> damage;
        std::vector<int32_t> bests;
        bool lastWon;
        const char* warning;
    };
    const Case cases[] = {
        {"a negative best",
         [](auto& p) { p.SetInt("siegeBest2", -4); },
         {4, 0, 8},
         false,
         "Saved value siegeBest2 was -4, below 0; set to 0"},
        {"a best in words",
         [](auto& p) { p.SetString("siegeBest1", "lots"); },
         {0, 6, 8},
         false,
         "siegeBest1 holds the text \"lots\", not an integer; not read"},
        {"a best as a real",
         [](auto& p) { p.SetFloat("siegeBest3", 12.5f); },
         {4, 6, 12},
         false,
         "siegeBest3 holds the real 12.5"},
        {"a win flag of 7",
         [](auto& p) { p.SetInt("lastContractWon", 7); },
         {4, 6, 8},
         false,
         "Saved value lastContractWon was 7, not 0 or 1; set to 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(good);
        // The damage is done before the store starts, so the load itself meets the bad value. The
        // real 12.5 comes back as 12, and the untouched keys keep theirs.
        Boot(c.damage);
        EXPECT_EQ(Bests(), c.bests);
        EXPECT_EQ(store->records.lastContractWon(), c.lastWon);
        EXPECT_TRUE(Warned(c.warning)) << (Warnings().empty() ? "no warning" : Warnings().front());
        EXPECT_TRUE(Errors().empty());
        // Written back sound at the next save.
        store->SaveGame(false, false);
        // No damage this time: a quiet log shows that the save replaced the bad value on disk.
        Boot();
        EXPECT_EQ(Bests(), c.bests);
        EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    }
}

TEST_F(PlayerRecordsTest, MissingRecordsAreNoneWithoutAWord) {
    Boot([](engine::Prefs& p) {
        for (const char* key : PlayerRecords::kSiegeBestKeys) p.DeleteKey(key);
        p.DeleteKey(PlayerRecords::kLastContractKey);
    });
    EXPECT_EQ(Bests(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_FALSE(store->records.lastContractWon());
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

}  // namespace
