/*
 * Checks the Storage component inside a running engine: what it does at its start, how it settles
 * a battle, how it stays the only store across scene loads, and how it joins tanks to the
 * catalogue and its templates. Most tests get a store from MakeStore, which fills it and gives it
 * links before it wakes, then run a frame so that its start takes place. The live store sits in a
 * static slot shared by all engines, so a test that needs several stores in turn destroys one and
 * runs a frame before making the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentPaths.h"
#include "FakeConquestManager.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "support/NoConquestLink.h"
#include "support/NoShellLink.h"
#include "support/StandAloneStore.h"
#include "support/TestEngine.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A link that records what the store asks of the map owner, by the map's label, and finds the
// map `current` points at.
class RecordingMapLink : public testing_support::NoConquestLink {
public:
    // Both arguments are kept by reference, so a test can clear the list or point current at
    // another map while the link is in use.
    RecordingMapLink(std::vector<std::string>& calls, ConquestManager*& current) : calls_(calls), current_(current) {}
    // The call is recorded even when current is null, which is how a search that found nothing
    // shows up as a lone "find".
    engine::Ref<ConquestManager> FindMap() override {
        calls_.push_back("find");
        return current_;
    }
    void LoadCQInfos(ConquestManager& m) override { calls_.push_back("load " + m.label); }
    void UpdateData(ConquestManager& m) override { calls_.push_back("update " + m.label); }

private:
    std::vector<std::string>& calls_;
    ConquestManager*& current_;
};

class StorageTest : public ::testing::Test {
protected:
    // A store left in the static slot would make the next one remove itself as a duplicate, and
    // the test would then work on the wrong object.
    void SetUp() override { ASSERT_EQ(Storage::instance, nullptr) << "a store leaked from an earlier test"; }

    // Returns a store that is awake but not started; its start comes with the first RunFrame. It
    // needs its links by then, or the start throws. A null cat skips the catalogue, for tests that
    // fill the lists themselves or need none.
    Storage& MakeStore(std::shared_ptr<const Catalogue> cat = nullptr) {
        Storage* made = nullptr;
        // Scene data is filled in before the store wakes, as the menu scene does.
        engine.Build([&] {
            made = &engine.CreateGameObject("Storage").AddComponent<Storage>();
            if (cat) made->LoadCatalogue(cat, engine.templates());
            testing_support::LinkToNothing(*made);
        });
        return *made;
    }

    // Thirty contracts in which level n sits at index n - 1 and pays 100 * n, so level 3 is index
    // 2 and pays 300. Only the first is unlocked.
    static std::vector<Contract> Ladder() {
        std::vector<Contract> ladder(30);
        for (int i = 0; i < 30; ++i) {
            ladder[static_cast<size_t>(i)].Level = i + 1;
            ladder[static_cast<size_t>(i)].Reward = 100 * (i + 1);
        }
        ladder[0].unlocked = true;
        return ladder;
    }

    engine::Engine engine{testing_support::QuietOptions("data")};
};

// One battle to settle: the store's state before EndBattle, the arguments of the call, and the
// money and unlocked contracts expected after it. An unlockedUpTo or unlockedAfter of -1 means
// that no contract is unlocked.
struct SettlementCase {
    const char* name;
    int32_t money;
    int32_t earned;
    bool doubled;
    int32_t bonus;  // -1: the one-argument form
    int32_t level;
    bool win;
    int unlockedUpTo;  // contracts 0..unlockedUpTo are unlocked before
    int32_t expectedMoney;
    int unlockedAfter;  // highest unlocked index after
};

TEST_F(StorageTest, EndBattleSettlesMoneyRewardAndNextLevel) {
    // A won contract pays its reward only if it opens the next one. The first two rows differ just
    // in whether index 3 is already open: 1000 + 500 + 500 + 250 gives 2250 on the replay, and 300
    // more on the first win. Level 30 has no next contract and so pays earnings alone. The siege
    // adds 400 earned, 400 for the doubling and 400 bonus to reach 2200. In the last row kMax -
    // 100 plus the reward of 300 must stop at kMax.
    const SettlementCase cases[] = {
        // earned 500 (doubled +500) + bonus 250 + reward of index 2 (300); index 3 unlocked.
        {"first win of level 3", 1000, 500, true, 250, 3, true, 2, 1000 + 500 + 500 + 250 + 300, 3},
        {"replay of level 3 pays no reward", 1000, 500, true, 250, 3, true, 3, 1000 + 500 + 500 + 250, 3},
        {"one-argument form, not doubled", 1000, 500, false, -1, 3, true, 2, 1000 + 500 + 300, 3},
        {"loss pays earnings and bonus only", 1000, 500, false, 250, 3, false, 2, 1750, 2},
        {"siege win changes only money", 1000, 400, true, 400, -2, true, 0, 2200, 0},
        {"second-to-last opens the last", 0, 100, false, 0, 29, true, 28, 100 + 2900, 29},
        {"second-to-last, one-argument form", 0, 100, false, -1, 29, true, 28, 100 + 2900, 29},
        {"last level pays and opens nothing", 0, 100, false, 0, 30, true, 29, 100, 29},
        {"no contract (level 0) pays no reward", 0, 100, false, 0, 0, true, -1, 100, -1},
        {"money stops at the upper limit", kMax - 10, 1000, true, 1000, 3, true, 2, kMax, 3},
        {"limit reached by the contract reward", kMax - 100, 0, false, 0, 3, true, 2, kMax, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Storage& s = MakeStore();
        s.SummerLevelStats = Ladder();
        // Overwrites the flag that Ladder set on the first contract, so a case with -1 really
        // starts with all of them locked.
        for (int i = 0; i < 30; ++i) s.SummerLevelStats[static_cast<size_t>(i)].unlocked = i <= c.unlockedUpTo;
        s.PlayerMoney = c.money;
        s.earned = c.earned;
        // The kill count and the tank lists are filled so that finding them empty afterwards
        // proves that EndBattle cleared them.
        s.destroyed = 4;
        s.actualelevel = c.level;
        s.win = c.win;
        s.PlayerTanks = {std::make_shared<Tank>()};
        s.EnemyTanks = {std::make_shared<Tank>(), std::make_shared<Tank>()};

        // The two forms are called separately because a bonus of 0 passed explicitly must be
        // tested apart from no bonus argument at all.
        if (c.bonus < 0) {
            s.EndBattle(c.doubled);
        } else {
            s.EndBattle(c.doubled, c.bonus);
        }

        EXPECT_EQ(s.PlayerMoney, c.expectedMoney);
        // Looks at all thirty flags, not just the next one, so opening a wrong contract or closing
        // an open one is caught too.
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(s.SummerLevelStats[static_cast<size_t>(i)].unlocked, i <= c.unlockedAfter) << "contract " << i;
        }
        // The battle's state must be gone after a loss, a siege or a level 0 battle just as after
        // a win, or it would run into the next settlement.
        EXPECT_EQ(s.actualelevel, 0);
        EXPECT_EQ(s.earned, 0);
        EXPECT_EQ(s.destroyed, 0);
        EXPECT_FALSE(s.win);
        EXPECT_TRUE(s.PlayerTanks.empty());
        EXPECT_TRUE(s.EnemyTanks.empty());
        EXPECT_TRUE(s.BFB);
        // The store has to leave the static slot before the next case makes its own, and the
        // removal happens only when a frame runs.
        engine.Destroy(&s.gameObject());
        engine.RunFrame(0.01f);
    }
}

TEST_F(StorageTest, StartKeepsTheScreenAwakeAndStartsAFreshProfile) {
    Storage& s = MakeStore(data_test::RealCatalogue());
    // These values differ from a fresh profile on purpose. Only a start that replaces them can
    // give Tutorial true and an empty garage below.
    s.Tutorial = false;
    s.PlayerOwnedTanks.push_back(std::make_shared<Tank>());
    // Proves that waking the store is not enough; the screen setting comes with the start, in the
    // next frame.
    EXPECT_FALSE(engine.device().keepScreenAwake());
    engine.RunFrame(0.01f);
    EXPECT_TRUE(engine.device().keepScreenAwake());
    EXPECT_TRUE(s.Tutorial);
    EXPECT_TRUE(s.PlayerOwnedTanks.empty());
}

TEST_F(StorageTest, StartBoundsTheStatsOfTheTemplateKinds) {
    auto cat = data_test::RealCatalogue();
    Storage& s = MakeStore(cat);
    engine.RunFrame(0.01f);

    // The minima begin far above and the maxima at the bottom of the range, so the first kind that
    // counts replaces both. The expected bounds are worked out from the catalogue itself and so
    // follow changes to its content.
    TemplateStats lo{99999, 99999, 99999, 99999, 99999.f, 99999}, hi{0, 0, 0, 0, 0.f, 0};
    for (const TankKind& k : cat->kinds) {
        // Premium kinds are left out of the bounds, so a premium tank's stats may lie outside
        // them.
        if (k.premium) continue;
        lo.MaxHP = std::min(lo.MaxHP, k.stats.MaxHP), hi.MaxHP = std::max(hi.MaxHP, k.stats.MaxHP);
        lo.Damage = std::min(lo.Damage, k.stats.Damage), hi.Damage = std::max(hi.Damage, k.stats.Damage);
        lo.Precision = std::min(lo.Precision, k.stats.Precision),
        hi.Precision = std::max(hi.Precision, k.stats.Precision);
        lo.Armor = std::min(lo.Armor, k.stats.Armor), hi.Armor = std::max(hi.Armor, k.stats.Armor);
        lo.Penetration = std::min(lo.Penetration, k.stats.Penetration);
        hi.Penetration = std::max(hi.Penetration, k.stats.Penetration);
        lo.ReloadTime = std::min(lo.ReloadTime, k.stats.ReloadTime);
        hi.ReloadTime = std::max(hi.ReloadTime, k.stats.ReloadTime);
    }
    EXPECT_EQ(s.hpmin, lo.MaxHP);
    EXPECT_EQ(s.hpmax, hi.MaxHP);
    EXPECT_EQ(s.dmgmin, lo.Damage);
    EXPECT_EQ(s.dmgmax, hi.Damage);
    EXPECT_EQ(s.precmin, lo.Precision);
    EXPECT_EQ(s.precmax, hi.Precision);
    EXPECT_EQ(s.armormin, lo.Armor);
    EXPECT_EQ(s.armormax, hi.Armor);
    EXPECT_EQ(s.penmin, lo.Penetration);
    EXPECT_EQ(s.penmax, hi.Penetration);
    EXPECT_EQ(s.reloadmin, lo.ReloadTime);
    EXPECT_EQ(s.reloadmax, hi.ReloadTime);
    // Guards against a pass in which both bounds simply kept one common value.
    EXPECT_LT(s.hpmin, s.hpmax);
}

TEST_F(StorageTest, BoundsOverOneKindMakeEachMinimumItsMaximum) {
    auto cat = std::make_shared<Catalogue>();
    TankKind kind;
    kind.name = "Solo";
    kind.stats = {500, 60, 70, 40, 5.5f, 65};
    cat->kinds.push_back(kind);
    Storage& s = MakeStore(cat);
    // The bounds are built during the start, so they can be read only after this frame. The single
    // kind must set the minimum and the maximum alike, whatever the fields held before.
    engine.RunFrame(0.01f);
    EXPECT_EQ(s.hpmin, 500);
    EXPECT_EQ(s.hpmax, 500);
    EXPECT_EQ(s.dmgmin, s.dmgmax);
    EXPECT_EQ(s.precmin, s.precmax);
    EXPECT_EQ(s.armormin, s.armormax);
    EXPECT_EQ(s.penmin, 65);
    EXPECT_EQ(s.penmax, 65);
    EXPECT_EQ(s.reloadmin, 5.5f);
    EXPECT_EQ(s.reloadmax, 5.5f);

    // A later, weaker kind widens only the minima; a value between leaves both.
    s.SetMaxMIn(TemplateStats{300, 60, 70, 40, 9.f, 65});
    EXPECT_EQ(s.hpmin, 300);
    EXPECT_EQ(s.hpmax, 500);
    // Bounds go by the number, not by which tank is better: a reload of 9 lies above 5.5 and so
    // raises the maximum, while the same call lowers hpmin from 500 to 300.
    EXPECT_EQ(s.reloadmax, 9.f);
    EXPECT_EQ(s.reloadmin, 5.5f);
    s.SetMaxMIn(TemplateStats{400, 60, 70, 40, 7.f, 65});
    EXPECT_EQ(s.hpmin, 300);
    EXPECT_EQ(s.hpmax, 500);
}

TEST_F(StorageTest, FirstStoreWinsAcrossMenuReloads) {
    auto cat = data_test::RealCatalogue();
    // Every load of this scene makes another Storage, which is what the test is about: each later
    // one must find the slot taken and go. It is registered first, so LoadScene(0) below opens it.
    engine.scenes().Register("Menu", [&](engine::Scene&) {
        Storage& store = engine.CreateGameObject("Storage").AddComponent<Storage>();
        store.LoadCatalogue(cat, engine.templates());
        testing_support::LinkToNothing(store);
        engine.CreateGameObject("MenuCanvas");
    });
    engine.scenes().Register("Loading", [&](engine::Scene&) { engine.CreateGameObject("LoadingCanvas"); });
    engine.scenes().LoadScene(0);
    engine.RunFrames(2);
    Storage* first = Storage::instance;
    ASSERT_NE(first, nullptr);
    // These marks are set by hand on the live store and saved nowhere by the test. They can be
    // found at the end only if the same object lived on and did not start afresh.
    first->PlayerMoney = 777;
    first->PlayerOwnedTanks.push_back(first->PremiumTanks.at(0));
    first->SummerLevelStats.at(4).unlocked = true;
    first->BFB = true;

    // Each round passes through a scene that makes no store and back to one that makes another, so
    // the store must survive its own scene's end as well as a rival's arrival. The second round
    // shows that the first left nothing behind to upset it.
    for (int round = 0; round < 2; ++round) {
        engine.scenes().LoadScene("Loading");
        engine.RunFrames(2);
        engine.scenes().LoadScene("Menu");
        engine.RunFrames(2);
    }

    EXPECT_EQ(Storage::instance, first);
    int stores = 0;
    // The slot alone would not reveal a refused copy that stayed in the scene, so the stores are
    // counted over all objects.
    engine.ForEachObject([&](engine::GameObject& o) {
        if (o.GetComponent<Storage>()) ++stores;
    });
    EXPECT_EQ(stores, 1) << "the copies made by the reloaded menu removed themselves";
    EXPECT_EQ(first->PlayerMoney, 777);
    ASSERT_EQ(first->PlayerOwnedTanks.size(), 1u);
    EXPECT_TRUE(first->SummerLevelStats.at(4).unlocked);
    EXPECT_TRUE(first->BFB);
    // Shows that the menu really was built again; otherwise a single store would prove nothing.
    EXPECT_NE(engine.Find("MenuCanvas"), nullptr);
}

TEST_F(StorageTest, InstanceIsClearedWhenTheLiveStoreGoes) {
    Storage& s = MakeStore();
    EXPECT_EQ(Storage::instance, &s);
    engine.Destroy(&s.gameObject());
    engine.RunFrame(0.01f);
    EXPECT_EQ(Storage::instance, nullptr);
    Storage& next = MakeStore();
    EXPECT_EQ(Storage::instance, &next) << "a store made after the old one died takes over";
    {
        // A second engine shares the same static slot, so its store is a duplicate even though its
        // own engine holds no other. The end of the block tears that engine down, and the
        // duplicate's going must not empty the slot.
        engine::Engine other{testing_support::QuietOptions("data-other")};
        other.CreateGameObject("Storage").AddComponent<Storage>();
        EXPECT_EQ(Storage::instance, &next);
    }
    EXPECT_EQ(Storage::instance, &next) << "a duplicate's removal leaves the live store in place";
    engine.Destroy(&next.gameObject());
    engine.RunFrame(0.01f);
}

// A garage before the call and what the call must append to it. The cases show the order of the
// three starters in PremiumTanks: T-34-85 at 0, M4A3E8 at 1 and the Tiger at 2.
struct StarterCase {
    const char* name;
    std::vector<std::pair<std::string, bool>> owned;  // name, premium
    std::vector<size_t> added;                        // PremiumTanks indices appended, in order
};

TEST_F(StorageTest, AddStarterPremiumTanksAddsOnlyTheMissingOnes) {
    const StarterCase cases[] = {
        {"empty garage", {}, {0, 1, 2}},
        {"premium TIGER owned", {{"TIGER", true}}, {0, 1}},
        {"a plain Tiger does not count", {{"Tiger", false}}, {0, 1, 2}},
        {"all owned, any case", {{"T-34-85", true}, {"M4A3E8", true}, {"tiger", true}}, {}},
        {"middle one owned", {{"m4a3e8", true}}, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Storage& s = MakeStore(data_test::RealCatalogue());
        // A starter counts as owned only if the name matches, in any case, and the premium flag is
        // set. So "tiger" with the flag holds back index 2, while "Tiger" without it does not.
        for (const auto& [name, premium] : c.owned) {
            auto t = std::make_shared<Tank>();
            t->name = name;
            t->IsPremium = premium;
            s.PlayerOwnedTanks.push_back(t);
        }
        s.AddStarterPremiumTanks();
        // The size is checked first: it rules out extra tanks and keeps the indexing below within
        // the list. New tanks go behind those already owned.
        ASSERT_EQ(s.PlayerOwnedTanks.size(), c.owned.size() + c.added.size());
        for (size_t i = 0; i < c.added.size(); ++i) {
            EXPECT_EQ(s.PlayerOwnedTanks[c.owned.size() + i], s.PremiumTanks.at(c.added[i]))
                << "the catalogue record itself, not a copy";
        }
        engine.Destroy(&s.gameObject());
        engine.RunFrame(0.01f);
    }
}

TEST_F(StorageTest, AddStarterPremiumTanksWithAShortPremiumListLogsAndAddsWhatThereIs) {
    Storage& s = MakeStore();
    auto only = std::make_shared<Tank>();
    only->name = "t-34-85";
    only->IsPremium = true;
    // Only index 0 exists, while the call looks for indices 0, 1 and 2.
    s.PremiumTanks = {only};
    std::vector<engine::LogEntry> errors;
    auto sub = engine.log().Subscribe([&](const engine::LogEntry& e) { errors.push_back(e); });
    s.AddStarterPremiumTanks();
    ASSERT_EQ(s.PlayerOwnedTanks.size(), 1u);
    EXPECT_EQ(s.PlayerOwnedTanks[0], only);
    // One error for each of the missing entries 1 and 2. The first gap therefore does not end the
    // search, and the tank that does exist is still added.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].type, engine::LogType::Error);
    EXPECT_EQ(errors[0].text, "The premium catalogue has no entry 1");
}

TEST_F(StorageTest, JoinTemplatesMatchesNamesIgnoringCase) {
    // The templates are registered before the store is made, because LoadCatalogue is handed the
    // registry at that point. Only some of the names are registered, so the cases can show a null
    // for each part that has no template.
    auto& reg = engine.templates();
    const engine::Template& tigerUp = reg.Register("tiger_up", [](engine::GameObject&) {});
    const engine::Template& tigerDead = reg.Register("tiger_dead", [](engine::GameObject&) {});
    const engine::Template& shopTigerUp = reg.Register("tiger_ordinary_up", [](engine::GameObject&) {});
    const engine::Template& t50Up = reg.Register("t-50_up", [](engine::GameObject&) {});
    const engine::Template& t50Down = reg.Register("t-50_down", [](engine::GameObject&) {});
    Storage& s = MakeStore(data_test::RealCatalogue());

    struct Case {
        const char* name;
        bool premium;
        const engine::Template* up;
        const engine::Template* down;
        const engine::Template* dead;
    };
    const Case cases[] = {
        {"tIGER", true, &tigerUp, nullptr, &tigerDead},
        {"t-50", false, &t50Up, &t50Down, nullptr},
        {"T-50", true, nullptr, nullptr, nullptr},  // premium tanks look only in the premium list
        // and the others only in Prefabs: the Tiger the shop sells, with the premium one's wreck
        {"Tiger", false, &shopTigerUp, nullptr, &tigerDead},
        {"Maus", false, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tank loaded;
        loaded.name = c.name;
        loaded.IsPremium = c.premium;
        // A record as loaded from a profile carries just its name and premium flag; the template
        // pointers are filled in from these. A part with no match must end as null, and an unknown
        // name such as Maus leaves all of them null without failing.
        s.JoinTemplates(loaded);
        EXPECT_EQ(loaded.prefabUP, c.up);
        EXPECT_EQ(loaded.prefabDown, c.down);
        EXPECT_EQ(loaded.dead, c.dead);
        EXPECT_EQ(loaded.model, nullptr);
    }
}

TEST_F(StorageTest, StartLoadsAndRefreshesTheConquestMapAndReloadFindsTheNewOne) {
    std::vector<std::string> calls;
    engine::GameObject& firstMenu = engine.CreateGameObject("first menu");
    ConquestManager& first = firstMenu.AddComponent<ConquestManager>();
    first.label = "first";
    ConquestManager* current = &first;

    Storage* made = nullptr;
    // MakeStore would link the store to nothing, so this one is built by hand. Both links must be
    // in place before the first frame, because the start checks for them and asks the map link at
    // once.
    engine.Build([&] {
        made = &engine.CreateGameObject("Storage").AddComponent<Storage>();
        made->conquestLink = made->gameObject().AddComponent<RecordingMapLink>(calls, current);
        made->shellLink = made->gameObject().AddComponent<testing_support::NoShellLink>();
    });
    Storage& s = *made;
    engine.RunFrame(0.01f);
    // The order counts as well as the calls: the map is found once, then loaded, and only then
    // refreshed.
    EXPECT_EQ(calls, (std::vector<std::string>{"find", "load first", "update first"}));
    EXPECT_EQ(s.CQMNG.get(), &first);

    // The menu scene came back: its new map owner replaces the old one and reloads, without a refresh.
    calls.clear();
    engine.Destroy(&firstMenu);
    engine.RunFrame(0.01f);
    // CQMNG turns null by itself when its target is removed, so the store is not left holding a
    // dead map between two menus.
    EXPECT_EQ(s.CQMNG.get(), nullptr) << "the old map owner is gone with its scene";
    ConquestManager& second = engine.CreateGameObject("second menu").AddComponent<ConquestManager>();
    second.label = "second";
    // The link hands out whatever current points at, and the first map no longer exists, so this
    // must be set before ReloadStorage asks.
    current = &second;
    s.ReloadStorage();
    EXPECT_EQ(calls, (std::vector<std::string>{"find", "load second"}));
    EXPECT_EQ(s.CQMNG.get(), &second);

    // With no map owner in the scene nothing is loaded.
    calls.clear();
    current = nullptr;
    s.ReloadStorage();
    EXPECT_EQ(calls, (std::vector<std::string>{"find"}));
    // The second map is still alive here, so the null comes from the search result replacing the
    // old reference and not from an object's removal.
    EXPECT_EQ(s.CQMNG.get(), nullptr);
}

TEST_F(StorageTest, AStoreMissingALinkRefusesToStartAndLoadsNothing) {
    struct Case {
        const char* name;
        bool conquest;
        bool shell;
        const char* error;
    };
    const Case cases[] = {
        {"no conquest link", false, true, "the profile store starts without its conquest link"},
        {"no shell link", true, false, "the profile store starts without its shell link"},
        {"neither", false, false, "the profile store starts without its conquest link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has an engine of its own, so a frame broken off by the exception cannot affect
        // the next case, and the store leaves the static slot when that engine ends.
        engine::Engine e{testing_support::QuietOptions("data-unlinked")};
        // Bait for a load that should not happen: had the profile been read, PlayerMoney would be
        // 1234 and not the 2000 of a store that loaded nothing.
        e.prefs().SetInt("money", 1234);
        Storage* made = nullptr;
        e.Build([&] {
            made = &e.CreateGameObject("Storage").AddComponent<Storage>();
            if (c.conquest) made->conquestLink = made->gameObject().AddComponent<testing_support::NoConquestLink>();
            if (c.shell) made->shellLink = made->gameObject().AddComponent<testing_support::NoShellLink>();
        });
        // The exception must come out of RunFrame, since Build only wakes the store. With both
        // links absent the conquest link is reported, so that one is checked first. An exception
        // of another type is not caught here and fails the test.
        try {
            e.RunFrame(0.01f);
            ADD_FAILURE() << "the store started";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_EQ(made->PlayerMoney, 2000) << "the profile was not loaded";
    }
    EXPECT_EQ(Storage::instance, nullptr);
}

TEST_F(StorageTest, CheckInternetConnectionFollowsTheDevice) {
    Storage& s = MakeStore();
    using R = engine::NetworkReachability;
    // Both kinds of network count as connected; only NotReachable gives false.
    for (auto [reach, expected] : {std::pair{R::NotReachable, false}, std::pair{R::ViaCarrierDataNetwork, true},
                                   std::pair{R::ViaLocalAreaNetwork, true}}) {
        engine.device().SetForcedReachability(reach);
        EXPECT_EQ(s.CheckInternetConnection(), expected);
    }
}

TEST_F(StorageTest, EachStoreGetsItsOwnRecordsFromTheCatalogue) {
    auto cat = data_test::RealCatalogue();
    Storage& a = MakeStore(cat);
    Storage b;  // not attached: only its lists are used
    b.LoadCatalogue(cat, engine.templates());
    ASSERT_EQ(a.PremiumTanks.size(), b.PremiumTanks.size());
    // Compares addresses: two stores loaded from one catalogue must not share tank records, or an
    // upgrade in one would show in the other.
    EXPECT_NE(a.PremiumTanks[0], b.PremiumTanks[0]);
    (*a.PremiumTanks[0]->h_upgrade_cost)[1] = 1;
    // The cost lists hang on pointers, so separate records could still share a list. The entry
    // changed in a must keep its value in b, and within one tank the health and damage costs must
    // be separate lists too.
    EXPECT_NE((*b.PremiumTanks[0]->h_upgrade_cost)[1], 1);
    EXPECT_NE(a.PremiumTanks[0]->h_upgrade_cost, a.PremiumTanks[0]->d_upgrade_cost);
}

}  // namespace
