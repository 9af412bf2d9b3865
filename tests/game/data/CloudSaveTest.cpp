/*
 * Checks how a player profile is turned into one cloud text and back. A test fills the store
 * through the fixture, and SaveGame builds the text, checks it, and opens the cloud slot; going
 * the other way, Deliver hands a text to the store, which checks it, applies it and saves it
 * locally. The text has 66 fields, each closed by '|': three general values, 30 contracts, 24 tank
 * slots and nine territories, and a filled tank slot is itself 26 parts split by '/'. The
 * fixture's log collects messages across calls, so tests clear it before the step whose messages
 * they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/OfflineCloudSave.h"
#include "data/TextFields.h"

namespace {

using profile_test::Costs;
using profile_test::ExpectSameSavedFields;

// The text of an unmodified T-50. Counting from 0, part 6 is the reload time, 13 the premium flag,
// 14 the health upgrade level, 20 to 24 the five health upgrade costs (0, 400, 650, 1000, 1450)
// and 25 the tier. Tests that edit parts by index depend on these positions.
constexpr const char* kT50Text =
    "T-50/USSR/50/72/31/59/3.5/400/none/none/none/5150/125/False/1/1/1/1/1/1/0/400/650/1000/1450/1";

class CloudSaveTest : public profile_test::ProfileFixture {
protected:
    // Fields of a text as strings, the final empty piece dropped.
    static std::vector<std::string> Fields(const std::string& text, char sep = '|') {
        std::vector<std::string> out;
        for (auto piece : TextFields::SplitTerminated(text, sep)) out.emplace_back(piece);
        return out;
    }
    static std::string Join(const std::vector<std::string>& fields) {
        // The inverse of Fields for '|': the separator also follows the last field, as in an
        // uploaded text. An empty field still leaves its own separator, so blanking a value keeps
        // the count at 66.
        std::string text;
        for (const auto& f : fields) text += f + "|";
        return text;
    }
    // A signed-in upload of a garage of two tanks, with the map.
    std::string Upload() {
        auto a = Own("T-50");
        // Values that differ from the plain T-50, such as a reload of 3.88 instead of 3.5 and an
        // aim level of 4 instead of 1, so a field lost on the way to the cloud or back shows up in
        // a comparison.
        a->Health = 444;
        a->ReloadTime = 3.88f;
        a->perk2 = "focus";
        a->aim_upgrade_level = 4;
        *a->d_upgrade_cost = {0, 1, 2, 3, 4};  // differs from its health costs
        Own("Tiger");
        store->PlayerMoney = 31337;
        store->Tutorial = false;
        // Contract 6 lands in field 9, because the contracts start at field 3.
        store->SummerLevelStats.at(6).unlocked = true;
        cloud->signedIn = true;
        // The profile must be complete before this call, since the text is built from it here.
        // Without the sign-in above, no text would be produced.
        store->SaveGame(true, true);
        return cloud->dataToSave;
    }
};

TEST_F(CloudSaveTest, ATankTextHas26PartsAndAnEmptySlotIsNone) {
    Own("T-50");
    EXPECT_EQ(store->SerializeTank(0), kT50Text);
    auto t = Own("T-50");
    t->ReloadTime = 3.88f;
    t->IsPremium = true;
    t->Damage = -7;
    t->tier = 2;
    EXPECT_EQ(store->SerializeTank(1),
              "T-50/USSR/-7/72/31/59/3.88/400/none/none/none/5150/125/True/1/1/1/1/1/1/0/400/650/1000/1450/2");
    // Slots 2 and 23 are empty places in the garage of 24, while 24, 100 and -1 lie outside it.
    // Both kinds must give "none" rather than read past the list.
    for (int index : {2, 23, 24, 100, -1}) EXPECT_EQ(store->SerializeTank(index), "none") << index;
}

TEST_F(CloudSaveTest, ACloudSaveHas66FieldsWith30ContractsAndNineTerritories) {
    const std::string text = Upload();
    // The fake records one flag for each time the slot is opened: true for an upload, false for a
    // read.
    EXPECT_EQ(cloud->opened, (std::vector<bool>{true}));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '|');
    const auto fields = Fields(text);
    // Stops the test on a wrong count, because the lines below index fields up to 65 directly.
    ASSERT_EQ(fields.size(), 66u);
    EXPECT_EQ(fields[0], "31337");
    EXPECT_EQ(fields[1], "0");
    EXPECT_EQ(fields[2], "0");
    EXPECT_EQ(fields[3], "1") << "SLS0";
    EXPECT_EQ(fields[4], "0");
    EXPECT_EQ(fields[9], "1") << "SLS6";
    EXPECT_EQ(fields[33], store->SerializeTank(0));
    EXPECT_EQ(Fields(fields[33], '/').size(), 26u);
    EXPECT_EQ(Fields(fields[34], '/')[0], "Tiger");
    // The tank slots are fields 33 to 56. The two owned tanks fill 33 and 34, so the other 22 must
    // read "none" to keep the territories starting at 57.
    for (size_t f = 35; f < 57; ++f) EXPECT_EQ(fields[f], "none") << f;
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 57, fields.end()), map->texts);
    EXPECT_TRUE(Errors().empty());
}

// The missing map blocks the upload alone: the money still reaches the local file. The refusal
// comes before the slot is opened, so an incomplete text cannot replace a stored one.
TEST_F(CloudSaveTest, WithoutTheConquestMapTheUploadIsRefusedButTheLocalSaveHappens) {
    cloud->signedIn = true;
    store->PlayerMoney = 808;
    store->SaveGame(false, true);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Save validation failed! Save won't be published to cloud!"}));
    EXPECT_TRUE(cloud->opened.empty());
    EXPECT_EQ(OnDisk().GetInt("money"), 808);

    // The same when no map owner is attached at all.
    logged.clear();
    store->CQMNG = nullptr;
    store->SaveGame(true, true);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Save validation failed! Save won't be published to cloud!"}));
    EXPECT_TRUE(cloud->opened.empty());
}

TEST_F(CloudSaveTest, ATextTheLoadWouldRefuseIsNotPublished) {
    cloud->signedIn = true;
    // The slash in the name is also the part separator, so this tank's 26 parts split into 27.
    // SaveGame finds this by checking its own text before publishing it.
    Own("T-50")->name = "T/50";
    store->SaveGame(true, true);
    EXPECT_TRUE(cloud->opened.empty());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Save validation failed! Save won't be published to cloud! "
                                                  "(field 33 (tank 0) has 27 parts, not 26)"}));
}

// Being signed out is an ordinary state, not a failure: the local save goes ahead and no error is
// logged, unlike the refusals above.
TEST_F(CloudSaveTest, NotSignedInNoUploadAndNoMessage) {
    Own("T-50");
    store->SaveGame(true, true);
    EXPECT_TRUE(cloud->opened.empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(OnDisk().GetString("name0"), "T-50");
}

TEST_F(CloudSaveTest, ACloudLoadRestoresTheProfileWithHealthCostsInEveryList) {
    const std::string text = Upload();
    // A copy of the tank, because Boot leaves the garage empty and the original values are needed
    // for the comparison afterwards.
    const Tank first(*store->PlayerOwnedTanks.at(0));

    Boot([](engine::Prefs& p) { p.DeleteAll(); });  // a new device: nothing saved locally
    ASSERT_TRUE(store->PlayerOwnedTanks.empty());
    // A value unlike the uploaded 31337, so the later check proves that the money came from the
    // text.
    store->PlayerMoney = 1;
    cloud->Deliver(text);

    ASSERT_EQ(store->PlayerOwnedTanks.size(), 2u);
    const Tank& back = *store->PlayerOwnedTanks[0];
    ExpectSameSavedFields(back, first);
    for (const auto* list : {&back.d_upgrade_cost, &back.p_upgrade_cost, &back.a_upgrade_cost, &back.r_upgrade_cost,
                             &back.aim_upgrade_cost}) {
        EXPECT_EQ(Costs(*list), Costs(back.h_upgrade_cost)) << "the cloud carries only the health costs";
    }
    // The first tank was uploaded with damage costs 0, 1, 2, 3, 4, but the text has no place for
    // them. They come back as the health costs 0, 400, 650, 1000, 1450, so this loss is expected
    // behaviour.
    EXPECT_NE(Costs(back.d_upgrade_cost), Costs(first.d_upgrade_cost));
    EXPECT_NE(back.prefabUP, nullptr) << "templates joined";
    EXPECT_TRUE(store->PlayerOwnedTanks[1]->IsPremium);
    EXPECT_EQ(store->PlayerMoney, 31337);
    EXPECT_FALSE(store->Tutorial);
    EXPECT_TRUE(store->SummerLevelStats.at(6).unlocked);
    EXPECT_EQ(map->received, map->texts) << "every territory handed to the map, in order";
    EXPECT_EQ(notices, (std::vector<std::pair<std::string, float>>{{"Game loaded from cloud", 5.f}}));
    // Saved locally at once, without another upload.
    EXPECT_EQ(OnDisk().GetInt("money"), 31337);
    EXPECT_EQ(OnDisk().GetString("name1"), "Tiger");
    EXPECT_TRUE(cloud->opened.empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The flag is compared as exact text, unlike the mute field, which must be a number. Anything
// other than "True", even an empty part, gives an ordinary tank and does not cause a refusal.
TEST_F(CloudSaveTest, OnlyTheExactTextTrueMakesAPremiumTank) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {"False", false}, {"true", false}, {"TRUE", false}, {"1", false}, {"", false},
    };
    for (const auto& [flag, premium] : cases) {
        SCOPED_TRACE(flag);
        // The added slash becomes the terminator that Fields drops, so the list has exactly the 26
        // parts. The loop below joins them again without a final slash, the form SerializeTank
        // writes.
        auto parts = Fields(std::string(kT50Text) + "/", '/');
        parts[13] = flag;
        std::string text;
        for (size_t i = 0; i < parts.size(); ++i) text += (i ? "/" : "") + parts[i];
        // Loading a single tank text appends to the garage, so it is emptied to keep this case's
        // tank at index 0.
        store->PlayerOwnedTanks.clear();
        store->Deseraializetank(text);
        ASSERT_EQ(store->PlayerOwnedTanks.size(), 1u);
        EXPECT_EQ(store->PlayerOwnedTanks[0]->IsPremium, premium);
    }
}

TEST_F(CloudSaveTest, ATankTextThatDoesNotParseAddsNothing) {
    // The second case cuts the four letters of "T-50" but keeps the slash after them, which leaves
    // 26 parts with an empty name. The third replaces the first "3.5", which is the reload time.
    const std::pair<std::string, std::string> cases[] = {
        {"T-50/USSR/50", "has 3 parts, not 26"},
        {std::string(kT50Text).replace(0, 4, ""), "part 0 (name) is empty"},
        {std::string(kT50Text).replace(std::string(kT50Text).find("3.5"), 3, "fast"),
         "part 6 (reload) is not a number"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        logged.clear();
        store->Deseraializetank(text);
        EXPECT_TRUE(store->PlayerOwnedTanks.empty());
        EXPECT_EQ(Errors(), (std::vector<std::string>{"Tank text refused: \"" + text + "\" " + why}));
    }
    logged.clear();
    // "none" is the valid text of an empty slot, so it is skipped silently instead of being
    // refused for having one part.
    store->Deseraializetank("none");
    EXPECT_TRUE(store->PlayerOwnedTanks.empty());
    EXPECT_TRUE(logged.empty());
}

// One way to spoil a good cloud text, with the single error it must cause. With `drop` set, the
// field is erased and `value` is ignored, so the later fields move down by one and the count
// becomes 65.
struct BadText {
    const char* name;
    size_t field;       // the field replaced (or, with `drop`, removed)
    std::string value;  // its new text
    bool drop;
    std::string error;
};

// A load is all or nothing. Even a fault in the very last field, 65, must leave the money in field
// 0 unapplied, so the whole text has to be checked before any of it is stored.
TEST_F(CloudSaveTest, ABadCloudTextChangesNothingAndSaysWhichFieldIsWrong) {
    const std::string good = Upload();
    const auto fields = Fields(good);
    // Returns the tank text of one field with a single part replaced. For example, part(33, 22,
    // "abc") spoils the third health cost of tank 0, reported as h_upgrade_cost2 because the costs
    // start at part 20.
    auto part = [&](size_t field, size_t p, const std::string& value) {
        auto parts = Fields(fields[field] + "/", '/');
        parts[p] = value;
        std::string text;
        for (size_t i = 0; i < parts.size(); ++i) text += (i ? "/" : "") + parts[i];
        return text;
    };
    // The cases cover the count, plain numbers, tank parts and territory parts. Note that
    // 99999999999 is refused because it exceeds 2147483647, and that "nan" does not count as a
    // number for the reload time.
    const BadText cases[] = {
        {"a field missing", 40, "", true, "Cloud save refused: it has 65 fields, not 66"},
        {"money not a number", 0, "12a", false, "Cloud save refused: field 0 (money) is not a number"},
        {"money beyond 32 bits", 0, "99999999999", false, "Cloud save refused: field 0 (money) is not a number"},
        {"mute empty", 1, "", false, "Cloud save refused: field 1 (isGameMuted) is not a number"},
        {"a contract flag", 5, "x", false, "Cloud save refused: field 5 (SLS2) is not a number"},
        {"a tank of 25 parts", 33, fields[33].substr(0, fields[33].rfind('/')), false,
         "Cloud save refused: field 33 (tank 0) has 25 parts, not 26"},
        {"a reload time that is no number", 34, part(34, 6, "nan"), false,
         "Cloud save refused: field 34 (tank 1) part 6 (reload) is not a number"},
        {"a health cost", 33, part(33, 22, "abc"), false,
         "Cloud save refused: field 33 (tank 0) part 22 (h_upgrade_cost2) is not a number"},
        {"a nameless tank", 33, part(33, 0, ""), false, "Cloud save refused: field 33 (tank 0) part 0 (name) is empty"},
        {"a tier", 34, part(34, 25, "IV"), false,
         "Cloud save refused: field 34 (tank 1) part 25 (tier) is not a number"},
        {"a territory of four parts", 57, "1000/100/2/USA", false,
         "Cloud save refused: field 57 (territory 0) has 4 parts, not 5"},
        {"a territory out of the map", 65, "1000/100/2/USA/9", false,
         "Cloud save refused: field 65 (territory 8) part 4 (index) is 9, not a territory 0 to 8"},
        {"an unknown owner", 60, "1000/100/2/MARS/3", false,
         "Cloud save refused: field 60 (territory 3) part 3 (owner) is \"MARS\", not USA, USSR, GERMANY or YOU"},
        {"a territory power", 58, "lots/100/2/USA/1", false,
         "Cloud save refused: field 58 (territory 1) part 0 (power) is not a number"},
    };

    // The list as it stood before the bad texts, compared after each one to show that the garage
    // was not rebuilt.
    const auto garage = store->PlayerOwnedTanks;
    const auto diskBefore = OnDisk().GetInt("money");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bad = fields;
        if (c.drop) {
            bad.erase(bad.begin() + static_cast<std::ptrdiff_t>(c.field));
        } else {
            bad[c.field] = c.value;
        }
        // Both values differ from those in the text (31337 and false), so even a partly applied
        // load would be noticed. They are set again for each case.
        store->PlayerMoney = 5;
        store->Tutorial = true;
        muteCalls.clear();
        logged.clear();
        cloud->Deliver(Join(bad));

        EXPECT_EQ(Errors(), (std::vector<std::string>{c.error}));
        EXPECT_EQ(store->PlayerMoney, 5);
        EXPECT_TRUE(store->Tutorial);
        EXPECT_EQ(store->PlayerOwnedTanks, garage) << "the same records, untouched";
        EXPECT_FALSE(store->SummerLevelStats.at(7).unlocked);
        EXPECT_TRUE(muteCalls.empty());
        EXPECT_TRUE(map->received.empty());
        EXPECT_TRUE(notices.empty());
        EXPECT_EQ(OnDisk().GetInt("money"), diskBefore) << "nothing saved";
    }
    // The good text itself goes through.
    cloud->Deliver(good);
    EXPECT_EQ(store->PlayerMoney, 31337);
}

TEST_F(CloudSaveTest, AnEmptyCloudTextChangesNothingSilently) {
    Own("T-50");
    store->PlayerMoney = 77;
    logged.clear();
    // An empty text means there is nothing to load. It is not treated as a text with too few
    // fields, so no error appears, and the absent prefs file shows that no local save followed.
    cloud->Deliver("");
    EXPECT_EQ(store->PlayerMoney, 77);
    EXPECT_EQ(store->PlayerOwnedTanks.size(), 1u);
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / engine::Prefs::kFileName)) << "nothing saved";
}

// Numbers that parse but lie out of range are pulled to the nearest bound and the load continues,
// whereas text that is not a number refuses the whole load.
TEST_F(CloudSaveTest, CloudValuesOutsideTheirBoundsAreRepairedWithAWarning) {
    auto fields = Fields(Upload());
    fields[0] = "-40";
    auto tank = Fields(fields[33] + "/", '/');
    tank[14] = "9";   // h_upgrade_level
    tank[21] = "-3";  // h_upgrade_cost1
    fields[33].clear();
    for (size_t i = 0; i < tank.size(); ++i) fields[33] += (i ? "/" : "") + tank[i];
    logged.clear();
    cloud->Deliver(Join(fields));
    EXPECT_EQ(store->PlayerMoney, 0);
    const Tank& t = *store->PlayerOwnedTanks.at(0);
    EXPECT_EQ(t.h_upgrade_level, 5);
    EXPECT_EQ(Costs(t.h_upgrade_cost), (std::vector<int32_t>{0, 0, 650, 1000, 1450}));
    EXPECT_EQ(Costs(t.aim_upgrade_cost), (std::vector<int32_t>{0, 0, 650, 1000, 1450}));
    // The names end in the tank index and then the cost index, so h_upgrade_cost01 is cost 1 of
    // tank 0. The one bad cost of -3 is reported six times because the health costs are copied
    // into the five other lists and each list is checked by itself. With money and the level that
    // makes eight warnings, in this order.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Cloud save value money was -40, below 0; set to 0",
                              "Cloud save value h_upgrade_level0 was 9, outside 1 to 5; set to 5",
                              "Cloud save value h_upgrade_cost01 was -3, outside 0 to 2147483647; set to 0",
                              "Cloud save value d_upgrade_cost01 was -3, outside 0 to 2147483647; set to 0",
                              "Cloud save value p_upgrade_cost01 was -3, outside 0 to 2147483647; set to 0",
                              "Cloud save value a_upgrade_cost01 was -3, outside 0 to 2147483647; set to 0",
                              "Cloud save value r_upgrade_cost01 was -3, outside 0 to 2147483647; set to 0",
                              "Cloud save value aim_upgrade_cost01 was -3, outside 0 to 2147483647; set to 0",
                          }));
}

TEST_F(CloudSaveTest, LoadingAsksTheSlotForItsText) {
    // Loading just opens the slot for reading. The profile changes later, when the text is
    // delivered.
    store->LoadGameFromGoogleCloud();
    EXPECT_EQ(cloud->opened, (std::vector<bool>{false}));
}

TEST_F(CloudSaveTest, TheOfflineServiceIsNeverSignedInAndSaysSoWhenAsked) {
    OfflineCloudSave* offline = nullptr;
    engine->Build([&] { offline = &engine->CreateGameObject("Offline").AddComponent<OfflineCloudSave>(); });
    store->cloudSave = offline;
    Own("T-50");
    logged.clear();
    store->SaveGame(true, true);
    EXPECT_TRUE(logged.empty()) << "no upload is attempted and nothing is said";
    // The default of -1 tells a missing key from a stored 0, so this proves that the save wrote
    // the signed-out state.
    EXPECT_EQ(OnDisk().GetInt("loggedToGoogleInLastSession", -1), 0);

    store->LoadGameFromGoogleCloud();
    // Called directly, because SaveGame does not open the slot while signed out. The load above
    // and this upload each log "Open Save" followed by their own reason.
    offline->OpenSave(true);
    EXPECT_EQ(Texts(engine::LogType::Log),
              (std::vector<std::string>{"Open Save", "Cloud save not read: not signed in", "Open Save",
                                        "Cloud save not uploaded: not signed in"}));
    EXPECT_EQ(store->PlayerOwnedTanks.size(), 1u);
}

}  // namespace
