/*
 * Checks the game's catalogue from two sides. The first tests load the real data files through
 * data_test::RealCatalogue and compare tanks, perks, contracts, siege enemies and shop lists with
 * the balance rules the game relies on; some pass the catalogue on to Storage with a small engine
 * to see what the running game receives. The BrokenCatalogueTest fixture works the other way
 * round: it copies the real files into a scratch directory, damages one of them, runs
 * Catalogue::Load on the copy and compares the whole error text. In those tests Fresh has to come
 * before Edit or Write, because both write into the directory that Fresh creates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "ContentPaths.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/CatalogueError.h"
#include "data/Names.h"
#include "data/PerkTable.h"
#include "data/StatBounds.h"
#include "data/StatTable.h"
#include "data/Storage.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The preview keys of the shop: every catalogue tank must answer to one of them.
constexpr std::array<const char*, 48> kPreviewKeys{
    "t-34-57",     "t-50",       "t-34-76",      "t-34-85",     "kv-1",          "kv-2",    "kv-85",   "t-44",
    "t-44-100",    "is",         "is-2",         "is-3",        "su-100",        "su-85",   "su-122",  "su-152",
    "isu-152",     "dicker max", "ferdinand",    "jagdpanther", "jagdpanzer",    "leopard", "nashorn", "panther",
    "panther ii",  "panzer iii", "panzer ivf",   "panzer ivh",  "st.emil",       "stug",    "stuh",    "tiger",
    "tiger ii",    "tigerp",     "m4 sherman",   "M4A3E2(76)",  "M4A3E2",        "M4A3E8",  "m6",      "m10 wolverine",
    "m18 hellcat", "m24 chaffe", "m26 pershing", "m36 jakcson", "super hellcat", "t14",     "t20",     "t29"};

// Chance that a shot of penetration p gets through armour a: the draw is uniform on [0.77 p, 1.33 p].
double PenetrationChance(int p, int a) {
    // The range is 0.56 p wide and the part above a lets the shot through. With p = 100 and a =
    // 100 that is (133 - 100) / 56, about 0.59. The clamp gives 1 for armour of 77 or less and 0
    // for 133 or more. p must be above zero, or the range has no width to divide by.
    const double lo = 0.77 * p, hi = 1.33 * p;
    return std::clamp((hi - a) / (hi - lo), 0.0, 1.0);
}

// Uses up a set of lower-cased preview keys as it walks the kinds, so a kind without a key, two
// kinds on one key and a key without a kind all show up. The same walk checks the upgrade cost
// lists, the empty perk slots and the lookup by template.
TEST(CatalogueContentTest, TanksCoverEveryPreviewKeyWithSoundRecords) {
    auto cat = data_test::RealCatalogue();
    // 48 kinds, and the ordinary sets the shop sells of the three premium ones.
    ASSERT_EQ(cat->kinds.size(), 48u + 3u);
    // Both sides go through Names::Lower, because the key list mixes cases ("M4A3E2" beside
    // "tiger") and so do the catalogue names.
    std::set<std::string> keys;
    for (const char* k : kPreviewKeys) keys.insert(Names::Lower(k));
    std::map<std::string, std::set<int>> tiersByNation;
    for (const TankKind& k : cat->kinds) {
        SCOPED_TRACE(k.name);
        // An ordinary set answers to its premium kind's key.
        if (!k.ordinarySet) {
            // erase returns 1 only while the key is still in the set. An unknown name and the
            // second kind to claim a key both return 0.
            EXPECT_EQ(keys.erase(Names::Lower(k.name)), 1u) << "no preview key, or two kinds for one key";
        }
        tiersByNation[k.country].insert(k.tier);
        // The lists are visited by address, so none is copied and a sixth-of-a-kind mix-up cannot
        // hide: each of the six goes through the same two checks.
        for (const auto* list : {&k.h_upgrade_cost, &k.d_upgrade_cost, &k.p_upgrade_cost, &k.a_upgrade_cost,
                                 &k.r_upgrade_cost, &k.aim_upgrade_cost}) {
            // This one has to stop the test, since begin() + 1 on the next line needs a list that
            // isn't empty. The order check skips index 0, so the first value is not compared with
            // the later steps.
            ASSERT_EQ(list->size(), 5u);
            EXPECT_TRUE(std::is_sorted(list->begin() + 1, list->end())) << "later steps cost more";
        }
        EXPECT_EQ(k.perk1, "none");
        EXPECT_EQ(k.passiveperk, "none");
        // Compares addresses, not contents: the lookup must lead back to this very element of
        // kinds. If two kinds shared a template name, one of them would get the other's address
        // and fail here.
        EXPECT_EQ(cat->FindKindByTemplate(k.prefabUP), &k);
        EXPECT_EQ(cat->FindKindByTemplate(k.prefabDown), &k);
    }
    // Whatever is left belongs to a preview key that no kind answered to.
    EXPECT_TRUE(keys.empty());
    for (const char* nation : {"USSR", "GERMANY", "USA"}) {
        // A nation with no tanks gets an empty set from operator[] and fails the comparison. The
        // sets must be equal, so a tier outside 1 to 4 fails as well as a gap.
        EXPECT_EQ(tiersByNation[nation], (std::set<int>{1, 2, 3, 4})) << nation << " has a tank of every tier";
    }
}

// Compares averages over whole tiers, not single tanks, so one weak or strong tank may stand out
// as long as its tier keeps its distance from the next.
TEST(CatalogueContentTest, HigherTiersAreClearlyStrongerAndRicochetsFollowTheTierGap) {
    auto cat = data_test::RealCatalogue();
    // The pointers lead into cat->kinds, so they hold only while cat is alive and its list is not
    // changed.
    std::map<int, std::vector<const TankKind*>> byTier;
    for (const TankKind& k : cat->kinds) byTier[k.tier].push_back(&k);
    // For a tier without tanks this divides 0 by 0 and gives NaN. Comparisons with NaN are false,
    // so the expectations below fail instead of passing unnoticed.
    auto mean = [&](int tier, auto stat) {
        double sum = 0;
        for (const TankKind* k : byTier[tier]) sum += stat(*k);
        return sum / static_cast<double>(byTier[tier].size());
    };
    auto hp = [](const TankKind& k) { return k.stats.MaxHP; };
    auto dmg = [](const TankKind& k) { return k.stats.Damage; };
    auto pen = [](const TankKind& k) { return k.stats.Penetration; };
    // Each step must add more than a fifth. A mean of 1000 in tier 1 asks for over 1200 in tier 2,
    // and over three steps the mean grows by more than 1.2 cubed, about 1.73 times.
    for (int t = 1; t < 4; ++t) {
        EXPECT_GT(mean(t + 1, hp), mean(t, hp) * 1.2);
        EXPECT_GT(mean(t + 1, dmg), mean(t, dmg) * 1.2);
        EXPECT_GT(mean(t + 1, pen), mean(t, pen) * 1.2);
    }
    // Averages over all pairs of attacker and target, each pair weighing the same. When both tiers
    // are equal, a tank is also paired with its own kind.
    auto chance = [&](int attacker, int target) {
        double sum = 0;
        int n = 0;
        for (const TankKind* a : byTier[attacker]) {
            for (const TankKind* b : byTier[target]) {
                sum += PenetrationChance(a->stats.Penetration, b->stats.Armor);
                ++n;
            }
        }
        return sum / n;
    };
    // For a single pair these limits translate into armour as a share of penetration p: a chance
    // of 0.85 falls at about 0.85 p, since (1.33 - 0.854) / 0.56 = 0.85. In the same way 0.75
    // falls at 0.91 p, 0.35 at about 1.13 p and 0.1 at about 1.27 p. A change to Armor or
    // Penetration in one tier therefore moves several of these checks at once, as the tier is
    // attacker in some and target in others.
    for (int t = 1; t <= 4; ++t) EXPECT_GT(chance(t, t), 0.85) << "equals rarely ricochet, tier " << t;
    for (int t = 1; t <= 3; ++t) EXPECT_LT(chance(t, t + 1), 0.75) << "one tier up often ricochets, tier " << t;
    for (int t = 1; t <= 2; ++t) EXPECT_LT(chance(t, t + 2), 0.35) << "two tiers up mostly ricochets";
    EXPECT_LT(chance(1, 4), 0.1);
    EXPECT_GT(chance(4, 1), 0.99);
}

// The order of the premium list matters, because Storage keeps it: the checks on PremiumTanks
// further down use the same indexes as those on cat->premium.
TEST(CatalogueContentTest, PremiumStartersComeFirstAndJoinTheStore) {
    auto cat = data_test::RealCatalogue();
    ASSERT_GE(cat->premium.size(), 3u);
    EXPECT_EQ(cat->premium[0], "t-34-85");
    EXPECT_EQ(cat->premium[1], "m4a3e8");
    EXPECT_EQ(cat->premium[2], "Tiger");

    engine::Engine engine{testing_support::QuietOptions("catalogue")};
    // Only this one template is registered. That lets the test see both outcomes of the lookup by
    // name: PremiumTanks[0] gets the address of up, while PremiumTanks[1] finds nothing and keeps
    // a null pointer.
    const engine::Template& up = engine.templates().Register("t-34-85_up", [](engine::GameObject&) {});
    Storage s;
    s.LoadCatalogue(cat, engine.templates());
    ASSERT_EQ(s.PremiumTanks.size(), cat->premium.size());
    EXPECT_EQ(s.PremiumTanks[0]->name, "t-34-85");
    EXPECT_TRUE(s.PremiumTanks[0]->IsPremium);
    EXPECT_EQ(s.PremiumTanks[0]->prefabUP, &up);
    EXPECT_EQ(s.PremiumTanks[1]->prefabUP, nullptr) << "a template not registered stays empty";
    // Premium kinds stay out of Prefabs, but their ordinary sets are kinds of their own and go in.
    // With 51 kinds, a list of 3 premium names leaves 48.
    EXPECT_EQ(s.Prefabs.size(), cat->kinds.size() - cat->premium.size());
    for (const PrefabTank& p : s.Prefabs) {
        EXPECT_NE(cat->FindOrdinaryKind(p.tank), nullptr) << p.tank;
    }
}

// Walks the contracts in list order, because level, lock state and reward all depend on the
// position. It then checks that Storage takes the ladder over.
TEST(CatalogueContentTest, ContractLadderRisesFromAnOpenFirstLevel) {
    auto cat = data_test::RealCatalogue();
    ASSERT_EQ(cat->contracts.size(), 30u);
    // Starting from 0 makes the first reward positive, and the strict comparison in the loop rules
    // out two contracts with equal pay.
    int32_t lastReward = 0;
    for (size_t i = 0; i < cat->contracts.size(); ++i) {
        const CatalogueContract& c = cat->contracts[i];
        SCOPED_TRACE("contract " + std::to_string(i));
        EXPECT_EQ(c.Level, static_cast<int32_t>(i) + 1);
        // Only the first contract is open in the data; the others have to start locked.
        EXPECT_EQ(c.unlocked, i == 0);
        EXPECT_GT(c.Reward, lastReward);
        lastReward = c.Reward;
        EXPECT_GE(c.enemies.size(), 3u);
        EXPECT_LE(c.enemies.size(), 6u);
        for (const CatalogueEnemy& e : c.enemies) EXPECT_NE(cat->FindKind(e.tank), nullptr) << e.tank;
    }
    // Looks up the tier of each enemy's tank by name, so every name of that contract has to exist
    // in the catalogue.
    auto meanTier = [&](size_t i) {
        double sum = 0;
        for (const auto& e : cat->contracts[i].enemies) sum += cat->FindKind(e.tank)->tier;
        return sum / static_cast<double>(cat->contracts[i].enemies.size());
    };
    // Exact comparison works here because the sums are small whole numbers. Tiers run from 1 to 4,
    // so a mean of exactly 1 means that all enemies are of tier 1, and a mean of 4 that all are of
    // tier 4.
    EXPECT_EQ(meanTier(0), 1.0);
    EXPECT_EQ(meanTier(29), 4.0);

    // The test registers no template with this engine, so the enemy tanks must come out with their
    // names and numbers even when there is nothing to spawn them from.
    Storage s;
    engine::Engine engine{testing_support::QuietOptions("catalogue")};
    s.LoadCatalogue(cat, engine.templates());
    ASSERT_EQ(s.SummerLevelStats.size(), 30u);
    // Index 4 is the contract of level 5, taken from inside the list so that a shift by one or a
    // mix-up of neighbours shows more easily than at the ends.
    EXPECT_EQ(s.SummerLevelStats[4].enemies.size(), cat->contracts[4].enemies.size());
    EXPECT_EQ(s.SummerLevelStats[4].enemies[0]->name, cat->contracts[4].enemies[0].tank);
}

// Tries each whole MaxPower from 50 to 250, not just a few samples, because a gap in the Power
// values may empty only a handful of neighbouring windows.
TEST(CatalogueContentTest, EverySiegeWindowHasCandidates) {
    auto cat = data_test::RealCatalogue();
    for (int maxPower = 50; maxPower <= 250; ++maxPower) {
        // The window is 100 wide and is cut off at zero: 50 gives 0..50, 115 gives 15..115 and 250
        // gives 150..250. Both ends belong to it.
        const int low = std::max(0, maxPower - 100);
        auto n = std::count_if(cat->siege.begin(), cat->siege.end(),
                               [&](const CatalogueSiegeEnemy& e) { return e.Power >= low && e.Power <= maxPower; });
        EXPECT_GE(n, 3) << "window " << low << ".." << maxPower;
    }
}

// Compares the perk lists with PerkTable in both directions, so a perk added to only one of the
// two fails.
TEST(CatalogueContentTest, PerkListsHoldExactlyTheFixedIdentifiers) {
    auto cat = data_test::RealCatalogue();
    std::set<std::string> active, passive;
    for (const Perk& p : cat->activePerks) active.insert(p.name);
    for (const Perk& p : cat->passivePerks) passive.insert(p.name);
    // The sizes are taken from the lists, not the sets, because a set swallows a name listed
    // twice.
    EXPECT_EQ(cat->activePerks.size(), 12u);
    EXPECT_EQ(cat->passivePerks.size(), 6u);
    std::set<std::string> fixedActive, fixedPassive;
    // An entry that isn't Active counts as passive, so a further kind in PerkTable would land in
    // fixedPassive and need its own branch here.
    for (const auto& e : PerkTable::entries) {
        (e.kind == PerkTable::Kind::Active ? fixedActive : fixedPassive).insert(std::string(e.name));
    }
    EXPECT_EQ(active, fixedActive);
    EXPECT_EQ(passive, fixedPassive);
    // The sets compare exactly, so the uneven capitals are part of these identifiers. Changing one
    // letter's case makes a different perk.
    EXPECT_TRUE(active.count("ignite_Shell") && active.count("Dodge") && passive.count("Better_hull_construction"));
}

// Checks the starting tanks by value and by their catalogue record, then compares the length of
// the three shop lists together with the number of ordinary kinds.
TEST(CatalogueContentTest, ShopListsEveryKindUnderItsNationWithTheStartingTanks) {
    auto cat = data_test::RealCatalogue();
    EXPECT_EQ(cat->shop.startingUSSR, "T-50");
    EXPECT_EQ(cat->shop.startingGERMANY, "Panzer III");
    EXPECT_EQ(cat->shop.startingUSA, "M24 Chaffe");
    // The first-run flow hands these out before any territory is held: they must never be tier-locked.
    for (const auto& [name, nation] :
         {std::pair{cat->shop.startingUSSR, "USSR"}, std::pair{cat->shop.startingGERMANY, "GERMANY"},
          std::pair{cat->shop.startingUSA, "USA"}}) {
        const TankKind* k = cat->FindKind(name);
        ASSERT_NE(k, nullptr) << name;
        EXPECT_EQ(k->tier, 1) << name;
        EXPECT_EQ(k->country, nation) << name;
        EXPECT_FALSE(k->premium) << name;
    }
    // An ordinary set is stored as a kind with premium false, so it is counted here next to the
    // kinds that never were premium.
    const auto ordinary =
        std::count_if(cat->kinds.begin(), cat->kinds.end(), [](const TankKind& k) { return !k.premium; });
    EXPECT_EQ(cat->shop.USSR.size() + cat->shop.GERMANY.size() + cat->shop.USA.size(), static_cast<size_t>(ordinary));
}

// The shop sells ordinary tanks: a premium kind on sale has an ordinary set of its own, which
// joins Prefabs, costs what tanks of its tier cost, is no stronger than the premium tank, and
// keeps the shop's bars where the other kinds put them.
TEST(CatalogueContentTest, EveryTankOnSaleIsAnOrdinaryKindWithItsOwnTemplatesInPrefabs) {
    auto cat = data_test::RealCatalogue();
    engine::Engine engine{testing_support::QuietOptions("catalogue")};
    // Registers the names of all kinds, so that a null pointer in a prefab further down can only
    // mean a failed lookup. A premium kind and its ordinary set share their model, so that name is
    // passed to Register twice.
    for (const TankKind& k : cat->kinds) {
        for (const std::string* name : {&k.prefabUP, &k.prefabDown, &k.model, &k.dead}) {
            engine.templates().Register(*name, [](engine::GameObject&) {});
        }
    }
    Storage s;
    s.LoadCatalogue(cat, engine.templates());
    // Follows each shop name through both routes, the catalogue record and the prefab in Storage,
    // and expects them to meet at the same templates.
    for (const auto* list : {&cat->shop.USSR, &cat->shop.GERMANY, &cat->shop.USA}) {
        for (const std::string& name : *list) {
            SCOPED_TRACE(name);
            const TankKind* kind = cat->FindOrdinaryKind(name);
            ASSERT_NE(kind, nullptr);
            EXPECT_FALSE(kind->premium);
            auto prefab = std::find_if(s.Prefabs.begin(), s.Prefabs.end(),
                                       [&](const PrefabTank& p) { return Names::SameIgnoringCase(p.tank, name); });
            // Has to stop the test on failure, as the lines after it dereference prefab. The same
            // goes for PUP on the next line.
            ASSERT_NE(prefab, s.Prefabs.end());
            ASSERT_NE(prefab->PUP, nullptr);
            EXPECT_EQ(prefab->PUP->name(), kind->prefabUP);
            // Goes back from the template to the kind. For a name shared by a premium tank and its
            // ordinary set, this proves that the prefab spawns the ordinary one.
            EXPECT_EQ(cat->FindKindByTemplate(prefab->PUP->name()), kind);
            EXPECT_EQ(prefab->PDN->name(), kind->prefabDown);
            EXPECT_NE(prefab->PM, nullptr);
            EXPECT_NE(prefab->PD, nullptr);
        }
    }

    // Two sets of bounds: all includes the ordinary sets of premium tanks, without leaves them
    // out. They are compared at the end of the loop.
    StatBounds all, without;
    // Widens b to take in the stats of k. With first set, the values of k replace whatever b held,
    // so the starting contents of StatBounds play no part. The member pointers in StatTable tie
    // each stat to its own minimum and maximum, so a stat added to that table is covered here too.
    auto bounds = [](StatBounds& b, const TankKind& k, bool first) {
        StatTable::ForEach([&](const auto& stat) {
            const auto v = k.stats.*stat.spelled;
            if (first || v < b.*stat.boundMin) b.*stat.boundMin = v;
            if (first || v > b.*stat.boundMax) b.*stat.boundMax = v;
        });
    };
    // Each set of bounds needs its own flag, since an ordinary set may be the first kind to reach
    // all while without is still waiting for its first. std::exchange hands out the old value and
    // clears the flag in one go, so it is true for one call only.
    bool firstAll = true, firstWithout = true;
    int sets = 0;
    for (size_t i = 0; i < cat->kinds.size(); ++i) {
        const TankKind& k = cat->kinds[i];
        if (k.premium) continue;
        bounds(all, k, std::exchange(firstAll, false));
        if (!k.ordinarySet) {
            bounds(without, k, std::exchange(firstWithout, false));
            continue;
        }
        ++sets;
        SCOPED_TRACE(k.name);
        // An ordinary set stands right behind its premium kind in kinds, so the partner is found
        // at i - 1. At i = 0 that index would wrap around, which is why the test stops here.
        // Sorting kinds would break this pairing.
        ASSERT_GT(i, 0u);
        const TankKind& premium = cat->kinds[i - 1];
        EXPECT_TRUE(premium.premium);
        EXPECT_EQ(premium.name, k.name);
        EXPECT_EQ(premium.model, k.model) << "the same tank to look at";
        EXPECT_NE(premium.prefabUP, k.prefabUP);
        EXPECT_LE(k.stats.MaxHP, premium.stats.MaxHP);
        EXPECT_LE(k.stats.Damage, premium.stats.Damage);
        EXPECT_LE(k.stats.Precision, premium.stats.Precision);
        EXPECT_LE(k.stats.Armor, premium.stats.Armor);
        EXPECT_LE(k.stats.Penetration, premium.stats.Penetration);
        // The comparison turns round for ReloadTime, where the smaller number is the stronger one.
        EXPECT_GE(k.stats.ReloadTime, premium.stats.ReloadTime);
        // Finds the price range of the tier from kinds that are neither premium nor ordinary sets,
        // so that the sets are not measured against themselves. If a tier had no such kind, low
        // would stay at INT32_MAX and the price check would fail.
        int32_t low = INT32_MAX, high = 0;
        for (const TankKind& peer : cat->kinds) {
            if (peer.premium || peer.ordinarySet || peer.tier != k.tier) continue;
            low = std::min(low, peer.Price);
            high = std::max(high, peer.Price);
        }
        EXPECT_GE(k.Price, low) << "priced like the ordinary tanks of its tier";
        EXPECT_LE(k.Price, high) << "priced like the ordinary tanks of its tier";
        EXPECT_LT(k.Price, premium.Price);
    }
    EXPECT_EQ(sets, 3);
    // The ordinary sets may not push any bound outwards. If one had less Armor than all other
    // ordinary kinds, the minimum in all would drop below the one in without.
    StatTable::ForEach([&](const auto& stat) {
        EXPECT_EQ(all.*stat.boundMin, without.*stat.boundMin) << stat.key;
        EXPECT_EQ(all.*stat.boundMax, without.*stat.boundMax) << stat.key;
    });

    // Builds a tank from the ordinary record while Storage holds the premium one of the same name.
    // The two prices, 17800 and 27700, show that neither took its numbers from the other.
    const auto bought = Catalogue::MakeTank(*cat->FindOrdinaryKind("t-34-85"), engine.templates());
    EXPECT_FALSE(bought->IsPremium);
    EXPECT_EQ(bought->Price, 17800);
    EXPECT_TRUE(s.PremiumTanks[0]->IsPremium) << "the first run's t-34-85 stays premium";
    EXPECT_EQ(s.PremiumTanks[0]->Price, 27700);
}

// Parse takes the spelling letter by letter: "Dodge" is an active perk, while "dodge" is worth as
// little as "none". The sale value is a figure of its own and no fixed share of the price, as 2000
// and 1500 against twice 35000 show.
TEST(PerkTableTest, PricesAndSaleValuesByExactIdentifier) {
    struct Case {
        const char* id;
        int32_t buy;
        int32_t sale;
    };
    for (const Case& c : {Case{"better_armor", 2000, 1500}, Case{"metal_courtain", 35000, 35000},
                          Case{"faster_reload", 1500, 1500}, Case{"none", 0, 0}, Case{"dodge", 0, 0}, Case{"", 0, 0}}) {
        EXPECT_EQ(PerkTable::BuyPrice(PerkTable::Parse(c.id)), c.buy) << c.id;
        EXPECT_EQ(PerkTable::SaleValue(PerkTable::Parse(c.id)), c.sale) << c.id;
    }
    EXPECT_TRUE(PerkTable::IsActive(PerkTable::Parse("Dodge")));
    EXPECT_FALSE(PerkTable::IsPassive(PerkTable::Parse("Dodge")));
    EXPECT_TRUE(PerkTable::IsPassive(PerkTable::Parse("Better_hull_construction")));
}

// --- Broken files: each names the file, the entry and the field.

class BrokenCatalogueTest : public ::testing::Test {
protected:
    // A fresh copy of the real files for the next case.
    void Fresh() {
        // Removes the copy of the case before, so a loop over many cases leaves no directories
        // behind. On the first call dir is still empty and nothing happens; the last copy goes
        // when GoogleTest calls TearDown after the test.
        TearDown();
        dir = testing_support::FreshDataDir("catalogue");
        // Copies only the files directly in the catalogue directory and does not go into
        // subdirectories.
        for (const auto& entry : std::filesystem::directory_iterator(data_test::CatalogueDir())) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        }
    }
    void TearDown() override {
        // A test that never called Fresh has no directory to remove.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // Changes a parsed copy of the real file and writes it over the one in dir. It starts from the
    // real file each time, so a second Edit of the same file drops the changes of the first; put
    // all changes to one file into one callback. The parsed files are kept in a static map, shared
    // by the tests of this fixture, and edit gets a copy so that the map stays as it was read.
    void Edit(const std::string& file, const std::function<void(json&)>& edit) {
        static std::map<std::string, json> originals;
        if (!originals.count(file)) originals[file] = json::parse(std::ifstream(data_test::CatalogueDir() / file));
        json doc = originals[file];
        edit(doc);
        Write(file, doc.dump());
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before LoadError reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

    // Returns a text in both outcomes, so a case compares one string. When the load succeeds, the
    // placeholder matches no expected message and the case fails with a readable difference. Other
    // exception types pass through and fail the test.
    std::string LoadError() {
        try {
            Catalogue::Load(dir);
        } catch (const CatalogueError& e) {
            return e.what();
        }
        return "(loaded without error)";
    }

    // Returns a reference into doc, so assigning to the result edits the document itself. The name
    // must be spelled as in tanks.json, capitals included. A wrong name throws, so a renamed tank
    // can't turn a case into an edit of nothing. Being static, it can be called from the
    // captureless lambdas in the case table.
    static json& Kind(json& doc, const std::string& name) {
        for (json& k : doc["tanks"]) {
            if (k["name"] == name) return k;
        }
        throw std::runtime_error("no kind " + name);
    }

    // Scratch copy of the catalogue for the current case; empty until Fresh has run.
    std::filesystem::path dir;
};

// One damaged file: the edit to make in it and the full text that loading must then report.
struct BrokenCase {
    const char* file;
    std::function<void(json&)> edit;
    const char* message;
};

TEST_F(BrokenCatalogueTest, EditedFilesReportFileEntryAndField) {
    // Each case breaks one rule in files that are otherwise valid, so the expected message doesn't
    // depend on which check runs first. Entries are named by their name where they have one, and
    // by their index from 0 where they don't. The names, indexes and limits come from the real
    // data files, so a change there may need a new text here.
    const BrokenCase cases[] = {
        {"tanks.json", [](json& d) { Kind(d, "Tiger")["Armor"] = 900; },
         "tanks.json: entry \"Tiger\" field \"Armor\": expected an integer from 1 to 500"},
        {"tanks.json", [](json& d) { Kind(d, "Tiger")["Armor"] = "thick"; },
         "tanks.json: entry \"Tiger\" field \"Armor\": expected an integer from 1 to 500"},
        {"tanks.json", [](json& d) { Kind(d, "KV-1")["MaxHP"] = 500.5; },
         "tanks.json: entry \"KV-1\" field \"MaxHP\": expected an integer from 100 to 5000"},
        {"tanks.json", [](json& d) { Kind(d, "KV-1")["MaxHP"] = 1e20; },
         "tanks.json: entry \"KV-1\" field \"MaxHP\": expected an integer from 100 to 5000"},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["ReloadTime"] = 0.2; },
         "tanks.json: entry \"T-50\" field \"ReloadTime\": expected a number from 0.5 to 30"},
        {"tanks.json", [](json& d) { Kind(d, "KV-1").erase("Damage"); },
         "tanks.json: entry \"KV-1\" field \"Damage\": missing"},
        {"tanks.json", [](json& d) { Kind(d, "KV-1")["Armour"] = 50; },
         "tanks.json: entry \"KV-1\" field \"Armour\": unknown field"},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["country"] = "UK"; },
         "tanks.json: entry \"T-50\" field \"country\": expected one of \"USA\", \"USSR\", \"GERMANY\""},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["tier"] = 5; },
         "tanks.json: entry \"T-50\" field \"tier\": expected an integer from 1 to 4"},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["perk1"] = "Focus"; },
         "tanks.json: entry \"T-50\" field \"perk1\": expected an active perk identifier or \"none\""},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["passiveperk"] = "focus"; },
         "tanks.json: entry \"T-50\" field \"passiveperk\": expected a passive perk identifier or \"none\""},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["perk1"] = "focus", Kind(d, "T-50")["perk2"] = "focus"; },
         "tanks.json: entry \"T-50\" field \"perk2\": the same perk as perk1"},
        {"tanks.json",
         [](json& d) {
             // Four values that would each be accepted, so only the length of the list is wrong.
             Kind(d, "T-50")["h_upgrade_cost"] = json::array({0, 1, 2, 3});
         },
         "tanks.json: entry \"T-50\" field \"h_upgrade_cost\": expected a list of 5 integers from 0 to 1000000"},
        {"tanks.json", [](json& d) { Kind(d, "T-50")["hull"] = ""; },
         "tanks.json: entry \"T-50\" field \"hull\": expected a non-empty text"},
        {"tanks.json", [](json& d) { Kind(d, "T-34-57")["name"] = "t-50"; },
         "tanks.json: entry \"t-50\" field \"name\": already used by an earlier entry"},
        {"tanks.json", [](json& d) { d["tanks"][3].erase("name"); }, "tanks.json: entry 3 field \"name\": missing"},
        {"tanks.json", [](json& d) { d["tanks"][5] = 7; }, "tanks.json: entry 5: expected an object"},
        {"tanks.json", [](json& d) { d["tanks"] = json::array(); },
         "tanks.json: field \"tanks\": expected a list of 1 to 100 entries"},
        {"tanks.json", [](json& d) { Kind(d, "m4a3e8")["ordinary"].erase("Price"); },
         "tanks.json: entry \"m4a3e8\" field \"ordinary.Price\": missing"},
        {"tanks.json", [](json& d) { Kind(d, "m4a3e8")["ordinary"]["hull"] = "hull_m6"; },
         "tanks.json: entry \"m4a3e8\" field \"ordinary.hull\": unknown field"},
        {"tanks.json", [](json& d) { Kind(d, "Tiger")["ordinary"]["prefabUP"] = "tiger_up"; },
         "tanks.json: entry \"Tiger\" field \"ordinary.prefabUP\": \"tiger_up\" is already a battle template of "
         "\"Tiger\""},
        {"tanks.json", [](json& d) { Kind(d, "KV-1")["prefabDown"] = "t-50_down"; },
         "tanks.json: entry \"KV-1\" field \"prefabDown\": \"t-50_down\" is already a battle template of \"T-50\""},
        {"tanks.json",
         [](json& d) {
             // Borrows a complete ordinary set, then gives it template names of its own. With
             // Tiger's names it would also repeat battle templates, and that error could be
             // reported in place of the one meant here.
             Kind(d, "KV-1")["ordinary"] = Kind(d, "Tiger")["ordinary"];
             Kind(d, "KV-1")["ordinary"]["prefabUP"] = "kv-1_ordinary_up";
             Kind(d, "KV-1")["ordinary"]["prefabDown"] = "kv-1_ordinary_down";
         },
         "tanks.json: entry \"KV-1\" field \"ordinary\": only a premium kind (one premium.json lists) has an "
         "ordinary set"},
        {"tanks.json", [](json& d) { Kind(d, "t-34-85").erase("ordinary"); },
         "shop.json: field \"USSR[5]\": \"t-34-85\" is a premium tank with no ordinary set in tanks.json to sell"},
        {"premium.json", [](json& d) { std::swap(d["premium"][0], d["premium"][2]); },
         "premium.json: field \"premium[0]\": expected \"t-34-85\""},
        {"premium.json", [](json& d) { d["premium"].push_back("Maus"); },
         "premium.json: field \"premium[3]\": no tank in tanks.json is named \"Maus\""},
        {"premium.json", [](json& d) { d["premium"].push_back("m4a3e8"); },
         "premium.json: field \"premium[3]\": \"m4a3e8\" is already listed"},
        {"contracts.json", [](json& d) { d["contracts"][4]["Level"] = 4; },
         "contracts.json: entry 4 field \"Level\": expected 5, the entry's position in the list + 1"},
        {"contracts.json", [](json& d) { d["contracts"].erase(29); },
         "contracts.json: field \"contracts\": expected a list of 30 entries"},
        {"contracts.json", [](json& d) { d["contracts"][0]["unlocked"] = false; },
         "contracts.json: entry 0 field \"unlocked\": expected true, the first contract is always open"},
        {"contracts.json", [](json& d) { d["contracts"][1]["unlocked"] = "yes"; },
         "contracts.json: entry 1 field \"unlocked\": expected true or false"},
        {"contracts.json", [](json& d) { d["contracts"][2]["enemies"][1]["tank"] = "Tigr"; },
         "contracts.json: entry 2 field \"enemies[1].tank\": no tank in tanks.json is named \"Tigr\""},
        {"contracts.json", [](json& d) { d["contracts"][2]["enemies"][0]["perk1"] = "nitro"; },
         "contracts.json: entry 2 field \"enemies[0].perk1\": expected an active perk identifier or \"none\""},
        {"contracts.json",
         [](json& d) {
             // The one enemy names a real tank, so the number of entries is what fails.
             d["contracts"][2]["enemies"] = json::array({{{"tank", "T-50"}}});
         },
         "contracts.json: entry 2 field \"enemies\": expected a list of 3 to 6 entries"},
        {"contracts.json", [](json& d) { d["contracts"][2]["enemies"][2] = "T-50"; },
         "contracts.json: entry 2 field \"enemies[2]\": expected an object"},
        {"contracts.json", [](json& d) { d["region"] = "winter"; },
         "contracts.json: field \"region\": expected \"summer\""},
        {"siege.json", [](json& d) { d["siege"][0]["Power"] = 300; },
         "siege.json: entry 0 field \"Power\": expected an integer from 0 to 250"},
        {"siege.json", [](json& d) { d["siege"][1]["tank"] = "Maus"; },
         "siege.json: entry 1 field \"tank\": no tank in tanks.json is named \"Maus\""},
        {"siege.json",
         [](json& d) {
             // Power 10 still lies in the window 10..110 but not in 15..115, and 245 lies above
             // both. That leaves the window at MaxPower 115 without an enemy, although each entry
             // is valid by itself.
             d["siege"] = json::parse(R"([{"tank": "T-50", "Power": 10}, {"tank": "IS-3", "Power": 245}])");
         },
         "siege.json: no enemy has a Power from 15 to 115 (the window at MaxPower 115)"},
        {"perks.json",
         [](json& d) {
             // Searches by name, so the case survives a new order of the list. 20000 is a sensible
             // number, but prices must match the fixed ones exactly.
             for (json& p : d["active"]) {
                 if (p["name"] == "focus") p["price"] = 20000;
             }
         },
         "perks.json: entry \"focus\" field \"price\": expected 25000"},
        {"perks.json",
         [](json& d) {
             // 2000 is what better_armor costs to buy, so this is the mistake of entering the
             // price as the sale value.
             for (json& p : d["passive"]) {
                 if (p["name"] == "better_armor") p["saleValue"] = 2000;
             }
         },
         "perks.json: entry \"better_armor\" field \"saleValue\": expected 1500"},
        {"perks.json",
         [](json& d) {
             // Takes the perk out wherever it stands. The entries that remain are all valid, so
             // the loader has to notice what is absent.
             auto& a = d["active"];
             a.erase(std::remove_if(a.begin(), a.end(), [](const json& p) { return p["name"] == "smoke"; }), a.end());
         },
         "perks.json: field \"active\": \"smoke\" is missing"},
        {"perks.json", [](json& d) { d["active"][0]["name"] = "better_aim"; },
         "perks.json: entry \"better_aim\" field \"name\": expected an active perk identifier"},
        {"perks.json", [](json& d) { d["active"][1]["name"] = d["active"][0]["name"]; },
         "perks.json: entry \"field_repair\" field \"name\": already listed"},
        {"shop.json", [](json& d) { d["USA"][1] = "T-50"; }, "shop.json: field \"USA[1]\": \"T-50\" is a USSR tank"},
        {"shop.json", [](json& d) { d["starting"]["USSR"] = "KV-9"; },
         "shop.json: field \"starting.USSR\": \"KV-9\" is not in the USSR list"},
        {"shop.json", [](json& d) { d["starting"].erase("USA"); }, "shop.json: field \"starting.USA\": missing"},
        {"tutorial.json", [](json& d) { d["enemies"][1]["tank"] = "Maus"; },
         "tutorial.json: entry \"Maus\" field \"tank\": no tank in tanks.json is named \"Maus\""},
        {"tutorial.json", [](json& d) { d["help"][0]["perk1"] = "nitro"; },
         "tutorial.json: entry \"IS-3\" field \"perk1\": expected an active perk identifier or \"none\""},
        {"tutorial.json", [](json& d) { d["enemies"][0]["perk1"] = "smoke", d["enemies"][0]["perk2"] = "smoke"; },
         "tutorial.json: entry \"SU-85\" field \"perk2\": the same perk as perk1"},
        {"tutorial.json", [](json& d) { d["help"] = json::array(); },
         "tutorial.json: field \"help\": expected a list of 1 to 12 entries"},
        {"tutorial.json", [](json& d) { d["enemies"][2].erase("tank"); },
         "tutorial.json: entry 2 field \"tank\": missing"},
        {"tutorial.json", [](json& d) { d.erase("enemies"); }, "tutorial.json: field \"enemies\": missing"},
        {"conquest.json", [](json& d) { d["territories"][0]["owner"] = "YOU"; },
         "conquest.json: entry \"Prairie Gate\" field \"owner\": expected one of \"USA\", \"USSR\", \"GERMANY\""},
        {"conquest.json", [](json& d) { d["territories"][1]["tname"] = d["territories"][0]["tname"]; },
         "conquest.json: entry \"Prairie Gate\" field \"tname\": already used by an earlier entry"},
        {"conquest.json", [](json& d) { d["territories"].erase(8); },
         "conquest.json: field \"territories\": expected a list of 9 entries"},
        {"conquest.json", [](json& d) { d["territories"][8]["tier"] = 3; },
         "conquest.json: field \"territories\": no USSR territory of tier 4, so its tanks of that tier could never be "
         "unlocked"},
        {"conquest.json", [](json& d) { d["territories"][2]["f1"].erase("y"); },
         "conquest.json: entry \"Birch Steppe\" field \"f1.y\": missing"},
        {"conquest.json", [](json& d) { d["territories"][3]["health"] = 0; },
         "conquest.json: entry \"Copper Valley\" field \"health\": expected an integer from 1 to 100"},
        {"conquest.json", [](json& d) { d["territories"][4]["power"] = -1; },
         "conquest.json: entry \"Rhine Crossing\" field \"power\": expected an integer from 0 to 10000000"},
        {"conquest.json", [](json& d) { d["map"]["width"] = 0; },
         "conquest.json: field \"map.width\": expected a number from 1 to 20000"},
    };
    // Starts from a new copy each time, or the file damaged by the case before would still be
    // there and could be reported first. The check doesn't stop the test, so one wrong message
    // doesn't hide the rest.
    for (const auto& c : cases) {
        Fresh();
        SCOPED_TRACE(c.message);
        Edit(c.file, c.edit);
        EXPECT_EQ(LoadError(), c.message);
    }
}

// Covers files that fail before any entry can be looked at: broken syntax, a wrong type at the
// top, and no file at all.
TEST_F(BrokenCatalogueTest, UnreadableFilesReportTheFile) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is removed
        const char* message;
    };
    const Case cases[] = {
        {"tanks.json", "{\"tanks\": [}", "tanks.json: not valid JSON (line 1, column 12)"},
        {"contracts.json", "{\n  \"region\": \"summer\",\n  \"contracts\": [1,,]\n}",
         "contracts.json: not valid JSON (line 3, column 19)"},
        {"perks.json", "[]", "perks.json: expected an object at the top"},
        {"siege.json", nullptr, "siege.json: cannot read the file"},
        {"tutorial.json", nullptr, "tutorial.json: cannot read the file"},
        {"conquest.json", nullptr, "conquest.json: cannot read the file"},
    };
    for (const auto& c : cases) {
        Fresh();
        SCOPED_TRACE(c.message);
        if (c.text) {
            Write(c.file, c.text);
        } else {
            std::filesystem::remove(dir / c.file);
        }
        EXPECT_EQ(LoadError(), c.message);
    }
}

// Taken silently before (the last of two keys won) or ended the game with the parser's own
// words and no file name; now each names the file, the entry and the field.
TEST_F(BrokenCatalogueTest, KeysGivenTwiceAndNumbersOutOfRangeAreRefusedWhereTheyStand) {
    // The texts are strings here, unlike in the test above, because the deeply nested case is put
    // together at run time.
    struct Case {
        const char* file;
        std::string text;
        std::string message;
    };
    // Builds the long field path of the nesting case. The top object is level 1, the siege list
    // level 2 and entry 0 level 3, so 62 further steps of [0] arrive at level 65, the first one
    // beyond 64. The 70 brackets in the text go past that point.
    auto Repeated = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // The column of a number out of range is that of its last character: in the first text 1e400
    // fills columns 39 to 43. In the second, the name comes after the bad number and isn't known
    // yet when it is met, so the message falls back to the index, entry 1.
    const Case cases[] = {
        {"tanks.json", R"({"tanks": [{"name": "T-50", "Damage": 1e400}]})",
         "tanks.json: entry \"T-50\" field \"Damage\": the number 1e400 is out of range (line 1, column 43)"},
        {"tanks.json", R"({"tanks": [{"name": "T-50"}, {"MaxHP": -1e999, "name": "KV-1"}]})",
         "tanks.json: entry 1 field \"MaxHP\": the number -1e999 is out of range (line 1, column 45)"},
        {"tanks.json", R"({"tanks": [], "tanks": []})", "tanks.json: field \"tanks\": given twice"},
        {"tanks.json", R"({"tanks": [{"name": "T-50", "Damage": 40, "Damage": 4000}]})",
         "tanks.json: entry \"T-50\" field \"Damage\": given twice"},
        {"contracts.json",
         R"({"region": "summer", "contracts": [{"Level": 1, "enemies": [{"tank": "T-50", "tank": "IS-3"}]}]})",
         "contracts.json: entry 0 field \"enemies[0].tank\": given twice"},
        {"shop.json", R"({"starting": {"USSR": "T-50", "USSR": "KV-1"}})",
         "shop.json: field \"starting.USSR\": given twice"},
        {"premium.json", R"({"premium": ["t-34-85", 1e999]})",
         "premium.json: field \"premium[1]\": the number 1e999 is out of range (line 1, column 29)"},
        {"siege.json", "{\"siege\": [" + std::string(70, '[') + std::string(70, ']') + "]}",
         "siege.json: entry 0 field \"" + Repeated("[0]", 62) + "\": nested deeper than 64 levels"},
        // A name from the file cannot break the message into a forged second line.
        {"tanks.json", "{\"tanks\": [{\"name\": \"T-50\\n[error] forged\", \"name\": \"x\"}]}",
         "tanks.json: entry \"T-50\\n[error] forged\" field \"name\": given twice"},
    };
    for (const auto& c : cases) {
        Fresh();
        SCOPED_TRACE(c.message);
        // These texts must be written as they are. Edit goes through a json value, which can't
        // hold the same key twice, and its parser refuses a number such as 1e400.
        Write(c.file, c.text);
        EXPECT_EQ(LoadError(), c.message);
    }
}

// An edited file that is still good: each stat and each cost list arrives in its own field.
TEST_F(BrokenCatalogueTest, EditedStatsAndCostsLandUnderTheirOwnNames) {
    Fresh();
    Edit("tanks.json", [](json& d) {
        // The stats all get different values, so two fields swapped on the way in can't cancel
        // out. 5.25 has an exact binary form, which allows the plain comparison with 5.25f below.
        json& k = Kind(d, "T-50");
        k["MaxHP"] = 1001, k["Damage"] = 102, k["Precision"] = 13, k["Armor"] = 104, k["ReloadTime"] = 5.25,
        k["Penetration"] = 106;
        // Gives each list its own number, from 1 for h_upgrade_cost to 6 for aim_upgrade_cost, so
        // a list that lands in the wrong field shows where it came from. The equal steps also show
        // that the loader accepts a list that doesn't rise.
        int n = 1;
        for (const char* key : {"h_upgrade_cost", "d_upgrade_cost", "p_upgrade_cost", "a_upgrade_cost",
                                "r_upgrade_cost", "aim_upgrade_cost"}) {
            k[key] = json::array({0, n, n, n, n});
            ++n;
        }
    });
    // Loads directly instead of through LoadError, as the result is needed here; an exception
    // would fail the test. k points into cat, so cat has to outlive the checks.
    const Catalogue cat = Catalogue::Load(dir);
    const TankKind* k = cat.FindKind("T-50");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->stats.MaxHP, 1001);
    EXPECT_EQ(k->stats.Damage, 102);
    EXPECT_EQ(k->stats.Precision, 13);
    EXPECT_EQ(k->stats.Armor, 104);
    EXPECT_EQ(k->stats.ReloadTime, 5.25f);
    EXPECT_EQ(k->stats.Penetration, 106);
    EXPECT_EQ(k->h_upgrade_cost, (std::vector<int32_t>{0, 1, 1, 1, 1}));
    EXPECT_EQ(k->d_upgrade_cost, (std::vector<int32_t>{0, 2, 2, 2, 2}));
    EXPECT_EQ(k->p_upgrade_cost, (std::vector<int32_t>{0, 3, 3, 3, 3}));
    EXPECT_EQ(k->a_upgrade_cost, (std::vector<int32_t>{0, 4, 4, 4, 4}));
    EXPECT_EQ(k->r_upgrade_cost, (std::vector<int32_t>{0, 5, 5, 5, 5}));
    EXPECT_EQ(k->aim_upgrade_cost, (std::vector<int32_t>{0, 6, 6, 6, 6}));
}

}  // namespace
