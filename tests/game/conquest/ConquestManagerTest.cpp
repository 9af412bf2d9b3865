/*
 * Checks how the conquest map keeps its nine territories, which tier flags the held ones raise,
 * and how the computer nations strike back. Power, health, tier and owner travel by two routes:
 * numbered preference keys, written by SaveConquest and read by LoadCQInfos, and a slash-separated
 * text per territory that also goes into the cloud save. Both readers hold the numbers to the same
 * bounds, and reading a text ends with a save of the whole map. The computer's turn runs in
 * PlayerATTACKED, which takes its random draws in a fixed order, so tests that need an exact
 * outcome script them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConquestWorld.h"
#include "data/CloudText.h"
#include "data/TextFields.h"

namespace {

using conquest_test::ConquestWorld;

// Joins a stem and a territory's place in the list, so that healtht and 4 give healtht4.
std::string Key(const char* name, size_t i) {
    return name + std::to_string(i);
}

// GoogleTest builds a new fixture for each test, so changes to the map or its preferences do not
// carry over.
class ConquestManagerTest : public ::testing::Test {
protected:
    ConquestWorld w;
    // Must stay below w: members are initialised in the order they are declared, and this
    // reference is taken from w's engine.
    engine::Prefs& prefs = w.engine.prefs();
};

// Three nations at three tiers make nine combinations for nine territories, so finding each one
// once accounts for the whole map. Tests below rely on this when they look a territory up by
// nation and tier.
TEST_F(ConquestManagerTest, TheAuthoredMapHasEveryNationAtTiersTwoToFourHeldByItself) {
    ASSERT_EQ(w.t.size(), 9u);
    for (const char* nation : {"USA", "USSR", "GERMANY"}) {
        for (int32_t tier = 2; tier <= 4; ++tier) {
            int found = 0;
            for (const TerritorryScript* territory : w.t) {
                if (territory->motherowner == nation && territory->tier == tier) {
                    ++found;
                    EXPECT_EQ(territory->owner, nation) << territory->tname;
                    EXPECT_EQ(territory->health, 100) << territory->tname;
                    EXPECT_EQ(territory->power, territory->maxpower) << territory->tname;
                }
            }
            EXPECT_EQ(found, 1) << nation << " tier " << tier;
        }
    }
}

TEST_F(ConquestManagerTest, AFreshMapKeepsTheSceneValuesAndItsFirstSaveWritesAll36Keys) {
    w.map->LoadCQ();
    for (size_t i = 0; i < 9; ++i) {
        const CatalogueTerritory& authored = w.cat->territories[i];
        EXPECT_EQ(w.t[i]->power, authored.power) << i;
        // Loading with nothing stored must not write defaults either, so all four keys are still
        // absent for each territory.
        for (const char* key : {"power", "healtht", "Ttier", "owner"}) EXPECT_FALSE(prefs.HasKey(Key(key, i))) << i;
    }
    w.map->SaveConquest();
    for (size_t i = 0; i < 9; ++i) {
        // The fallbacks -1 and "?" are values that no territory on this map holds, so a key that
        // was not written cannot pass as a match.
        EXPECT_EQ(prefs.GetInt(Key("power", i), -1), w.t[i]->power) << i;
        EXPECT_EQ(prefs.GetInt(Key("healtht", i), -1), w.t[i]->health) << i;
        EXPECT_EQ(prefs.GetInt(Key("Ttier", i), -1), w.t[i]->tier) << i;
        EXPECT_EQ(prefs.GetString(Key("owner", i), "?"), w.t[i]->owner) << i;
    }
    // The places run from 0 to 8, so a tenth key would mean that the save ran past the list.
    EXPECT_FALSE(prefs.HasKey("power9"));
    EXPECT_FALSE(prefs.HasKey("health0")) << "health is kept under the spelling with the t";
}

TEST_F(ConquestManagerTest, ASavedMapLoadsBack) {
    // Health 0 here and power 0 on territory 8 are deliberate: a reader that took zero for a
    // missing key would leave the 2 and the 1 written over them below.
    w.Set(3, 123, 0, "YOU").tier = 4;
    w.Set(8, 0, 100);
    w.map->SaveConquest();
    // Replaces all four values everywhere, so that whatever matches after the load must have come
    // from the preferences.
    for (TerritorryScript* territory : w.t) {
        territory->power = 1;
        territory->health = 2;
        territory->tier = 3;
        territory->owner = "USSR";
    }
    w.map->LoadCQInfos();
    EXPECT_EQ(w.t[3]->power, 123);
    EXPECT_EQ(w.t[3]->health, 0);
    EXPECT_EQ(w.t[3]->tier, 4);
    EXPECT_EQ(w.t[3]->owner, "YOU");
    EXPECT_EQ(w.t[8]->power, 0);
    EXPECT_EQ(w.t[0]->owner, w.cat->territories[0].owner);
}

// With only one key stored, everything else stays as the scene has it.
TEST(ConquestLoadTest, AMissingKeyKeepsTheCurrentValue) {
    ConquestWorld w;
    w.engine.prefs().SetInt("healtht5", 42);
    w.map->LoadCQ();
    EXPECT_EQ(w.t[5]->health, 42);
    EXPECT_EQ(w.t[5]->power, w.cat->territories[5].power);
    EXPECT_EQ(w.t[5]->owner, w.cat->territories[5].owner);
    EXPECT_EQ(w.t[4]->health, w.cat->territories[4].health);
}

// One stored number and what loading has to turn it into. For a sound value, stored and repaired
// are the same.
struct RepairCase {
    const char* key;  // power, healtht or Ttier
    size_t territory;
    int32_t stored;
    int32_t repaired;
    // The warning naming the key; empty when the value is sound and kept.
    std::string warning;
};

// A map saved by an attack left unsettled (health -15 under the old owner), or spoilt by hand:
// each number comes back within its bounds, with a warning naming the key, the rest as stored.
TEST_F(ConquestManagerTest, SavedTerritoryValuesOutsideTheirBoundsAreRepairedNamingTheKey) {
    std::vector<std::string> warnings;
    auto listener = w.engine.log().Subscribe([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Warning) warnings.push_back(e.text);
    });
    // Each case lies outside a bound or exactly on one. The smallest 32-bit number is written as
    // -2147483647 - 1, because 2147483648 does not fit an int before the minus sign is applied.
    const std::vector<RepairCase> cases{
        {"healtht", 0, -15, 0, "Saved value healtht0 was -15, outside 0 to 100; set to 0"},
        {"healtht", 4, 130, 100, "Saved value healtht4 was 130, outside 0 to 100; set to 100"},
        {"healtht", 5, 0, 0, ""},
        {"healtht", 5, 100, 100, ""},
        {"Ttier", 2, 0, 1, "Saved value Ttier2 was 0, outside 1 to 4; set to 1"},
        {"Ttier", 7, 9, 4, "Saved value Ttier7 was 9, outside 1 to 4; set to 4"},
        {"Ttier", 7, -2147483647 - 1, 1, "Saved value Ttier7 was -2147483648, outside 1 to 4; set to 1"},
        {"Ttier", 6, 4, 4, ""},
        {"power", 3, -500, 0, "Saved value power3 was -500, outside 0 to 2147483647; set to 0"},
        {"power", 3, 0, 0, ""},
        {"power", 8, 2147483647, 2147483647, ""},
    };
    // The fields, the keys and the before values share one order, so index f has to mean the same
    // thing in all three.
    int32_t TerritorryScript::*const fields[] = {&TerritorryScript::power, &TerritorryScript::health,
                                                 &TerritorryScript::tier};
    const char* const keys[] = {"power", "healtht", "Ttier"};
    for (const RepairCase& c : cases) {
        const std::string key = Key(c.key, c.territory);
        SCOPED_TRACE(key + " = " + std::to_string(c.stored));
        // Saving first gives all keys sound values, so the one overwritten next is the only cause
        // of a warning.
        w.map->SaveConquest();
        prefs.SetInt(key, c.stored);
        TerritorryScript& territory = *w.t[c.territory];
        const int32_t before[] = {territory.power, territory.health, territory.tier};
        const std::string owner = territory.owner;
        warnings.clear();
        w.map->LoadCQInfos();
        for (size_t f = 0; f < 3; ++f) {
            // Only the field under test may change: for healtht4 stored as 130, health is expected
            // at 100 while power and tier keep their earlier values.
            const int32_t wanted = std::string(keys[f]) == c.key ? c.repaired : before[f];
            EXPECT_EQ(territory.*fields[f], wanted) << keys[f];
        }
        EXPECT_EQ(territory.owner, owner);
        if (c.warning.empty()) {
            // The message is built only when the check fails, and then the list has at least one
            // entry for front() to return.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        }
        // The next save writes the repaired value back.
        w.map->SaveConquest();
        EXPECT_EQ(prefs.GetInt(key), c.repaired);
        // Puts the territory back as it was, because several cases use the same one and the next
        // must not begin with a repaired number.
        for (size_t f = 0; f < 3; ++f) territory.*fields[f] = before[f];
    }

    // The cloud copy of such a map is repaired the same way, each value named once.
    warnings.clear();
    // The fields are power, health, tier, owner and place. Here -7 becomes 0, -20 becomes 0 and 9
    // becomes 4, and the warnings come in that same order.
    w.map->DeserialzieTerritory("-7/-20/9/GERMANY/6");
    EXPECT_EQ(w.map->SerializeTerritory(6), "0/0/4/GERMANY/6");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Cloud save value power6 was -7, outside 0 to 2147483647; set to 0",
                            "Cloud save value healtht6 was -20, outside 0 to 100; set to 0",
                            "Cloud save value Ttier6 was 9, outside 1 to 4; set to 4",
                        }));
    EXPECT_EQ(prefs.GetInt("healtht6"), 0) << "and saved repaired";
}

TEST_F(ConquestManagerTest, ATerritoryTextReadsBothWaysAndItsReaderSaves) {
    w.Set(4, 25000, 70, "YOU").tier = 2;
    EXPECT_EQ(w.map->SerializeTerritory(4), "25000/70/2/YOU/4");
    // Gives the territory other values in between, so the checks below can pass only if the text
    // was really read.
    w.Set(4, 1, 1, "USSR").tier = 3;
    w.map->DeserialzieTerritory("25000/70/2/YOU/4");
    EXPECT_EQ(w.t[4]->power, 25000);
    EXPECT_EQ(w.t[4]->health, 70);
    EXPECT_EQ(w.t[4]->tier, 2);
    EXPECT_EQ(w.t[4]->owner, "YOU");
    EXPECT_EQ(prefs.GetString("owner4"), "YOU") << "the reader saves the map";
    EXPECT_EQ(prefs.GetInt("power0", -1), w.t[0]->power) << "all of it";

    // Zeros are legal for power, health and the place in the list, so this text must be taken as
    // it stands.
    w.map->DeserialzieTerritory("0/0/1/GERMANY/0");
    EXPECT_EQ(w.map->SerializeTerritory(0), "0/0/1/GERMANY/0");
}

// A number that can be read but is out of bounds gets repaired; a text that cannot be understood
// is refused whole, with exactly one error and no partly changed territory.
TEST_F(ConquestManagerTest, AMalformedTerritoryTextChangesNothingAndSaysWhy) {
    std::vector<std::string> errors;
    auto listener = w.engine.log().Subscribe([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error) errors.push_back(e.text);
    });
    const std::string before = w.map->SerializeTerritory(2);
    // In turn: nothing at all, a field too few, a field too many, a word for a number, a place
    // above and below the list, an unknown nation, a fraction, a nation in the wrong case, and a
    // number too large for 32 bits.
    for (const char* text :
         {"", "1000/100/2/USA", "1000/100/2/USA/2/9", "lots/100/2/USA/2", "1000/100/2/USA/9", "1000/100/2/USA/-1",
          "1000/100/2/MARS/2", "1000/100/2.5/USA/2", "1000/100/2/usa/2", "99999999999/100/2/USA/2"}) {
        errors.clear();
        w.map->DeserialzieTerritory(text);
        EXPECT_EQ(w.map->SerializeTerritory(2), before) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the prefix.
        EXPECT_EQ(errors[0].rfind("Territory text refused: ", 0), 0u) << errors[0];
    }
    // A successful read saves the whole map, so a missing key shows that none of these texts got
    // that far.
    EXPECT_FALSE(prefs.HasKey("power2")) << "a refused text saves nothing";
}

TEST_F(ConquestManagerTest, TheCloudTextCarriesTheNineTerritoriesAndBringsThemBack) {
    w.Set(6, 31337, 12, "YOU");
    w.store->SaveGame(true, true);
    const std::string text = w.cloud->dataToSave;
    const auto fields = TextFields::SplitTerminated(text, '|');
    ASSERT_EQ(fields.size(), CloudText::ExpectedFields(30));
    // The territories close the text, so they are counted from the end: territory 6 is the third
    // field from last.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(fields[fields.size() - 9 + i], w.map->SerializeTerritory(int32_t(i)));

    // Moves the live map away from the saved text, so the delivery has something to bring back.
    w.Set(6, 1, 100, "USA");
    w.cloud->Deliver(text);
    EXPECT_EQ(w.t[6]->power, 31337);
    EXPECT_EQ(w.t[6]->health, 12);
    EXPECT_EQ(w.t[6]->owner, "YOU");
    EXPECT_EQ(prefs.GetInt("power6"), 31337);
}

// Which flag a held territory raises: its tier and its mother nation.
TEST_F(ConquestManagerTest, EachHeldTerritoryOfTierTwoToFourRaisesTheFlagOfItsMotherNation) {
    struct Flag {
        const char* nation;
        int32_t tier;
        bool ConquestManager::*flag;
    };
    const std::vector<Flag> flags{
        {"USA", 2, &ConquestManager::TIER2USA},         {"GERMANY", 2, &ConquestManager::TIER2GERMANY},
        {"USSR", 2, &ConquestManager::TIER2USSR},       {"USA", 3, &ConquestManager::TIER3USA},
        {"GERMANY", 3, &ConquestManager::TIER3GERMANY}, {"USSR", 3, &ConquestManager::TIER3USSR},
        {"USA", 4, &ConquestManager::TIER4USA},         {"GERMANY", 4, &ConquestManager::TIER4GERMANY},
        {"USSR", 4, &ConquestManager::TIER4USSR},
    };
    for (const Flag& wanted : flags) {
        // Hands everything back first, so exactly one territory is held when the flags are worked
        // out.
        for (TerritorryScript* territory : w.t) territory->owner = territory->motherowner;
        TerritorryScript* held = nullptr;
        for (TerritorryScript* territory : w.t) {
            if (territory->motherowner == wanted.nation && territory->tier == wanted.tier) held = territory;
        }
        ASSERT_NE(held, nullptr);
        held->owner = "YOU";
        w.map->UpdateData();
        for (const Flag& f : flags) {
            // Both loops walk the same vector, so equal addresses mean the same entry; the other
            // eight flags must stay down.
            const bool expected = &f == &wanted;
            EXPECT_EQ(w.map->*f.flag, expected)
                << "holding " << wanted.nation << " " << wanted.tier << ": flag of " << f.nation << " " << f.tier;
            // The lookup by tier and nation has to agree with the plain member it stands for.
            EXPECT_EQ(w.map->TierFlag(f.tier, f.nation), expected);
        }
        // Taken back, the flag goes at the next refresh.
        held->owner = held->motherowner;
        w.map->UpdateData();
        EXPECT_FALSE(w.map->*wanted.flag) << wanted.nation << " " << wanted.tier;
    }
    // A tier-1 territory sets nothing, nor does a tier outside 1..4.
    for (int32_t tier : {1, 5, 0}) {
        // The loop above returned the last held territory, so this is the only one that could
        // raise a flag.
        w.t[0]->owner = "YOU";
        w.t[0]->tier = tier;
        w.map->UpdateData();
        for (const Flag& f : flags) EXPECT_FALSE(w.map->*f.flag) << tier;
    }
}

TEST_F(ConquestManagerTest, RefreshingTheMapGivesDefendersTheTierOneModelOfTheOwnerOrMotherNation) {
    w.store->PlayerMoney = 4321;
    w.t[0]->owner = "YOU";
    // The result panel and the blocker are switched on beforehand, so the refresh has to hide them
    // for the checks below to pass.
    w.result->gameObject().SetActive(true);
    w.block->SetActive(true);
    w.map->InitializeCQ();
    EXPECT_EQ(w.money->text, "4321$");
    EXPECT_FALSE(ConquestWorld::Shown(*w.result));
    EXPECT_FALSE(w.block->activeSelf());
    for (TerritorryScript* territory : w.t) {
        // Defenders and flag follow different rules: territory 0, held by YOU, is defended by its
        // mother nation's model but flies the player's flag. The other territories use their owner
        // for both.
        const std::string& nation = territory->owner == "YOU" ? territory->motherowner : territory->owner;
        EXPECT_EQ(territory->def, w.map->Model(nation, 1)) << territory->tname;
        EXPECT_EQ(territory->FlagSpirte.sprite, w.map->FlagOf(territory->owner)->sprite) << territory->tname;
        EXPECT_EQ(territory->Flag->sprite, territory->FlagSpirte.sprite) << territory->tname;
        EXPECT_EQ(territory->HEALTHtext->text, std::to_string(territory->health) + "%") << territory->tname;
    }
    EXPECT_EQ(w.t[0]->FlagSpirte.sprite, "flag-you");
}

// 0..98 drawn: 40 and below leave the player's territories alone, 41 and above strike one.
TEST_F(ConquestManagerTest, TheComputerTurnStrikesBackOnlyFrom41AndOnlyAtThePlayersTerritories) {
    // Starting at 50 leaves room below 100, so each recovery of 2 shows in full: 50, 52, 54, 56
    // over the three turns.
    for (TerritorryScript* territory : w.t) territory->health = 50;
    for (size_t i : {2, 7}) {
        w.Set(i, 25000, 50, "YOU").maxpower = 25000;  // at its maximum: no power to recover
    }
    auto& calm = w.Script({40});
    w.map->PlayerATTACKED();
    EXPECT_EQ(calm.remaining(), 0u) << "no counter-attack draws beyond the first";
    for (TerritorryScript* territory : w.t) EXPECT_EQ(territory->health, 52) << "everyone recovers";

    // 41: of the two held territories (in list order) the second is picked, hit with 1499, scene 3.
    auto& strike = w.Script({41, 1, 1499, 2});  // the last draw picks the 4u band's scene
    // Recovery runs before the strike: both held territories go from 52 to 54, then the hit takes
    // territory 7 back to 52.
    w.map->PlayerATTACKED();
    EXPECT_EQ(strike.remaining(), 0u);
    EXPECT_EQ(w.t[7]->health, 54 - 2) << "recovered, then a 4u hit costs 2 health";
    EXPECT_EQ(w.t[7]->power, 25000 - 1249);
    EXPECT_TRUE(w.t[7]->attacked()) << "it skips the next recovery";
    EXPECT_EQ(w.t[2]->health, 54);
    EXPECT_EQ(w.t[2]->power, 25000);
    EXPECT_EQ(prefs.GetInt("healtht7"), 52) << "the turn ends with a save";
    // The attackers are the mother nation's model of the territory's tier.
    const std::string model = w.map->Model(w.t[7]->motherowner, w.t[7]->tier)->name();
    EXPECT_EQ(ConquestWorld::CountTagged(w.t[7]->f1, model), 1u);
    EXPECT_EQ(ConquestWorld::CountTagged(w.t[2]->f1, model), 0u);

    // A draw of 0 rules out a strike, so health moves by recovery alone: territory 2 goes from 54
    // to 56, while 7 sits this turn out and loses its mark.
    auto& next = w.Script({0});
    w.map->PlayerATTACKED();
    EXPECT_EQ(next.remaining(), 0u);
    EXPECT_EQ(w.t[7]->health, 52) << "no recovery the turn after a hit";
    EXPECT_FALSE(w.t[7]->attacked());
    EXPECT_EQ(w.t[2]->health, 56);

    // With no territory held, a high draw strikes nobody.
    w.t[2]->owner = w.t[2]->motherowner;
    w.t[7]->owner = w.t[7]->motherowner;
    // 98 is the highest draw and would strike, but with an empty list of targets no second draw
    // may be taken.
    auto& nobody = w.Script({98});
    w.map->PlayerATTACKED();
    EXPECT_EQ(nobody.remaining(), 0u);
}

TEST_F(ConquestManagerTest, ACounterAttackThatEmptiesATerritoryHandsItBackAtOnce) {
    // It recovers to 7 health first; a power of 1000 against about 5300 is in the 12u band: -10.
    w.Set(1, 5000, 5, "YOU");
    // Raises the flag before the attack, so that the check at the end sees it go down.
    w.map->UpdateData();
    ASSERT_TRUE(w.map->TierFlag(w.t[1]->tier, w.t[1]->motherowner));
    // In order: 41 lets the strike happen, 0 picks the only held territory, 1000 is the attack's
    // power and the last draw picks the scene.
    w.Script({41, 0, 1000, 1});
    w.map->PlayerATTACKED();
    // 7 health less 10 leaves none, so the owner changes within the same turn. The territory then
    // begins again with 25000 power and 70 health instead of what was left of it.
    EXPECT_EQ(w.t[1]->owner, w.t[1]->motherowner);
    EXPECT_EQ(w.t[1]->power, 25000);
    EXPECT_EQ(w.t[1]->health, 70);
    EXPECT_EQ(w.t[1]->FlagSpirte.sprite, w.map->FlagOf(w.t[1]->motherowner)->sprite);
    EXPECT_FALSE(w.map->TierFlag(w.t[1]->tier, w.t[1]->motherowner)) << "the shop locks that tier again";
    // The save has to come after the hand-back, or the next load would return the territory to the
    // player.
    EXPECT_EQ(prefs.GetString("owner1"), w.t[1]->motherowner);
}

TEST_F(ConquestManagerTest, TheCounterAttackPowerIsDrawnFrom500To1499) {
    w.Set(0, 25000, 100, "YOU");
    engine::Random& random = w.engine.random();
    // A fixed seed repeats the same draws on each run, so a failure here can be reproduced.
    random.Seed(11);
    // Power 1499 costs the most and 500 the least: 1249 and 384 at u = 250 (after recovery none).
    for (int turn = 0; turn < 300; ++turn) {
        // Refilled each turn so that the power lost is that of a single hit, not a sum over
        // several turns.
        w.Set(0, 25000, 100, "YOU");
        w.map->PlayerATTACKED();
        const int32_t lost = 25000 - w.t[0]->power;
        // Turns with a draw of 40 or below bring no strike and cost nothing, so they say nothing
        // about the range.
        if (lost == 0) continue;
        EXPECT_GE(lost, 384);
        EXPECT_LE(lost, 1249);
    }
}

TEST_F(ConquestManagerTest, ClosingAndPausingSaveTheMap) {
    w.Set(5, 777, 66);
    w.map->Close();
    EXPECT_EQ(prefs.GetInt("power5"), 777);
    EXPECT_FALSE(w.map->gameObject().activeSelf());
    // Closing hid the map, so it is shown again before the pause is tried.
    w.map->gameObject().SetActive(true);
    // A second number, different from 777, so the save made by closing cannot satisfy the check
    // after the pause.
    w.Set(5, 888, 66);
    w.engine.SetApplicationPaused(true);
    EXPECT_EQ(prefs.GetInt("power5"), 888);
}

}  // namespace
