// The career record: counted at the moments the game settles a battle, a purchase, a sale and a
// change of money, not at the garage's other changes; the play time runs only while the game is in
// front; kept across runs in keys of its own and repaired when stored badly.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/CareerRecord.h"
#include "data/ProfileKeys.h"

// Failures name the count by its key.
static void PrintTo(CareerRecord::Count count, std::ostream* out) {
    *out << CareerRecord::kFields[static_cast<size_t>(count)].key;
}

namespace {

using Count = CareerRecord::Count;
// The counts a case expects to have moved; every other count must stay at 0.
using Counts = std::map<Count, int32_t>;

class CareerRecordTest : public profile_test::ProfileFixture {
protected:
    // Goes through all the fields and leaves out those at 0, so a comparison also fails when a
    // count moved that the case does not name. For the same reason an expected map must hold no
    // zero entries.
    Counts Moved() const {
        Counts moved;
        for (const CareerRecord::Field& f : CareerRecord::kFields) {
            if (const int32_t n = store->career.Get(f.id); n != 0) moved[f.id] = n;
        }
        return moved;
    }
    // EndBattle takes the outcome from the store's own fields, so all four are set before the
    // call. The level picks the mode: above 0 a contract, 0 the tutorial, and -1, -2 and -3 the
    // easy, medium and hard siege.
    void Settle(int32_t level, bool win, int32_t destroyed, int32_t earned) {
        store->actualelevel = level;
        store->win = win;
        store->destroyed = destroyed;
        store->earned = earned;
        store->EndBattle(false);
    }
    // Binary mode keeps the bytes as they are on disk, so WriteFile can put back exactly what was
    // read.
    std::string ReadFile() {
        std::ifstream in(dir / engine::Prefs::kFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // bytes are written before the next Boot.
    void WriteFile(const std::string& bytes) {
        std::ofstream(dir / engine::Prefs::kFileName, std::ios::binary) << bytes;
    }
    bool Warned(const std::string& part) const {
        // A match on part of a message is enough, so a case can quote only the stretch that
        // matters to it.
        for (const auto& w : Warnings()) {
            if (w.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Frames of the given real length, as the engine runs them.
    void RunFrames(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) engine->RunFrame(seconds);
    }
};

TEST_F(CareerRecordTest, EachSettledBattleCountsForItsModeWithItsKillsAndMoney) {
    struct Case {
        const char* name;
        int32_t level;
        bool win;
        int32_t destroyed, earned;
        Counts counts;
    };
    // Contract 1 is open from the start and pays its first-win reward once, when it opens 2.
    const int32_t reward = store->SummerLevelStats[0].Reward;
    ASSERT_GT(reward, 0);
    // In the first row the money is the battle's 900 plus the reward for opening the next
    // contract. The last row destroys 2 enemies and still expects an empty map: at an unknown
    // level not even the kills are counted.
    const Case cases[] = {
        {"a contract won for the first time: its reward is money earned",
         1,
         true,
         3,
         900,
         {{Count::ContractsPlayed, 1},
          {Count::ContractsWon, 1},
          {Count::EnemiesDestroyed, 3},
          {Count::MoneyEarned, 900 + reward}}},
        {"a contract lost",
         2,
         false,
         1,
         200,
         {{Count::ContractsPlayed, 1}, {Count::EnemiesDestroyed, 1}, {Count::MoneyEarned, 200}}},
        {"a contract left with nothing destroyed", 4, false, 0, 0, {{Count::ContractsPlayed, 1}}},
        {"an easy siege",
         -1,
         false,
         7,
         700,
         {{Count::SiegeEasyPlayed, 1}, {Count::EnemiesDestroyed, 7}, {Count::MoneyEarned, 700}}},
        {"a medium siege",
         -2,
         false,
         2,
         300,
         {{Count::SiegeMediumPlayed, 1}, {Count::EnemiesDestroyed, 2}, {Count::MoneyEarned, 300}}},
        {"a hard siege", -3, false, 5, 0, {{Count::SiegeHardPlayed, 1}, {Count::EnemiesDestroyed, 5}}},
        {"the tutorial battle left before its end",
         0,
         false,
         1,
         100,
         {{Count::TutorialPlayed, 1}, {Count::EnemiesDestroyed, 1}, {Count::MoneyEarned, 100}}},
        {"a level below every siege counts for nothing", -4, false, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boots again so that each case starts from zero; the comparison allows only what its own
        // battle added.
        Boot();
        Settle(c.level, c.win, c.destroyed, c.earned);
        EXPECT_EQ(Moved(), c.counts);
    }
}

TEST_F(CareerRecordTest, SiegeBestsStayThePlayerRecordsAndTheCareerCountsEachSiegePlayed) {
    // The later 4 neither replaces the best of 9 nor is added to it, while the career counts both
    // easy sieges and sums the kills of all three: 9 + 4 + 2 = 15.
    Settle(-1, false, 9, 0);
    Settle(-1, false, 4, 0);
    Settle(-3, false, 2, 0);
    EXPECT_EQ(store->career.Get(Count::SiegeEasyPlayed), 2);
    EXPECT_EQ(store->career.Get(Count::SiegeHardPlayed), 1);
    EXPECT_EQ(store->records.SiegeBest(-1), 9);
    EXPECT_EQ(store->career.Get(Count::EnemiesDestroyed), 15);
}

TEST_F(CareerRecordTest, TheTutorialPlayedToItsEndCountsWithItsOutcome) {
    // Both calls count as played, only the first as won, and the kills add up to 3 + 1 = 4.
    store->career.SettleTutorial(true, 3);
    store->career.SettleTutorial(false, 1);
    EXPECT_EQ(Moved(), (Counts{{Count::TutorialPlayed, 2}, {Count::TutorialWon, 1}, {Count::EnemiesDestroyed, 4}}));
}

TEST_F(CareerRecordTest, MoneyAndTanksCountOnlyWhatReallyChangedHands) {
    struct Case {
        const char* name;
        int32_t money;
        std::function<void()> act;
        Counts counts;
    };
    // The lambdas hold this and look up the store only when they run, after Boot() and after the
    // money is set. A refused deal expects an empty map, as it must leave no trace in the career.
    // At the money's limit only 10 of the 800 fit, so 10 is what counts as earned.
    const Case cases[] = {
        {"spending", 5000, [this] { EXPECT_TRUE(store->Spend(1200)); }, {{Count::MoneySpent, 1200}}},
        {"a spend the money does not cover", 100, [this] { EXPECT_FALSE(store->Spend(1200)); }, {}},
        {"a negative spend", 100, [this] { EXPECT_FALSE(store->Spend(-50)); }, {}},
        {"earning", 100, [this] { store->Earn(800); }, {{Count::MoneyEarned, 800}}},
        {"earning at the money's limit counts what came in",
         ProfileKeys::kMaxInt - 10,
         [this] { store->Earn(800); },
         {{Count::MoneyEarned, 10}}},
        {"a shop purchase",
         20000,
         [this] {
             EXPECT_TRUE(store->BuyTank(std::make_shared<Tank>(*store->PremiumTanks[0]), 17800));
             EXPECT_EQ(store->PlayerOwnedTanks.size(), 1u);
         },
         {{Count::TanksBought, 1}, {Count::MoneySpent, 17800}}},
        {"a purchase beyond the money",
         1000,
         [this] {
             EXPECT_FALSE(store->BuyTank(std::make_shared<Tank>(*store->PremiumTanks[0]), 17800));
             EXPECT_TRUE(store->PlayerOwnedTanks.empty());
         },
         {}},
        {"a garage sale",
         0,
         [this] {
             auto tank = Own("T-50");
             EXPECT_TRUE(store->SellTank(tank.get(), 2500));
             EXPECT_TRUE(store->PlayerOwnedTanks.empty());
         },
         {{Count::TanksSold, 1}, {Count::MoneyEarned, 2500}}},
        {"a sale of a tank the garage does not hold",
         0,
         [this] {
             Own("T-50");
             // A copy with the same content at another address. The sale goes by pointer, so it is
             // refused although the garage holds an equal tank.
             const Tank other(*store->PlayerOwnedTanks[0]);
             EXPECT_FALSE(store->SellTank(&other, 2500));
         },
         {}},
        {"the starting tanks of the nation choice",
         0,
         [this] {
             // One tank added here and three from AddStarterPremiumTanks make four. Tanks that are
             // given count neither as bought nor as money spent.
             store->AddTank(std::make_shared<Tank>());
             store->AddStarterPremiumTanks();
             EXPECT_EQ(store->PlayerOwnedTanks.size(), 4u);
         },
         {}},
        {"tanks that leave for conquest",
         0,
         [this] {
             // RemoveTank takes the tank out of the garage without a sale, so neither the tank nor
             // any money is counted.
             auto tank = Own("T-50");
             EXPECT_TRUE(store->RemoveTank(tank.get()));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // Set directly and not through Earn, so the starting sum is not itself counted as earned.
        store->PlayerMoney = c.money;
        c.act();
        EXPECT_EQ(Moved(), c.counts);
    }
}

TEST_F(CareerRecordTest, PlayTimeCountsRealSecondsInFrontAndIsKeptAtTheSaveMoments) {
    // 600 frames of 0.1 seconds make 60. The next 100 add 10 although the time scale is 0, so the
    // count has to come from the frames' real length, not from scaled game time.
    RunFrames(600, 0.1f);
    EXPECT_EQ(store->career.PlaySeconds(), 60) << "real seconds, whatever the frames";
    engine->time().SetTimeScale(0);
    RunFrames(100, 0.1f);
    EXPECT_EQ(store->career.PlaySeconds(), 70) << "a paused battle is still play";
    engine->time().SetTimeScale(1);

    engine->SetApplicationPaused(true);
    RunFrames(300, 0.1f);
    EXPECT_EQ(store->career.PlaySeconds(), 70) << "not while in the background";
    // The default of -1 tells a key that was never written from a stored count.
    EXPECT_EQ(OnDisk().GetInt("careerPlaySeconds", -1), 70) << "going to the background saved it";
    engine->SetApplicationPaused(false);
    engine->RunFrame(3600);
    // The count stood at 70, so a single frame of an hour may add less than 2 seconds. How much it
    // adds is left open, which is why the value is read again below and compared after the reboot,
    // instead of a fixed number.
    EXPECT_LT(store->career.PlaySeconds(), 72) << "a stalled frame is no hour of play";
    RunFrames(50, 0.1f);

    const int32_t played = store->career.PlaySeconds();
    store->SaveGame(false, false);
    Boot();
    EXPECT_EQ(store->career.PlaySeconds(), played);
    // The message after << is evaluated only when the check fails, and then the list is not empty,
    // so front() is valid.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(CareerRecordTest, BadStoredCountsAreRepairedNamingTheKeyAndKeepTheRest) {
    // The two battles leave one contract won, 3 + 4 = 7 enemies and one medium siege, so the cases
    // that damage these keys start from counts above 0 and a repair shows as a change.
    Settle(1, true, 3, 500);
    Settle(-2, false, 4, 0);
    store->SaveGame(false, false);
    const std::string good = ReadFile();
    struct Case {
        const char* name;
        std::function<void(engine::Prefs&)> damage;
        Count repaired;
        int32_t value;
        const char* warning;
    };
    // A negative count or one in words becomes 0, a number stored as text is still used, so "6"
    // replaces the 1 from the battle, and a real loses its fraction, 95.5 giving 95.
    const Case cases[] = {
        {"a negative count", [](auto& p) { p.SetInt("careerContractsWon", -4); }, Count::ContractsWon, 0,
         "Saved value careerContractsWon was -4, below 0; set to 0"},
        {"a count in words", [](auto& p) { p.SetString("careerEnemiesDestroyed", "many"); }, Count::EnemiesDestroyed, 0,
         "careerEnemiesDestroyed holds the text \"many\", not an integer; not read"},
        {"a count as a number in text", [](auto& p) { p.SetString("careerSiegeMediumPlayed", "6"); },
         Count::SiegeMediumPlayed, 6, "careerSiegeMediumPlayed holds the text \"6\", not an integer; read as 6"},
        {"a real play time", [](auto& p) { p.SetFloat("careerPlaySeconds", 95.5f); }, Count::PlaySeconds, 95,
         "careerPlaySeconds holds the real 95.5"},
        {"a negative play time", [](auto& p) { p.SetInt("careerPlaySeconds", -1); }, Count::PlaySeconds, 0,
         "Saved value careerPlaySeconds was -1, below 0; set to 0"},
    };
    const Counts kept = Moved();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before saved its repaired values over the file, so the sound one is put back
        // first.
        WriteFile(good);
        Boot(c.damage);
        Counts expected = kept;
        expected[c.repaired] = c.value;
        // Moved() reports no zeros, so a count repaired to 0 has to be absent from the expected
        // map.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(Moved(), expected) << "the other counts are kept: ";
        // Here the list may be empty when the check fails, and front() would then be undefined,
        // hence the fixed text.
        EXPECT_TRUE(Warned(c.warning)) << (Warnings().empty() ? "no warning" : Warnings().front());
        EXPECT_TRUE(Errors().empty());
        // Written back sound at the next save.
        store->SaveGame(false, false);
        // A second boot without warnings shows that the repaired value reached the file and was
        // not corrected in memory alone.
        Boot();
        EXPECT_EQ(Moved(), expected);
        EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    }
}

TEST_F(CareerRecordTest, MissingCountsAreZeroWithoutAWordAndTheCloudTextCarriesNone) {
    Settle(1, true, 3, 500);
    store->SaveGame(false, false);
    // Removes each career key from the saved profile. An absent key means 0 and is not reported,
    // unlike a damaged one.
    Boot([](engine::Prefs& p) {
        for (const CareerRecord::Field& f : CareerRecord::kFields) p.DeleteKey(f.key);
    });
    EXPECT_EQ(Moved(), Counts{});
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();

    // The cloud text's format is fixed: the same profile gives the same text whatever its career.
    cloud->signedIn = true;
    store->SaveGame(true, true);
    const std::string before = cloud->dataToSave;
    // Two empty texts would be equal as well, so the first must hold something for the comparison
    // to mean anything.
    ASSERT_FALSE(before.empty());
    // These calls move the career alone, with no tank or money changing hands, so the rest of the
    // profile gives the cloud text no reason to differ.
    store->career.TankBought();
    store->career.TerritoryCaptured(true);
    store->career.AddPlayTime(5000);
    store->SaveGame(true, true);
    EXPECT_EQ(cloud->dataToSave, before);
    EXPECT_EQ(OnDisk().GetInt("careerTanksBought", 0), 1) << "the local save has it";
}

}  // namespace
