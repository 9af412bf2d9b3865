/*
 * Fills a store with tanks, money and flags, saves it, and checks the result both in the
 * preferences file and in the store of a next run. OnDisk reads the file afresh, so a value seen
 * there has really been written, while Boot replaces the engine and store and loads the profile
 * again. Tanks made before a Boot stay alive through the test's own shared pointers and serve as
 * the expected records. RecordingSink takes the writer's output directly, which pins the order of
 * the keys, and the last test makes the disk refuse writes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "ProfileFixture.h"
#include "data/ProfileSink.h"
#include "data/ProfileWriter.h"
#include "ui/Image.h"

namespace {

using profile_test::Costs;
using profile_test::ExpectSameCostLists;
using profile_test::ExpectSameSavedFields;

// Adds nothing to the fixture; the type only gives these tests a suite name of their own.
class SaveGameTest : public profile_test::ProfileFixture {};

// Records every key written, in order, with its value.
class RecordingSink : public ProfileSink {
public:
    using Value = std::variant<int32_t, float, std::string>;
    // A list and not a map, so that the order of the writes and a key written twice both stay
    // visible to the comparison.
    std::vector<std::pair<std::string, Value>> writes;

    // The variant remembers which of the three calls was made, so an integer stored as a real
    // would not compare equal later.
    void Int(const std::string& key, int32_t value) override { writes.emplace_back(key, value); }
    void Real(const std::string& key, float value) override { writes.emplace_back(key, value); }
    void Text(const std::string& key, const std::string& value) override { writes.emplace_back(key, value); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& w : writes) keys.push_back(w.first);
        return keys;
    }
};

// The keys of one garage slot as the save format lists them.
std::vector<std::string> SlotKeys(int slot) {
    // Plain keys end in the slot number, cost keys in the slot and then the entry: slot 2, entry 4
    // of the aim list is aim_upgrade_cost24.
    const std::string j = std::to_string(slot);
    std::vector<std::string> keys;
    for (const char* k : {"name",
                          "tier",
                          "country",
                          "damage",
                          "precision",
                          "armor",
                          "penetration",
                          "reload",
                          "health",
                          "perk1",
                          "perk2",
                          "passiveperk",
                          "price",
                          "reward",
                          "h_upgrade_level",
                          "d_upgrade_level",
                          "p_upgrade_level",
                          "a_upgrade_level",
                          "r_upgrade_level",
                          "aim_upgrade_level",
                          "IsPremium"}) {
        keys.push_back(k + j);
    }
    // The entry is the outer loop: entry 0 of all six lists comes first, then entry 1, and so on.
    // Swapping the loops gives the same keys in another order, which the order test rejects.
    for (int k = 0; k < 5; ++k) {
        for (const char* list : {"h_upgrade_cost", "d_upgrade_cost", "p_upgrade_cost", "a_upgrade_cost",
                                 "r_upgrade_cost", "aim_upgrade_cost"}) {
            keys.push_back(list + j + std::to_string(k));
        }
    }
    return keys;
}

TEST_F(SaveGameTest, ThreeTanksFillThreeSlotsAndTheReloadStopsAtTheFirstEmptyOne) {
    // A tank sold long ago left its keys in slot 5.
    Boot([](engine::Prefs& p) {
        // Slot 0 has no name at this point, so the load stops there and these keys bring no tank
        // into the garage. The last key is slot 5, entry 2.
        p.SetString("name5", "Panzer III");
        p.SetInt("health5", 1234);
        p.SetInt("h_upgrade_cost52", 77);
    });
    auto a = Own("T-50");
    // The changed values let the reload tell a tank read from its keys from one made anew from the
    // catalogue.
    a->Health = 999;
    a->perk1 = "smoke";
    a->h_upgrade_level = 3;
    a->ReloadTime = 3.25f;
    auto b = Own("Tiger");
    b->passiveperk = "better_aim";
    auto c = Own("M24 Chaffe");
    (*c->d_upgrade_cost)[2] = 5;
    store->PlayerMoney = 12345;
    store->Tutorial = false;
    store->SummerLevelStats.at(3).unlocked = true;
    store->SaveGame(false, false);

    engine::Prefs disk = OnDisk();
    EXPECT_EQ(disk.GetString("name0"), "T-50");
    EXPECT_EQ(disk.GetString("name1"), "Tiger");
    EXPECT_EQ(disk.GetString("name2"), "M24 Chaffe");
    EXPECT_EQ(disk.GetFloat("reload0"), 3.25f);
    EXPECT_EQ(disk.GetInt("IsPremium1"), 1);
    // Slot 2, entry 2: the one cost changed on the third tank.
    EXPECT_EQ(disk.GetInt("d_upgrade_cost22"), 5);
    // There are 24 slots, so 3 to 23 are marked empty, and the planted name5 is among them.
    for (int j = 3; j < 24; ++j) EXPECT_EQ(disk.GetString("name" + std::to_string(j)), "none") << j;
    EXPECT_FALSE(disk.HasKey("health3")) << "an empty slot writes only its name";
    EXPECT_EQ(disk.GetInt("health5"), 1234) << "the sold tank's other keys are left as they were";
    EXPECT_EQ(disk.GetInt("h_upgrade_cost52"), 77);

    Boot();
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 3u);
    const std::shared_ptr<Tank> saved[] = {a, b, c};
    // The saved fields and cost lists are compared but not the template references, since those of
    // the old tanks came from the engine that Boot replaced.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(saved[i]->name);
        ExpectSameSavedFields(*store->PlayerOwnedTanks[i], *saved[i]);
        ExpectSameCostLists(*store->PlayerOwnedTanks[i], *saved[i]);
    }
    const Tank& t50 = *store->PlayerOwnedTanks[0];
    const TankKind& t50Kind = *cat->FindKind("T-50");
    // Looked up in the present engine: the templates are registered anew at each Boot, so the
    // loaded tank must point to these.
    EXPECT_EQ(t50.prefabUP, engine->templates().Find(t50Kind.prefabUP)) << "templates joined by name";
    EXPECT_EQ(t50.prefabDown, engine->templates().Find(t50Kind.prefabDown));
    EXPECT_EQ(t50.model, engine->templates().Find(t50Kind.model));
    EXPECT_EQ(t50.dead, engine->templates().Find(t50Kind.dead));
    EXPECT_NE(t50.prefabUP, nullptr);
    EXPECT_EQ(store->PlayerOwnedTanks[1]->prefabUP, store->PremiumTanks.at(2)->prefabUP) << "premium: its catalogue";
    EXPECT_EQ(store->PlayerMoney, 12345);
    EXPECT_FALSE(store->Tutorial);
    EXPECT_TRUE(store->SummerLevelStats.at(3).unlocked);
    EXPECT_FALSE(store->SummerLevelStats.at(2).unlocked);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// A t-34-85 bought in the shop is an ordinary tank and one the first run gave is premium; a profile
// saved while the shop still sold it as premium holds a premium one. From the keys or from a cloud
// text, each loads as it was saved and joins the templates of its own list.
TEST_F(SaveGameTest, ATankOfAPremiumKindLoadsAsSavedAndJoinsTheTemplatesOfItsList) {
    // Both tanks carry the same kind name, so after loading only the premium flag can tell which
    // list supplies the templates. The changed price, health and upgrade level show that the
    // ordinary one keeps its own numbers.
    auto premium = Own("t-34-85");
    ASSERT_TRUE(premium->IsPremium);
    auto bought = Own("t-34-85");
    bought->IsPremium = false;
    bought->Price = 17800;
    bought->Health = 715;
    bought->h_upgrade_level = 2;
    store->SaveGame(false, false);
    // Taken now because Boot replaces the store and its garage; the texts must outlive both passes
    // of the loop.
    const std::string texts[] = {store->SerializeTank(0), store->SerializeTank(1)};

    for (const bool fromCloud : {false, true}) {
        SCOPED_TRACE(fromCloud ? "cloud text" : "saved keys");
        Boot();
        if (fromCloud) {
            // Boot has already loaded both tanks from the keys; without the clear the cloud pass
            // would end with four.
            store->PlayerOwnedTanks.clear();
            for (const std::string& text : texts) store->Deseraializetank(text);
        }
        ASSERT_EQ(store->PlayerOwnedTanks.size(), 2u);
        const Tank& first = *store->PlayerOwnedTanks[0];
        EXPECT_TRUE(first.IsPremium) << "stays premium";
        EXPECT_EQ(first.Price, 27700);
        EXPECT_EQ(first.prefabUP, store->PremiumTanks.at(0)->prefabUP);
        EXPECT_EQ(first.prefabUP->name(), "t-34-85_up");
        const Tank& second = *store->PlayerOwnedTanks[1];
        EXPECT_FALSE(second.IsPremium);
        EXPECT_EQ(second.Price, 17800);
        EXPECT_EQ(second.Health, 715);
        EXPECT_EQ(second.h_upgrade_level, 2);
        // The following checks go through this pointer, so a missing template has to end the test
        // here.
        ASSERT_NE(second.prefabUP, nullptr) << "an ordinary t-34-85 joins its templates in Prefabs";
        EXPECT_EQ(second.prefabUP->name(), "t-34-85_ordinary_up");
        EXPECT_EQ(second.prefabDown->name(), "t-34-85_ordinary_down");
        // Only the up and down templates differ between the two lists; the model and the wreck are
        // shared.
        EXPECT_EQ(second.model, first.model);
        EXPECT_EQ(second.dead, first.dead);
        EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    }
}

TEST_F(SaveGameTest, SellingFromTheMiddleShiftsTheLaterTanksDownAtTheNextSave) {
    Own("T-50");
    Own("Panzer III");
    auto last = Own("M24 Chaffe");
    last->Damage = 321;
    store->SaveGame(false, false);
    // Slots follow the positions in the garage: removing index 1 moves the third tank from slot 2
    // to slot 1, and the next save must mark slot 2 empty.
    store->PlayerOwnedTanks.erase(store->PlayerOwnedTanks.begin() + 1);
    store->SaveGame(false, false);

    engine::Prefs disk = OnDisk();
    EXPECT_EQ(disk.GetString("name1"), "M24 Chaffe");
    EXPECT_EQ(disk.GetInt("damage1"), 321);
    EXPECT_EQ(disk.GetString("name2"), "none");
    Boot();
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 2u);
    EXPECT_EQ(store->PlayerOwnedTanks[0]->name, "T-50");
    ExpectSameSavedFields(*store->PlayerOwnedTanks[1], *last);
}

TEST_F(SaveGameTest, KeysAreWrittenInTheirOrderAndSaveGameWritesExactlyThem) {
    // 13 tanks: slot 12's cost keys put the slot's two digits and the entry side by side.
    for (int i = 0; i < 13; ++i) Own(i % 2 ? "T-50" : "Tiger");
    store->PlayerMoney = 4242;
    muted = true;
    cloud->signedIn = true;

    RecordingSink sink;
    ProfileWriter::Write(*store, {true, true}, sink, engine->log());

    // With 13 tanks this comes to 708 keys: 4 general ones, 30 contracts, 13 slots of 51 keys (21
    // plain, 30 costs) and 11 names for the empty slots. The siege and last-contract records are
    // not among them.
    std::vector<std::string> expected{"loggedToGoogleInLastSession", "money", "isGameMuted", "tutorial"};
    for (int c = 0; c < 30; ++c) expected.push_back("SLS" + std::to_string(c));
    for (int j = 0; j < 13; ++j) {
        for (auto& k : SlotKeys(j)) expected.push_back(k);
    }
    for (int j = 13; j < 24; ++j) expected.push_back("name" + std::to_string(j));
    EXPECT_EQ(sink.Keys(), expected);
    // Slot 12, entry 4. Entries run from 0 to 4, so the last digit is the entry and the digits
    // before it are the slot.
    EXPECT_EQ(SlotKeys(12).back(), "aim_upgrade_cost124");

    // SaveGame goes the same way: every key it wrote holds the value the writer gave, in its kind.
    store->SaveGame(false, false);
    engine::Prefs disk = OnDisk();
    for (const auto& [key, value] : sink.writes) {
        SCOPED_TRACE(key);
        // A missing key must end the test here, because the next line dereferences the result.
        ASSERT_NE(disk.Find(key), nullptr);
        EXPECT_EQ(*disk.Find(key), value);
    }
    EXPECT_EQ(std::get<int32_t>(sink.writes[0].second), 1);
    EXPECT_EQ(std::get<int32_t>(sink.writes[1].second), 4242);
    EXPECT_EQ(std::get<int32_t>(sink.writes[2].second), 1);
}

TEST_F(SaveGameTest, AFreshProfileStartsWith5500AndTheTutorialAndTheAuthoredContracts) {
    EXPECT_EQ(store->PlayerMoney, 5500);
    EXPECT_TRUE(store->Tutorial);
    EXPECT_TRUE(store->PlayerOwnedTanks.empty());
    // The load hands the mute state over once even when no key is stored, so a fresh profile gives
    // a single call with false.
    EXPECT_EQ(muteCalls, (std::vector<bool>{false}));
    EXPECT_EQ(cloud->signIns, 0);
    EXPECT_TRUE(store->SummerLevelStats.at(0).unlocked);
    EXPECT_FALSE(store->SummerLevelStats.at(1).unlocked);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SaveGameTest, FlagsAndContractsLoadAsTheirKeysSay) {
    Boot([](engine::Prefs& p) {
        p.SetInt("loggedToGoogleInLastSession", 1);
        // A 2 counts as muted here, whereas for a contract only 1 unlocks.
        p.SetInt("isGameMuted", 2);
        p.SetInt("tutorial", 0);
        p.SetInt("SLS0", 0);  // never locks the authored first contract again
        p.SetInt("SLS4", 1);
        p.SetInt("SLS5", 2);  // only 1 unlocks
    });
    EXPECT_TRUE(store->playerLoggedToGoogleInLastSession);
    EXPECT_EQ(cloud->signIns, 1) << "signed in during the last run, not now: sign in at once";
    EXPECT_EQ(muteCalls, (std::vector<bool>{true}));
    EXPECT_FALSE(store->Tutorial);
    EXPECT_TRUE(store->SummerLevelStats.at(0).unlocked);
    EXPECT_TRUE(store->SummerLevelStats.at(4).unlocked);
    EXPECT_FALSE(store->SummerLevelStats.at(5).unlocked);

    // Signed in already: no second sign-in.
    cloud->signedIn = true;
    // The load at Boot already asked for one sign-in; the count goes back to zero so that only the
    // direct LoadProfile below is measured.
    cloud->signIns = 0;
    store->LoadProfile();
    EXPECT_EQ(cloud->signIns, 0);
}

TEST_F(SaveGameTest, TheMuteButtonShowsTheLoadedState) {
    Boot([](engine::Prefs& p) { p.SetInt("isGameMuted", 1); });
    // Boot loads the profile before there is a button, so the button is made afterwards and the
    // profile loaded a second time to set its picture.
    engine->Build([&] {
        store->muteBtn = &engine->CreateGameObject("MuteButton").AddComponent<engine::Image>();
        store->gameMuted = "muted";
        store->gameNotMuted = "sound";
    });
    store->LoadProfile();
    EXPECT_EQ(store->muteBtn->sprite, "muted");
    muted = false;
    // LoadProfile takes the state from the stored key, so the new one must be saved first;
    // otherwise the old 1 would be loaded again.
    store->SaveGame(false, false);
    store->LoadProfile();
    EXPECT_EQ(store->muteBtn->sprite, "sound");
}

TEST_F(SaveGameTest, SignInAndMuteAreSavedAsTheServicesSayNow) {
    muted = true;
    cloud->signedIn = true;
    store->SaveGame(false, false);
    EXPECT_EQ(OnDisk().GetInt("isGameMuted"), 1);
    EXPECT_EQ(OnDisk().GetInt("loggedToGoogleInLastSession"), 1);
    EXPECT_TRUE(cloud->opened.empty()) << "no cloud save was asked for";

    // Without the services attached (no account, a sound switch that only keeps what it was
    // given), the loaded states are written back unchanged.
    fakeShell = false;
    Boot();
    store->cloudSave = nullptr;
    store->SaveGame(false, false);
    EXPECT_EQ(OnDisk().GetInt("isGameMuted"), 1);
    EXPECT_EQ(OnDisk().GetInt("loggedToGoogleInLastSession"), 1);
}

TEST_F(SaveGameTest, GoingToTheBackgroundAndQuittingSaveToDisk) {
    store->PlayerMoney = 4321;
    engine->SetApplicationPaused(true);
    EXPECT_EQ(OnDisk().GetInt("money"), 4321);
    // A value that must not reach the disk: were resuming to save as well, the file would hold 1
    // and not 4321.
    store->PlayerMoney = 1;
    engine->SetApplicationPaused(false);
    EXPECT_EQ(OnDisk().GetInt("money"), 4321) << "coming back saves nothing";
    store->PlayerMoney = 777;
    engine->Quit();
    EXPECT_EQ(OnDisk().GetInt("money"), 777);
}

TEST_F(SaveGameTest, NothingIsSavedBeforeTheProfileIsLoaded) {
    Own("T-50");
    store->SaveGame(false, false);
    // The engine is built by hand from here on because Boot runs a frame, and that frame loads the
    // profile. Shutdown also dropped the fixture's log listener, so the test subscribes its own.
    Shutdown();
    engine::EngineOptions options;
    options.dataDir = dir;
    options.logToStderr = false;
    engine = std::make_unique<engine::Engine>(options);
    std::vector<std::string> warnings;
    auto listen = engine->log().Subscribe([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Warning) warnings.push_back(e.text);
    });
    engine->Build([&] { store = &engine->CreateGameObject("Storage").AddComponent<Storage>(); });
    // Quit before the store's first frame: its garage is still empty in memory.
    engine->Quit();
    EXPECT_EQ(OnDisk().GetString("name0"), "T-50") << "the saved garage is not written over";
    EXPECT_EQ(warnings, (std::vector<std::string>{"The profile is not loaded yet; not saved over the stored one"}));
}

TEST_F(SaveGameTest, CostListsSurviveALocalRoundTripEachOnItsOwn) {
    // Values differ between the lists and from entry to entry, so a list loaded into the wrong
    // field or in the wrong order shows up.
    auto t = Own("T-50");
    *t->d_upgrade_cost = {1, 2, 3, 4, 5};
    *t->aim_upgrade_cost = {9, 8, 7, 6, 5};
    store->SaveGame(false, false);
    Boot();
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 1u);
    const Tank& back = *store->PlayerOwnedTanks[0];
    ExpectSameCostLists(back, *t);
    // First the contents are compared, then the pointers: two fields sharing one list would change
    // together at the next upgrade.
    EXPECT_NE(Costs(back.d_upgrade_cost), Costs(back.h_upgrade_cost));
    EXPECT_NE(back.d_upgrade_cost, back.h_upgrade_cost) << "six lists of its own";
}

// A save that does not reach the disk is told to the player with its reason, once for a burst of
// saves that fail alike; the file keeps the last good save, and the next save moment tries again.
TEST_F(SaveGameTest, ASaveThatFailsIsToldOnceWithItsReasonAndTheNextSaveMomentTriesAgain) {
    // Comparing the whole file catches a partly written save, which a look at the money alone
    // could miss.
    auto bytesOnDisk = [&] {
        std::ifstream in(dir / engine::Prefs::kFileName, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    store->PlayerMoney = 4000;
    store->SaveGame(false, false);
    ASSERT_EQ(OnDisk().GetInt("money"), 4000);
    std::string lastGood = bytesOnDisk();
    const std::string noSpace = "Could not save: no space left on the disk. Trying again at the next save.";

    struct Step {
        const char* what;
        int fault;                      // the disk's answer to the write; 0: it writes
        float secondsBefore;            // played before this save moment
        std::vector<std::string> told;  // every failed-save notice so far
    };
    // The notices add up over the steps. The second failure comes 1 second after the first and
    // adds none; the third comes later than kSaveFailedSeconds and adds one; the last has another
    // reason and is told at once.
    const Step steps[] = {
        {"the disk fills up", ENOSPC, 0, {noSpace}},
        {"the map's save right after", ENOSPC, 1, {noSpace}},
        {"a save long after, still full", ENOSPC, Storage::kSaveFailedSeconds + 1, {noSpace, noSpace}},
        {"room again", 0, 1, {noSpace, noSpace}},
        {"a disk gone read-only",
         EROFS,
         1,
         {noSpace, noSpace, "Could not save: the data folder is not writable. Trying again at the next save."}},
    };
    int32_t money = 4000;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Stays in force until the next step replaces it; a fault of 0 lets the write through.
        engine->prefs().SetWriteFault([f = s.fault] { return f; });
        engine->RunFor(s.secondsBefore);
        // A new amount for each step, 4001 to 4005, so the file shows which save reached it: after
        // the fourth step it must hold 4004.
        store->PlayerMoney = ++money;
        store->SaveGame(true, false);
        std::vector<std::string> told;
        for (const auto& [text, seconds] : alerts) {
            told.push_back(text);
            EXPECT_EQ(seconds, Storage::kSaveFailedSeconds);
        }
        EXPECT_EQ(told, s.told);
        // A save that succeeds must also clear the failure remembered from the one before.
        EXPECT_EQ(engine->prefs().lastSaveFailure().has_value(), s.fault != 0);
        if (s.fault) {
            EXPECT_EQ(bytesOnDisk(), lastGood) << "the last good save stays";
        } else {
            EXPECT_EQ(OnDisk().GetInt("money"), money) << "the next save moment saved";
            // The read-only step after this one has to leave this newer save in place, not the
            // first one.
            lastGood = bytesOnDisk();
        }
    }
    // Holds for the successful save too, although each SaveGame in the loop passes true as its
    // first flag.
    EXPECT_TRUE(notices.empty()) << "only the failed-save notices";
}

}  // namespace
