/*
 * Checks what the game makes of a saved profile whose values are missing, of the wrong type, out
 * of range or malformed, and what it writes for garage records that are incomplete. A test usually
 * saves a sound garage, spoils the profile on disk or through the function given to Boot, starts
 * the game on it and then reads the new store and the logged warnings. The rule behind the cases
 * is that one bad value costs only itself: it is converted, bounded or replaced with a warning,
 * and the rest is kept. A file refused as a whole is the exception, and then nothing of it is
 * used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "ProfileFixture.h"

namespace {

using profile_test::Costs;

class StoredValuesTest : public profile_test::ProfileFixture {
protected:
    // Read in binary so that the bytes come back exactly as stored, which restoring and comparing
    // the file relies on.
    std::string ReadFile() {
        std::ifstream in(dir / engine::Prefs::kFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file. The stream is a temporary and closes at the end of the statement,
    // so the bytes are written out before a following Boot reads them.
    void WriteFile(const std::string& bytes) {
        std::ofstream(dir / engine::Prefs::kFileName, std::ios::binary) << bytes;
    }

    // Searches for a part of the text in all warnings, so an expectation can leave out the wording
    // around it and does not depend on the order of the warnings.
    bool Warned(const std::string& part) const {
        for (const auto& w : Warnings()) {
            if (w.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// One spoiled value: damage changes the stored profile before the game starts on it, and check
// looks at the store that results.
struct StoredCase {
    const char* name;
    std::function<void(engine::Prefs&)> damage;
    std::function<void(const Storage&)> check;
    // A warning names the key with this text.
    std::string warning;
};

// A saved profile of one T-50 (400 health, 3.5 s reload, costs 0/400/650/1000/1450 in every
// list), 9000 money and the tutorial done; each case spoils one key and starts the game on it.
TEST_F(StoredValuesTest, BadStoredValuesAreRepairedNamingTheKeyAndKeepTheRest) {
    // A perk other than "none" lets the checks tell a value that was kept from one that was reset.
    Own("T-50")->perk1 = "smoke";
    store->PlayerMoney = 9000;
    store->Tutorial = false;
    store->SaveGame(false, false);
    const std::string good = ReadFile();

    auto tank = [](const Storage& s) -> const Tank& { return *s.PlayerOwnedTanks.at(0); };
    // A value of another type is converted where it can be: the real 1234.7 becomes 1234 and the
    // text "777" becomes 777. A number out of range moves to the nearer bound, so level 9 becomes
    // 5 and level -3 becomes 1. What is missing or cannot be read falls back to a default: 5500
    // for money, the kind's value for a tank's stats. NaN has no nearer bound and takes the kind's
    // 3.5, and 1e20 fits no 32-bit integer, so money falls back to 5500 and is not capped.
    const StoredCase cases[] = {
        {"negative money", [](auto& p) { p.SetInt("money", -50); },
         [](const Storage& s) { EXPECT_EQ(s.PlayerMoney, 0); }, "Saved value money was -50, below 0; set to 0"},
        {"money as a real", [](auto& p) { p.SetFloat("money", 1234.7f); },
         [](const Storage& s) { EXPECT_EQ(s.PlayerMoney, 1234); }, "Saved value money holds the real"},
        {"money as a decimal text", [](auto& p) { p.SetString("money", "777"); },
         [](const Storage& s) { EXPECT_EQ(s.PlayerMoney, 777); }, "Saved value money holds the text \"777\""},
        {"money as words", [](auto& p) { p.SetString("money", "lots"); },
         [](const Storage& s) { EXPECT_EQ(s.PlayerMoney, 5500); }, "money holds the text \"lots\", not an integer"},
        {"money too large for a real to hold", [](auto& p) { p.SetFloat("money", 1e20f); },
         [](const Storage& s) { EXPECT_EQ(s.PlayerMoney, 5500); }, "which is no 32-bit integer"},
        {"tutorial as text", [](auto& p) { p.SetString("tutorial", "1"); },
         [](const Storage& s) { EXPECT_TRUE(s.Tutorial); }, "tutorial holds the text"},
        {"a contract flag as text", [](auto& p) { p.SetString("SLS3", "1"); },
         [](const Storage& s) { EXPECT_TRUE(s.SummerLevelStats.at(3).unlocked); }, "SLS3"},
        {"negative health", [](auto& p) { p.SetInt("health0", -5); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).Health, 1); }, "health0 was -5, outside 1 to 1000000; set to 1"},
        {"huge damage", [](auto& p) { p.SetInt("damage0", 2000000000); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).Damage, 1000000); }, "damage0 was 2000000000"},
        {"health missing", [](auto& p) { p.DeleteKey("health0"); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).Health, 400); },
         "Saved value health0 is missing or unreadable; using 400 from its kind"},
        {"health as text", [](auto& p) { p.SetString("health0", "450"); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).Health, 450); }, "health0 holds the text \"450\""},
        {"health as a real", [](auto& p) { p.SetFloat("health0", 420.9f); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).Health, 420); }, "health0 holds the real"},
        {"reload no number", [](auto& p) { p.SetFloat("reload0", std::numeric_limits<float>::quiet_NaN()); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).ReloadTime, 3.5f); },
         "reload0 was nan, outside 0.1 to 1000; set to 3.5"},
        {"reload as an integer", [](auto& p) { p.SetInt("reload0", 4); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).ReloadTime, 4.f); }, "reload0 holds the integer 4"},
        {"reload too long", [](auto& p) { p.SetFloat("reload0", 1e9f); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).ReloadTime, 1000.f); }, "reload0 was 1000000000"},
        {"reload of zero", [](auto& p) { p.SetFloat("reload0", 0.f); },
         [&](const Storage& s) { EXPECT_NEAR(tank(s).ReloadTime, 0.1f, 1e-6); }, "reload0 was 0"},
        {"a level beyond 5", [](auto& p) { p.SetInt("h_upgrade_level0", 9); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).h_upgrade_level, 5); }, "h_upgrade_level0 was 9"},
        {"a negative level", [](auto& p) { p.SetInt("d_upgrade_level0", -3); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).d_upgrade_level, 1); }, "d_upgrade_level0 was -3"},
        {"tier 0", [](auto& p) { p.SetInt("tier0", 0); }, [&](const Storage& s) { EXPECT_EQ(tank(s).tier, 1); },
         "tier0 was 0, outside 1 to 4"},
        {"a negative price", [](auto& p) { p.SetInt("price0", -1); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).Price, 0); }, "price0 was -1"},
        {"a cost entry missing", [](auto& p) { p.DeleteKey("h_upgrade_cost02"); },
         [&](const Storage& s) {
             // The digits in the key are the garage slot and then the entry, so h_upgrade_cost02
             // is slot 0, entry 2. Only that entry comes from the kind.
             EXPECT_EQ(Costs(tank(s).h_upgrade_cost), (std::vector<int32_t>{0, 400, 650, 1000, 1450}));
         },
         "h_upgrade_cost02 is missing or unreadable; using 650 from its kind"},
        {"a negative cost", [](auto& p) { p.SetInt("d_upgrade_cost03", -7); },
         [&](const Storage& s) {
             // A negative cost is readable but out of range, so it moves to the lower bound 0 and
             // does not take the kind's 1000.
             EXPECT_EQ(Costs(tank(s).d_upgrade_cost), (std::vector<int32_t>{0, 400, 650, 0, 1450}));
         },
         "d_upgrade_cost03 was -7"},
        {"a perk slot missing", [](auto& p) { p.DeleteKey("perk10"); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).perk1, "none"); },
         "perk10 is missing or unreadable; using \"none\""},
        {"a perk as a number", [](auto& p) { p.SetInt("perk20", 3); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).perk2, "3"); }, "perk20 holds the integer 3"},
        {"the premium flag missing", [](auto& p) { p.DeleteKey("IsPremium0"); },
         [&](const Storage& s) { EXPECT_FALSE(tank(s).IsPremium); }, "IsPremium0 is missing"},
        {"a name no kind has", [](auto& p) { p.SetString("name0", "Maus"); },
         [&](const Storage& s) {
             // Without a kind there is nothing to join templates from, but the saved stats and
             // perks stand on their own and must survive.
             EXPECT_EQ(tank(s).name, "Maus");
             EXPECT_EQ(tank(s).Health, 400) << "its saved stats are kept";
             EXPECT_EQ(tank(s).perk1, "smoke");
             EXPECT_EQ(tank(s).prefabUP, nullptr);
             EXPECT_EQ(tank(s).model, nullptr);
         },
         "Saved value name0 \"Maus\" names no catalogue kind; kept without its templates"},
        {"a name stored as a number", [](auto& p) { p.SetInt("name0", 42); },
         [&](const Storage& s) { EXPECT_EQ(tank(s).name, "42"); }, "name0 holds the integer 42"},
        {"a missing key of a tank no kind has",
         [](auto& p) {
             // Renaming the tank first takes away the kind that would otherwise supply the missing
             // values, so the armour and the last aiming cost can only become 0.
             p.SetString("name0", "Maus");
             p.DeleteKey("armor0");
             p.DeleteKey("aim_upgrade_cost04");
         },
         [&](const Storage& s) {
             EXPECT_EQ(tank(s).Armor, 0);
             EXPECT_EQ(Costs(tank(s).aim_upgrade_cost), (std::vector<int32_t>{0, 400, 650, 1000, 0}));
         },
         "Saved value aim_upgrade_cost04 is missing or unreadable; using 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the sound file back before each case, so neither the damage of the previous case
        // nor anything its run saved carries over.
        WriteFile(good);
        Boot(c.damage);
        // The choice goes by words in the case's name: those with money, tutorial or contract in
        // them skip the garage check. A new case about a tank should avoid these words, or it
        // loses the check.
        if (std::string(c.name).find("money") == std::string::npos &&
            std::string(c.name).find("tutorial") == std::string::npos &&
            std::string(c.name).find("contract") == std::string::npos) {
            ASSERT_EQ(store->PlayerOwnedTanks.size(), 1u) << "the tank is kept";
        }
        c.check(*store);
        // If no warning matches, the first one logged is printed to show what was said instead.
        EXPECT_TRUE(Warned(c.warning)) << (Warnings().empty() ? "no warning" : Warnings().front());
        // A repaired value is reported as a warning; an error here would mean that the game
        // treated it as a failure.
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(StoredValuesTest, ATankOfAnUnknownKindIsWrittenBackAndNeverFights) {
    Own("T-50");
    Own("Panzer III");
    store->SaveGame(false, false);
    // The unknown tank is put in slot 0, ahead of a known one, so that a load which stopped at it
    // would lose the Panzer III as well.
    Boot([](engine::Prefs& p) { p.SetString("name0", "Maus"); });
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 2u) << "the tanks after it load too";
    EXPECT_EQ(store->PlayerOwnedTanks[0]->prefabUP, nullptr) << "no template: it counts as no tank chosen";
    EXPECT_EQ(store->PlayerOwnedTanks[0]->prefabDown, nullptr);
    // Saves the garage just as it was loaded. An unknown tank dropped at load would be lost for
    // good here, and the Panzer III would move into slot 0.
    store->SaveGame(false, false);
    EXPECT_EQ(OnDisk().GetString("name0"), "Maus") << "kept, not dropped";
    EXPECT_EQ(OnDisk().GetString("name1"), "Panzer III");
}

TEST_F(StoredValuesTest, ShortCostListsEmptyRecordsAndNamelessTanksStillSaveWholeSlots) {
    auto shortList = Own("T-50");
    // Leaves only the costs 0 and 400 in the damage list, so entries 2 to 4 have to come from
    // elsewhere when the slot is saved.
    shortList->d_upgrade_cost->resize(2);
    // This record takes index 1 in the garage but gets no slot when saved, so from here on the two
    // numberings differ by one: Maus is index 2 and slot 1, and the nameless tank is index 3 and
    // slot 2.
    store->PlayerOwnedTanks.push_back(nullptr);
    auto unknown = Own("Panzer III");
    unknown->name = "Maus";
    unknown->country = "GERMANY";
    unknown->Damage = 1;
    unknown->Precision = 2;
    unknown->Armor = 3;
    unknown->Penetration = 4;
    unknown->ReloadTime = 5.5f;
    unknown->Health = 6;
    unknown->perk1 = unknown->perk2 = unknown->passiveperk = "none";
    unknown->Price = 7;
    unknown->RewardForDestroy = 8;
    unknown->tier = 2;
    *unknown->h_upgrade_cost = {5};
    auto nameless = Own("M24 Chaffe");
    // An empty stored name would read as the end of the garage, so the save has to put something
    // else in its place.
    nameless->name.clear();
    store->SaveGame(false, false);

    engine::Prefs disk = OnDisk();
    std::vector<int32_t> d;
    d.reserve(5);
    // The default of -1 is no valid cost, so a key that was not written would show up as -1 in the
    // list.
    for (int k = 0; k < 5; ++k) d.push_back(disk.GetInt("d_upgrade_cost0" + std::to_string(k), -1));
    EXPECT_EQ(d, (std::vector<int32_t>{0, 400, 650, 1000, 1450})) << "the missing entries from its kind";
    EXPECT_EQ(disk.GetString("name1"), "Maus") << "the empty record is skipped";
    std::vector<int32_t> h;
    h.reserve(5);
    for (int k = 0; k < 5; ++k) h.push_back(disk.GetInt("h_upgrade_cost1" + std::to_string(k), -1));
    EXPECT_EQ(h, (std::vector<int32_t>{5, 0, 0, 0, 0})) << "no kind: filled with 0";
    EXPECT_EQ(disk.GetString("name2"), "?") << "a nameless tank does not end the garage";
    // The slot after the last tank holds "none", so the end of the garage is marked on disk.
    EXPECT_EQ(disk.GetString("name3"), "none");
    // The list is filled up only in what is written; saving must not change the tank in play.
    EXPECT_EQ(Costs(shortList->d_upgrade_cost).size(), 2u) << "the record itself is left alone";
    EXPECT_TRUE(Warned("has 2 of 5 d_upgrade_cost entries; the rest, from d_upgrade_cost02 on, saved from its kind"));
    EXPECT_TRUE(Warned("has 1 of 5 h_upgrade_cost entries; the rest, from h_upgrade_cost11 on, saved as 0"));
    EXPECT_TRUE(Warned("The garage holds an empty record before slot 1; skipped"));
    EXPECT_TRUE(Warned("Garage tank in slot 2 has the name \"\", which would end the garage; saved as \"?\""));

    // The cloud text gets five health costs too.
    EXPECT_EQ(store->SerializeTank(2), "Maus/GERMANY/1/2/3/4/5.5/6/none/none/none/7/8/False/1/1/1/1/1/1/5/0/0/0/0/2");
    // The argument is an index into the garage and not a saved slot, so the empty record can be
    // asked for and gives "none".
    EXPECT_EQ(store->SerializeTank(1), "none") << "the empty record";

    Boot();
    // Four garage entries come back as three tanks: the empty record was left out, and the one
    // saved as "?" loads under that name.
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 3u);
    EXPECT_EQ(store->PlayerOwnedTanks[2]->name, "?");
}

TEST_F(StoredValuesTest, OnlyTwentyFourTanksAreSaved) {
    // The damage numbers the tanks from 0 to 24, so the last one loaded shows which of them were
    // kept.
    for (int i = 0; i < 25; ++i) Own("T-50")->Damage = i;
    store->SaveGame(false, false);
    EXPECT_TRUE(Warned("The garage holds 1 tanks beyond the 24 a profile keeps; not saved"));
    Boot();
    ASSERT_EQ(store->PlayerOwnedTanks.size(), 24u);
    // The first 24 are kept in their order, and the tank with damage 24 is the one left out.
    EXPECT_EQ(store->PlayerOwnedTanks[23]->Damage, 23);
}

// Names and texts in a profile are the file's: each line that shows one stays one line.
TEST_F(StoredValuesTest, ValuesFromTheProfileCannotForgeALogLine) {
    // The texts carry line breaks and a terminal escape character. Giving slot 0 a name makes it a
    // tank to load, so its damage is read and reported as well.
    Boot([](engine::Prefs& p) {
        p.SetString("money", "1\n[error] forged money");
        p.SetString("name0", "T-50\r\n[error] forged tank\x1b[31m");
        p.SetString("damage0", "lots\n[error] forged damage");
    });
    // The control characters must appear in the log as visible escapes: the line break in the
    // value is expected as a backslash followed by n.
    EXPECT_TRUE(Warned("Saved value money holds the text \"1\\n[error] forged money\", not an integer; not read"));
    EXPECT_TRUE(Warned("\"T-50\\r\\n[error] forged tank\\x1b[31m\" names no catalogue kind"));
    EXPECT_TRUE(Warned("Saved value damage0 holds the text \"lots\\n[error] forged damage\""));
    // The loop below would pass on an empty log, so there must be something in it to check.
    ASSERT_FALSE(logged.empty());
    // Goes over each logged entry of whatever type, not just the three warnings looked for above.
    for (const auto& e : logged) EXPECT_EQ(e.text.find_first_of("\n\r\x1b"), std::string::npos) << e.text;
}

// A profile file with a second "values" object used to load with the second one winning; the next
// save then wrote the few values of that one over the whole garage. Now the file is refused as a
// whole, kept aside byte for byte, and the game starts fresh.
TEST_F(StoredValuesTest, AProfileWithAKeyGivenTwiceIsKeptAsideWholeAndNothingOfItIsTaken) {
    Own("T-50");
    Own("KV-1");
    store->PlayerMoney = 9000;
    store->SaveGame(false, false);
    std::string good = ReadFile();
    // Makes sure that the save wrote a full garage, so that there is something to lose.
    ASSERT_GT(good.size(), 1000u);
    const std::string second = R"(,"values":{"money":{"int":99999999}}})";
    // Cuts the file at its last closing brace, the one that ends the outer object, and adds a
    // second "values" member and a new closing brace. The braces still balance, so the repeated
    // key is the only thing wrong with the text.
    const std::string bad = good.substr(0, good.rfind('}')) + second + "\n";
    WriteFile(bad);

    Boot();
    // The money tells the outcomes apart: 9000 would mean that the first object was used, 99999999
    // the second, and 5500 neither.
    EXPECT_EQ(store->PlayerMoney, 5500) << "a fresh profile";
    EXPECT_TRUE(store->PlayerOwnedTanks.empty());
    // The error naming the key is written while the engine starts (PrefsStrictReadTest holds it).
    std::string aside;
    // The end of the file's name is not fixed here, so the folder is searched for a name with the
    // known beginning; rfind from position 0 matches only at the start.
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) aside = e.path().string();
    }
    ASSERT_FALSE(aside.empty()) << "the refused file is kept";
    std::ifstream in(aside, std::ios::binary);
    // Compared as raw bytes: the file set aside must be exactly the one that was refused, with
    // neither repair nor rewriting.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bad);
}

}  // namespace
