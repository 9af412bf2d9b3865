#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SimRun.h"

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

}  // namespace
