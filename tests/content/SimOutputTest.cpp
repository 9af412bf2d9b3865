#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "SimRun.h"
#include "scenes/battle/BattleHandOff.h"

namespace {

struct SimResult {
    int code;
    std::string out;
    std::string err;
};

SimResult Sim(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tools::RunSimulator(args, out, err);
    return {code, out.str(), err.str()};
}

// The same seed prints the same bytes, in both forms; the wall time goes apart to the errors.
TEST(SimOutput, SameSeedSameBytes) {
    const std::vector<std::string> args{"--contract", "2", "--seed", "17"};
    const SimResult a = Sim(args);
    const SimResult b = Sim(args);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out.find("wall time"), std::string::npos);
    EXPECT_EQ(a.out.substr(0, 45), "battle contract 2\nteam T-50, Panzer III, M24 ");
    EXPECT_EQ(a.err.substr(0, 10), "wall time ");
    EXPECT_EQ(a.err.back(), '\n');

    std::vector<std::string> quiet = args;
    quiet.push_back("--no-wall-time");
    const SimResult q = Sim(quiet);
    ASSERT_EQ(q.code, 0);
    EXPECT_EQ(q.out, a.out);
    EXPECT_EQ(q.err, "");

    // The JSON form carries the same numbers, and also repeats byte for byte.
    std::vector<std::string> json = args;
    json.push_back("--json");
    const SimResult j1 = Sim(json);
    const SimResult j2 = Sim(json);
    ASSERT_EQ(j1.code, 0);
    EXPECT_EQ(j1.out, j2.out);
    const auto parsed = nlohmann::json::parse(j1.out);
    EXPECT_FALSE(parsed.contains("wallSeconds"));
    EXPECT_EQ(parsed["runs"], 1);
    EXPECT_EQ(parsed["seed"], 17);
    EXPECT_EQ(parsed["contract"], 2);
    EXPECT_EQ(parsed["wins"].get<int>() + parsed["losses"].get<int>() + parsed["stuck"].get<int>(), 1);
    std::ostringstream wins;
    wins << "\nwins " << parsed["wins"].get<int>() << "\nlosses " << parsed["losses"].get<int>() << "\n";
    EXPECT_NE(a.out.find(wins.str()), std::string::npos) << a.out;
}

// The seed reaches the battles: another seed plays other battles.
TEST(SimOutput, OtherSeedOtherBattles) {
    const SimResult a = Sim({"--siege", "easy", "--seed", "1", "--no-wall-time", "--json"});
    const SimResult b = Sim({"--siege", "easy", "--seed", "2", "--no-wall-time", "--json"});
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(b.code, 0);
    const auto ja = nlohmann::json::parse(a.out);
    const auto jb = nlohmann::json::parse(b.out);
    EXPECT_EQ(ja["siege"], "easy");
    EXPECT_NE(ja["meanBattleSeconds"], jb["meanBattleSeconds"]);
}

// Battle k of a run plays the same alone as after battles 0 .. k-1 on the same engine: each has its
// own random stream and clock, and nothing of one battle reaches the next.
TEST(SimOutput, BattleAloneEqualsBattleInARun) {
    const auto json = [](const std::vector<std::string>& args) {
        std::vector<std::string> all{"--contract", "3", "--seed", "11", "--json", "--no-wall-time"};
        all.insert(all.end(), args.begin(), args.end());
        const SimResult r = Sim(all);
        EXPECT_EQ(r.code, 0) << r.err;
        return nlohmann::json::parse(r.out);
    };
    const auto run = json({"--runs", "4"});
    std::vector<nlohmann::json> one;
    one.reserve(4);
    for (int k = 0; k < 4; ++k) one.push_back(json({"--first", std::to_string(k), "--count", "1"}));
    double seconds = 0, shots = 0;
    int wins = 0;
    for (const auto& j : one) {
        EXPECT_EQ(j["runs"], 1);
        seconds += j["meanBattleSeconds"].get<double>();
        shots += j["meanShots"].get<double>();
        wins += j["wins"].get<int>();
    }
    EXPECT_NEAR(run["meanBattleSeconds"].get<double>(), seconds / 4, 1e-9);
    EXPECT_EQ(run["meanShots"].get<double>(), shots / 4);
    EXPECT_EQ(run["wins"].get<int>(), wins);
    // Another index is another battle.
    EXPECT_NE(one[0]["meanBattleSeconds"], one[2]["meanBattleSeconds"]);

    // One engine playing battles out of order, after a battle of another contract: each is the
    // battle its number gives. (One simulator at a time: the game's services are single.)
    tools::BattleSimulator sim(11);
    const auto& team = content::BattleHandOff::StartingTeamNames();
    sim.PlayBattle(7, 12, team);
    for (int k : {3, 1}) {
        const tools::BattleResult r = sim.PlayBattle(k, 3, team);
        EXPECT_EQ(r.seconds, one[k]["meanBattleSeconds"].get<double>()) << k;
        EXPECT_EQ(r.shots, one[k]["meanShots"].get<double>()) << k;
        EXPECT_EQ(r.win ? 1 : 0, one[k]["wins"].get<int>()) << k;
        EXPECT_EQ(r.kills, one[k]["meanKills"].get<double>()) << k;
    }
}

