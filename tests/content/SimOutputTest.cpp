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

std::string WithoutLastLine(const std::string& text) {
    const size_t end = text.rfind('\n', text.size() - 2);
    return text.substr(0, end + 1);
}

std::string LastLine(const std::string& text) {
    const size_t end = text.rfind('\n', text.size() - 2);
    return text.substr(end + 1);
}

// The same seed prints the same bytes, in both forms; the wall time is the one thing apart.
TEST(SimOutput, SameSeedSameBytes) {
    const std::vector<std::string> args{"--contract", "2", "--runs", "2", "--seed", "17", "--no-wall-time"};
    const SimResult a = Sim(args);
    const SimResult b = Sim(args);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out.find("wall time"), std::string::npos);
    EXPECT_EQ(a.out.substr(0, 45), "battle contract 2\nteam T-50, Panzer III, M24 ");

    // With the wall time it is the last line, and everything above it is unchanged.
    std::vector<std::string> timed(args.begin(), args.end() - 1);
    const SimResult t = Sim(timed);
    ASSERT_EQ(t.code, 0) << t.err;
    EXPECT_EQ(WithoutLastLine(t.out), a.out);
    EXPECT_EQ(LastLine(t.out).substr(0, 10), "wall time ");

    // The JSON form carries the same numbers; its wall time field can be left out the same way.
    std::vector<std::string> json = args;
    json.push_back("--json");
    const SimResult j1 = Sim(json);
    json.pop_back();
    json.pop_back();
    json.push_back("--json");
    const SimResult j2 = Sim(json);
    ASSERT_EQ(j1.code, 0);
    ASSERT_EQ(j2.code, 0);
    const auto quiet = nlohmann::json::parse(j1.out);
    auto timedJson = nlohmann::json::parse(j2.out);
    EXPECT_FALSE(quiet.contains("wallSeconds"));
    ASSERT_TRUE(timedJson.contains("wallSeconds"));
    EXPECT_GT(timedJson["wallSeconds"].get<double>(), 0);
    timedJson.erase("wallSeconds");
    EXPECT_EQ(timedJson, quiet);
    EXPECT_EQ(quiet["runs"], 2);
    EXPECT_EQ(quiet["seed"], 17);
    EXPECT_EQ(quiet["contract"], 2);
    EXPECT_EQ(quiet["wins"].get<int>() + quiet["losses"].get<int>() + quiet["stuck"].get<int>(), 2);
    std::ostringstream wins;
    wins << "\nwins " << quiet["wins"].get<int>() << "\nlosses " << quiet["losses"].get<int>() << "\n";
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
