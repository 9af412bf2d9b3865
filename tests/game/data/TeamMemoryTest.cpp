#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/TeamMemory.h"

namespace {

using Mode = TeamMemory::Mode;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The last contract and siege teams through the real store: remembered as records, saved as the
// garage slots of the same save, loaded back after a restart. Strength is health + damage + armour
// + penetration of the catalogue kinds: IS-3 2291, Tiger 1512, KV-1 835, Panzer III 682,
// M4 Sherman 631, T-50 540.
class TeamMemoryTest : public profile_test::ProfileFixture {
protected:
    // Garage slots 0..5.
    TankList Garage() {
        for (const char* kind : {"T-50", "KV-1", "Tiger", "M4 Sherman", "IS-3", "Panzer III"}) Own(kind);
        return store->PlayerOwnedTanks;
    }
    TankList Recall(Mode mode) const { return store->lastTeams.Recall(mode, store->PlayerOwnedTanks); }
    // The recalled team by kind name, "" for an empty slot.
    std::vector<std::string> Names(Mode mode) const {
        std::vector<std::string> names;
        for (const auto& t : Recall(mode)) names.push_back(t ? t->name : "");
        return names;
    }
    // The recalled team by garage slot, -1 for an empty slot.
    std::vector<int> Slots(Mode mode) const {
        std::vector<int> slots;
        const TankList& garage = store->PlayerOwnedTanks;
        for (const auto& t : Recall(mode)) {
            const auto it = std::find(garage.begin(), garage.end(), t);
            slots.push_back(t && it != garage.end() ? static_cast<int>(it - garage.begin()) : -1);
        }
        return slots;
    }
    std::string OnDiskText(Mode mode) { return OnDisk().GetString(TeamMemory::Key(mode), "<missing>"); }
};

TEST_F(TeamMemoryTest, EachModesTeamIsKeptAcrossASaveAndARestart) {
    TankList g = Garage();
    store->lastTeams.Remember(Mode::Contract, {g[3], g[0], g[5]});
    store->lastTeams.Remember(Mode::Siege, {g[1], g[4], g[2]});
    EXPECT_EQ(Recall(Mode::Contract), (TankList{g[3], g[0], g[5]})) << "the records themselves, in their slots";
    EXPECT_EQ(Recall(Mode::Siege), (TankList{g[1], g[4], g[2]}));

    // An empty record in the garage takes no slot in the save, nor in the team's numbers.
    store->PlayerOwnedTanks.insert(store->PlayerOwnedTanks.begin() + 2, nullptr);
    store->SaveGame(false, false);
    EXPECT_EQ(OnDiskText(Mode::Contract), "3,0,5");
    EXPECT_EQ(OnDiskText(Mode::Siege), "1,4,2");
    Boot();
    EXPECT_EQ(Slots(Mode::Contract), (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(Slots(Mode::Siege), (std::vector<int>{1, 4, 2}));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(TeamMemoryTest, ASoldTankIsDroppedTheRestKeptAndTheGapTakesTheStrongest) {
    TankList g = Garage();
    store->lastTeams.Remember(Mode::Contract, {g[3], g[0], g[5]});
    // The T-50 in team slot 2 is sold; its record may live on elsewhere (the tank panel that sold it).
    store->PlayerOwnedTanks.erase(store->PlayerOwnedTanks.begin());
    EXPECT_EQ(Names(Mode::Contract), (std::vector<std::string>{"M4 Sherman", "IS-3", "Panzer III"}));

    // The garage slots shift down with the sale; the save numbers the tanks where they now stand.
    store->SaveGame(false, false);
    EXPECT_EQ(OnDiskText(Mode::Contract), "2,-,4");
    Boot();
    EXPECT_EQ(Names(Mode::Contract), (std::vector<std::string>{"M4 Sherman", "IS-3", "Panzer III"}));
}

TEST_F(TeamMemoryTest, TheGarageInAnotherOrderKeepsTheSameTanks) {
    TankList g = Garage();
    store->lastTeams.Remember(Mode::Siege, {g[3], g[0], g[5]});
    std::reverse(store->PlayerOwnedTanks.begin(), store->PlayerOwnedTanks.end());
    EXPECT_EQ(Recall(Mode::Siege), (TankList{g[3], g[0], g[5]}));
    store->SaveGame(false, false);
    EXPECT_EQ(OnDiskText(Mode::Siege), "2,5,0");
    Boot();
    EXPECT_EQ(Names(Mode::Siege), (std::vector<std::string>{"M4 Sherman", "T-50", "Panzer III"}));
}

TEST_F(TeamMemoryTest, APremiumTankStaysInAContractAndASiegeTeam) {
    TankList g = Garage();
    g[2]->IsPremium = true;  // the Tiger, as the first run gives it
    for (Mode mode : {Mode::Contract, Mode::Siege}) store->lastTeams.Remember(mode, {g[0], g[2], g[3]});
    store->SaveGame(false, false);
    Boot();
    for (Mode mode : {Mode::Contract, Mode::Siege}) {
        const TankList team = Recall(mode);
        ASSERT_TRUE(team[1]);
        EXPECT_TRUE(team[1]->IsPremium);
        EXPECT_EQ(Names(mode), (std::vector<std::string>{"T-50", "Tiger", "M4 Sherman"}));
    }
}

TEST_F(TeamMemoryTest, WithoutATeamTheThreeStrongestTanksThatCanFightFillIt) {
    struct Case {
        const char* name;
        std::vector<const char*> garage;
        std::vector<std::string> team;
    };
    const Case cases[] = {
        {"strongest first", {"T-50", "KV-1", "Tiger", "M4 Sherman", "IS-3", "Panzer III"}, {"IS-3", "Tiger", "KV-1"}},
        // Dicker Max and St.Emil weigh the same: the garage's order decides.
        {"equals in garage order", {"T-50", "St.Emil", "Dicker Max"}, {"St.Emil", "Dicker Max", "T-50"}},
        {"equals the other way", {"Dicker Max", "T-50", "St.Emil"}, {"Dicker Max", "St.Emil", "T-50"}},
        {"two tanks", {"T-50", "Tiger"}, {"Tiger", "T-50", ""}},
        {"no tank", {}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->PlayerOwnedTanks.clear();
        for (const char* kind : c.garage) Own(kind);
        for (Mode mode : {Mode::Contract, Mode::Siege}) EXPECT_EQ(Names(mode), c.team);
    }

    // A tank without a battle template is no choice, whether remembered or strongest.
    store->PlayerOwnedTanks.clear();
    TankList g = Garage();
    g[4]->prefabUP = nullptr;
    store->lastTeams.Remember(Mode::Contract, {g[4], g[0], g[1]});
    EXPECT_EQ(Names(Mode::Contract), (std::vector<std::string>{"Tiger", "T-50", "KV-1"}));
}

TEST_F(TeamMemoryTest, StoredTeamsAreReadStrictlyAndABadOneIsRepairedWithAWarning) {
    // Three garage tanks on disk; each run finds one stored text for the contract team.
    for (const char* kind : {"T-50", "KV-1", "Tiger"}) Own(kind);
    store->SaveGame(false, false);
    struct Case {
        std::string stored;
        std::string kept;     // what the next save writes back
        const char* warning;  // "" for none
    };
    const Case cases[] = {
        {"2,0,1", "2,0,1", ""},
        {"-,1,-", "-,1,-", ""},
        {"", "", ""},
        {"-,-,-", "", ""},
        {"5,0,1", "-,0,1", "names garage slot 5, which holds no tank; team slot 1 is left empty"},
        {"1,2,1", "1,2,-", "names garage slot 1 twice; team slot 3 is left empty"},
        {"1,2", "", "is not three garage slots; the last contract team is forgotten"},
        {"1,2,0,", "", "is not three garage slots"},
        {"1,,2", "", "is not three garage slots"},
        {"a,0,1", "", "is not three garage slots"},
        {"01,0,2", "", "is not three garage slots"},
        {"+1,0,2", "", "is not three garage slots"},
        {" 1,0,2", "", "is not three garage slots"},
        {"24,0,1", "", "is not three garage slots"},
        {"1;0;2", "", "is not three garage slots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.stored + "\"");
        Boot([&](engine::Prefs& prefs) { prefs.SetString(TeamMemory::kContractKey, c.stored); });
        const std::vector<std::string> warnings = Warnings();
        if (*c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr(TeamMemory::kContractKey));
            EXPECT_THAT(warnings[0], HasSubstr(c.warning));
        } else {
            EXPECT_THAT(warnings, IsEmpty());
        }
        EXPECT_EQ(store->PlayerOwnedTanks.size(), 3u) << "the garage loads all the same";
        store->SaveGame(false, false);
        EXPECT_EQ(OnDiskText(Mode::Contract), c.kept);
    }

    // Another kind of value is read as its text, and refused as a team.
    Boot([](engine::Prefs& prefs) { prefs.SetInt(TeamMemory::kSiegeKey, 2); });
    EXPECT_THAT(Warnings(), ::testing::Contains(HasSubstr("the last siege team is forgotten")));
    EXPECT_EQ(Names(Mode::Siege), (std::vector<std::string>{"Tiger", "KV-1", "T-50"}));
}

}  // namespace