// Slices of a run, merged in any order, print the bytes one run of all their battles prints; from
// a later battle on they merge into a slice again. Files that do not fit together are refused.
TEST(SimOutput, MergedSlicesEqualOneRun) {
    const std::vector<std::string> base{"--contract", "2", "--seed", "5", "--json", "--no-wall-time"};
    const auto slice = [&](int first, int count) {
        std::vector<std::string> args = base;
        for (const std::string& a :
             {std::string("--first"), std::to_string(first), std::string("--count"), std::to_string(count)})
            args.push_back(a);
        const SimResult r = Sim(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out;
    };
    std::vector<std::string> whole = base;
    whole.insert(whole.end(), {"--runs", "6"});
    const std::string run = Sim(whole).out;

    const auto dir = std::filesystem::temp_directory_path() / ("kestrava-merge-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = [&](const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // Battles 0..5 cut up three ways, the files named out of order.
    const std::string s01 = file("a", slice(0, 1)), s15 = file("b", slice(1, 5)), s02 = file("c", slice(0, 2)),
                      s23 = file("d", slice(2, 1)), s36 = file("e", slice(3, 3)), s06 = file("f", slice(0, 6));
    const std::vector<std::vector<std::string>> covers{{s06}, {s15, s01}, {s36, s02, s23}};
    for (const auto& files : covers) {
        std::vector<std::string> args{"merge"};
        args.insert(args.end(), files.begin(), files.end());
        const SimResult m = Sim(args);
        EXPECT_EQ(m.code, 0) << m.err;
        EXPECT_EQ(m.out, run) << ::testing::PrintToString(files);
    }
    // Battles 2..5 merge into the slice that plays them.
    EXPECT_EQ(Sim({"merge", s36, s23}).out, slice(2, 4));

    const std::string whole6 = file("g", run);
    const std::string other =
        file("h", Sim({"--contract", "2", "--seed", "6", "--json", "--first", "1", "--count", "5"}).out);
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused{
        {{"merge", s01, s36}, "kestrava-sim merge: battles 1 to 2 are missing\n"},
        {{"merge", s02, s15}, "kestrava-sim merge: battle 1 is in more than one report\n"},
        {{"merge", s01, other}, "kestrava-sim merge: the reports are of different battles, teams or seeds\n"},
        {{"merge", whole6},
         "kestrava-sim merge: " + whole6 + ": not a slice's report (made with --first or --count)\n"},
        {{"merge", (dir / "none").string()}, "kestrava-sim merge: cannot read " + (dir / "none").string() + "\n"},
    };
    for (const auto& [args, message] : refused) {
        const SimResult r = Sim(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message);
    }
    std::filesystem::remove_all(dir);
}

// Battles spread over worker processes print the bytes one process prints, in both forms and
// for a slice; a worker's failure comes back as the run's own.
TEST(SimOutput, SameBytesForAnyJobs) {
    const std::vector<std::vector<std::string>> cases{
        {"--contract", "2", "--seed", "5", "--runs", "9", "--json"},
        {"--siege", "easy", "--seed", "3", "--runs", "4"},
        {"--contract", "4", "--seed", "8", "--first", "3", "--count", "5", "--json"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c;
        args.insert(args.end(), {"--no-wall-time", "--jobs", "1"});
        const SimResult one = Sim(args);
        ASSERT_EQ(one.code, 0) << one.err;
        for (const char* jobs : {"3", "8"}) {
            args.back() = jobs;
            const SimResult many = Sim(args);
            EXPECT_EQ(many.code, 0) << many.err;
            EXPECT_EQ(many.out, one.out) << ::testing::PrintToString(args);
            EXPECT_EQ(many.err, "");
        }
    }
    const SimResult bad = Sim({"--contract", "31", "--runs", "4", "--jobs", "2"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "kestrava-sim: there is no contract 31\n");
}

}  // namespace
