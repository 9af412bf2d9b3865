/*
 * Checks upgrade levels and perks given on the command line, from text to battle report.
 * TeamLoadout first parses the text into one group per tank, or a single group for the whole team,
 * and Apply then writes the groups into the team's tank records. The tests follow that path:
 * parsing, error messages, the changed records against the garage's own upgrade steps, and last
 * the simulator's printed report with and without a loadout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SimArgs.h"
#include "SimRun.h"
#include "TeamLoadout.h"
#include "data/StatTable.h"
#include "data/Tank.h"
#include "garage/TankUpgrade.h"
#include "support/PerkIdPrint.h"

namespace {

using tools::SimArgs;
using tools::TeamLoadout;

// A record with a kind's perks, as the catalogue would make one.
std::shared_ptr<Tank> Record() {
    // Every call makes a new record, since Apply changes records in place and a shared one would
    // mix the tanks' results.
    auto t = std::make_shared<Tank>();
    t->Health = 400;
    t->Damage = 50;
    t->Precision = 72;
    t->Armor = 31;
    t->ReloadTime = 3.5f;
    t->Penetration = 59;
    // Starts with perks set, so the tests can tell replaced or removed perks from untouched ones.
    t->perk1 = "smoke";
    t->perk2 = "none";
    t->passiveperk = "faster_reload";
    return t;
}

TEST(SimLoadout, ReadsLevelsForEveryTankOrPerTank) {
    struct Case {
        std::string text;
        std::vector<TeamLoadout::Levels> levels;  // h, d, p, a, r, aim
    };
    // A lone number sets all six tracks, and a track that is not named stays at level 1. A slash
    // starts the next tank's group, so 5/3/p=2 gives three groups. Spaces around names and numbers
    // are ignored.
    const std::vector<Case> cases{
        {"5", {{5, 5, 5, 5, 5, 5}}},
        {"1", {{1, 1, 1, 1, 1, 1}}},
        {"d=5,aim=3", {{1, 5, 1, 1, 1, 3}}},
        {" h = 2 , r=4 ", {{2, 1, 1, 1, 4, 1}}},
        {"5/3/p=2", {{5, 5, 5, 5, 5, 5}, {3, 3, 3, 3, 3, 3}, {1, 1, 2, 1, 1, 1}}},
    };
    // The expected levels above are listed in this order.
    EXPECT_EQ(TeamLoadout::TrackNames(), (std::array<std::string, 6>{"h", "d", "p", "a", "r", "aim"}));
    for (const Case& c : cases) {
        TeamLoadout l;
        EXPECT_EQ(l.ParseLevels(c.text), "") << c.text;
        EXPECT_EQ(l.levels, c.levels) << c.text;
    }
}

TEST(SimLoadout, ReadsPerksByTheirStoredNames) {
    TeamLoadout l;
    // Comma and semicolon both separate perks within one tank; only the slash moves to the next
    // tank.
    ASSERT_EQ(l.ParsePerks("explosive_shell,focus;better_aim"), "");
    ASSERT_EQ(l.perks.size(), 1u);
    EXPECT_EQ(l.perks[0], (std::vector<PerkId>{PerkId::ExplosiveShell, PerkId::Focus, PerkId::BetterAim}));
    ASSERT_EQ(l.ParsePerks("Dodge, smoke / none / Better_hull_construction"), "");
    // The second parse replaces the first one's group instead of adding to it: three groups, not
    // four.
    ASSERT_EQ(l.perks.size(), 3u);
    EXPECT_EQ(l.perks[0], (std::vector<PerkId>{PerkId::Dodge, PerkId::Smoke}));
    // The word none gives a tank an empty group, which still holds its place between the other
    // two.
    EXPECT_TRUE(l.perks[1].empty());
    EXPECT_EQ(l.perks[2], std::vector<PerkId>{PerkId::BetterHullConstruction});
}

TEST(SimLoadout, NamesWhatIsWrong) {
    // The common start of the level messages; each row adds the refused text and the closing
    // quote.
    const std::string levels =
        "--levels expects a level 1 to 5, or TRACK=LEVEL pairs with the tracks h, d, p, a, r, "
        "aim, for every tank or per tank separated by \"/\", not \"";
    // The perk rows cover a wrong capital letter, three active perks, and two passive perks. The
    // last two break the limits separately, although both get the same message.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--levels", "6"}, levels + "6\""},
        {{"--levels", "0"}, levels + "0\""},
        {{"--levels", ""}, levels + "\""},
        {{"--levels", "damage=5"}, levels + "damage=5\""},
        {{"--levels", "d=5,aim"}, levels + "d=5,aim\""},
        {{"--levels", "5//5"}, levels + "5//5\""},
        {{"--perks", "dodge"},
         "--perks: \"dodge\" is no perk; perks are spelled as the game stores them, e.g. explosive_shell, Dodge, "
         "Better_hull_construction"},
        {{"--perks", "focus,smoke,Dodge"},
         "--perks: a tank takes at most two active perks and one passive perk, not \"focus,smoke,Dodge\""},
        {{"--perks", "better_aim;better_armor"},
         "--perks: a tank takes at most two active perks and one passive perk, not \"better_aim;better_armor\""},
        {{"--levels"}, "--levels needs a value"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(SimArgs::Parse(args).error, message) << ::testing::PrintToString(args);
    }
    // Two groups fit neither the whole team nor three tanks one by one, so the run stops with code
    // 2 and prints no report.
    std::ostringstream out, err;
    EXPECT_EQ(tools::RunSimulator({"--levels", "5/5", "--runs", "1"}, out, err), 2);
    EXPECT_EQ(err.str(),
              "kestrava-sim: --levels gives 2 groups for a team of 3 tanks; give one group for all or one per tank\n");
    EXPECT_EQ(out.str(), "");
}

TEST(SimLoadout, UpgradesWithTheGaragesStepsAndReplacesTheKindsPerks) {
    TeamLoadout l;
    ASSERT_EQ(l.ParseLevels("5/h=3,r=2/1"), "");
    ASSERT_EQ(l.ParsePerks("better_armor,Dodge,focus/none/inspiration"), "");
    TankList team{Record(), Record(), Record()};
    l.Apply(team);

    // Four health steps: 400 -> 420 -> 441 -> 463 -> 486, as the garage's upgrade panel would.
    Tank garage(*Record());
    // Level 1 to level 5 is four steps on every track. The steps are repeated rather than computed
    // at once because health is a whole number after each one: 441 becomes 463, then 486.
    for (int i = 0; i < 4; ++i) {
        for (TankStat s : StatTable::kTrackOrder) TankUpgrade::Step(garage, s);
    }
    EXPECT_EQ(team[0]->Health, 486);
    // Goes through the stat table with member pointers, so every stat listed there is compared,
    // both its value and its level.
    StatTable::ForEach([&](const auto& stat) {
        EXPECT_EQ(team[0].get()->*stat.record, garage.*stat.record) << stat.name;
        EXPECT_EQ(team[0].get()->*stat.level, 5) << stat.name;
    });
    // Sorted by kind, not by position: better_armor was named first but is passive, so Dodge and
    // focus fill the two active places in the order given.
    EXPECT_EQ(team[0]->perk1, "Dodge");
    EXPECT_EQ(team[0]->perk2, "focus");
    EXPECT_EQ(team[0]->passiveperk, "better_armor");

    // Health level 3 is two steps, 400 -> 420 -> 441. Damage was not named, so it keeps level 1
    // and its 50.
    EXPECT_EQ(team[1]->h_upgrade_level, 3);
    EXPECT_EQ(team[1]->Health, 441);
    EXPECT_EQ(team[1]->r_upgrade_level, 2);
    EXPECT_EQ(team[1]->d_upgrade_level, 1);
    EXPECT_EQ(team[1]->Damage, 50);
    EXPECT_EQ(team[1]->perk1, "none") << "\"none\" takes the kind's perks away";
    EXPECT_EQ(team[1]->passiveperk, "none");

    // Level 1 means no steps. One active perk fills the first place, and the second becomes none.
    EXPECT_EQ(team[2]->Health, 400);
    EXPECT_EQ(team[2]->perk1, "inspiration");
    EXPECT_EQ(team[2]->perk2, "none");
}

// Without the options the report is what it always was; with them it names them and the battles
// are played by the upgraded team.
TEST(SimLoadout, TheReportNamesTheLoadoutOnlyWhenOneIsGiven) {
    // A fixed seed and no wall time make the reports comparable byte for byte.
    const std::vector<std::string> base{"--contract", "4", "--runs", "3", "--seed", "5", "--no-wall-time"};
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        EXPECT_EQ(tools::RunSimulator(args, out, err), 0) << err.str();
        return out.str();
    };
    const std::string plain = run({});
    EXPECT_EQ(plain.find("levels"), std::string::npos);
    EXPECT_EQ(plain.find("perks"), std::string::npos);

    // Level 1 and no perks is the starting team as it is: the same battles, two more lines.
    const std::string same = run({"--levels", "1", "--perks", "none"});
    // Splits the report at the runs line: the loadout lines come just before it, and the battle
    // results after it must match exactly.
    const size_t runsAt = same.find("runs ");
    EXPECT_EQ(same.substr(0, runsAt), plain.substr(0, plain.find("runs ")) + "levels 1\nperks none\n");
    EXPECT_EQ(same.substr(runsAt), plain.substr(plain.find("runs ")));

    const std::string upgraded = run({"--levels", "5", "--perks", "explosive_shell,focus;refined_shells"});
    // Compared from the wins line on, because the added loadout lines alone would make the full
    // reports differ.
    EXPECT_NE(upgraded.substr(upgraded.find("wins ")), plain.substr(plain.find("wins ")));
    EXPECT_NE(upgraded.find("levels 5\nperks explosive_shell,focus;refined_shells\n"), std::string::npos);
}

}  // namespace
