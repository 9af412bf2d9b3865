/*
 * Checks how the simulator's command line becomes settings, and what the program answers when it
 * cannot run. The parser tests are tables: each row's arguments go through SimArgs::Parse, and the
 * result is compared with the expected fields or the exact error text. An empty error means the
 * arguments were accepted. The last test goes one level up to RunSimulator and looks at the exit
 * code and at what lands on the output and error streams.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <sstream>
#include <string>
#include <vector>

#include "SimArgs.h"
#include "SimRun.h"

namespace {

using tools::SimArgs;

// One accepted command line and the settings it must give. The rows below fill it by position, so
// the order of the fields matters.
struct Accepted {
    std::vector<std::string> args;
    // Holds both kinds of battle: a contract as its positive number, a siege as -1 for easy, -2
    // for medium and -3 for hard. Without either option it is contract 1.
    int level;
    // Empty when no team is named on the command line.
    std::vector<std::string> team;
    int runs;
    // Uses the full unsigned 64-bit range; 18446744073709551615 is the largest value a row can
    // hold.
    uint64_t seed;
    bool json;
    // True unless --no-wall-time is given, unlike the other two flags, which start false.
    bool wallTime;
    bool help;
};

TEST(SimArgs, ReadsEveryOption) {
    const std::vector<Accepted> cases{
        {{}, 1, {}, 1, 1, false, true, false},
        {{"--contract", "7", "--runs", "20", "--seed", "42", "--json"}, 7, {}, 20, 42, true, true, false},
        {{"--siege", "easy"}, -1, {}, 1, 1, false, true, false},
        {{"--siege", "medium", "--runs", "3"}, -2, {}, 3, 1, false, true, false},
        {{"--siege", "hard"}, -3, {}, 1, 1, false, true, false},
        // Spaces belong to a name only inside it.
        {{"--team", "T-50, Panzer III ,M24 Chaffe"}, 1, {"T-50", "Panzer III", "M24 Chaffe"}, 1, 1, false, true, false},
        {{"--team", "Tiger II"}, 1, {"Tiger II"}, 1, 1, false, true, false},
        {{"--no-wall-time", "--json"}, 1, {}, 1, 1, true, false, false},
        {{"--seed", "18446744073709551615"}, 1, {}, 1, 18446744073709551615ull, false, true, false},
        {{"--seed", "0", "--contract", "30"}, 30, {}, 1, 0, false, true, false},
        // A later value of the same option replaces the earlier one.
        {{"--contract", "2", "--contract", "5"}, 5, {}, 1, 1, false, true, false},
        {{"--help"}, 1, {}, 1, 1, false, true, true},
        {{"-h"}, 1, {}, 1, 1, false, true, true},
    };
    // A slice of a run: battles first .. first + count - 1.
    const std::vector<std::tuple<std::vector<std::string>, int64_t, int>> slices{
        {{"--first", "5", "--count", "3"}, 5, 3},
        {{"--count", "4"}, 0, 4},
        {{"--first", "9000000000"}, 9000000000, 1},
    };
    // The count of a slice lands in runs, the same field --runs fills. Either option alone makes a
    // slice: --count 4 starts at battle 0, and --first 9000000000 plays one battle. That start
    // does not fit in 32 bits, so first must stay 64 bits wide.
    for (const auto& [args, first, count] : slices) {
        const SimArgs a = SimArgs::Parse(args);
        EXPECT_EQ(a.error, "") << ::testing::PrintToString(args);
        EXPECT_TRUE(a.slice);
        EXPECT_EQ(a.first, first);
        EXPECT_EQ(a.runs, count);
    }
    // Zero means the option was not given; typing --jobs 0 is refused in the next test.
    EXPECT_EQ(SimArgs::Parse({}).jobs, 0) << "one per core";
    EXPECT_EQ(SimArgs::Parse({"--jobs", "6"}).jobs, 6);
    for (const Accepted& c : cases) {
        const SimArgs a = SimArgs::Parse(c.args);
        // None of these rows names --first or --count, so none may be taken for a slice.
        EXPECT_FALSE(a.slice);
        EXPECT_EQ(a.first, 0);
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(a.error, "") << shown;
        EXPECT_EQ(a.level, c.level) << shown;
        EXPECT_EQ(a.team, c.team) << shown;
        EXPECT_EQ(a.runs, c.runs) << shown;
        EXPECT_EQ(a.seed, c.seed) << shown;
        EXPECT_EQ(a.json, c.json) << shown;
        EXPECT_EQ(a.wallTime, c.wallTime) << shown;
        EXPECT_EQ(a.help, c.help) << shown;
    }
}

// Compares whole messages, so a changed wording breaks a row. Among the edges are a seed one above
// the 64-bit maximum, a number with trailing letters, an empty name between two commas, and
// options that exclude each other, which give the same message in either order.
TEST(SimArgs, NamesWhatIsWrong) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--frames", "3"}, "unknown argument \"--frames\""},
        {{"7"}, "unknown argument \"7\""},
        {{"--contract"}, "--contract needs a value"},
        {{"--runs", "5", "--seed"}, "--seed needs a value"},
        {{"--contract", "0"}, "--contract expects a contract number from 1, not \"0\""},
        {{"--contract", "x"}, "--contract expects a contract number from 1, not \"x\""},
        {{"--contract", "3.5"}, "--contract expects a contract number from 1, not \"3.5\""},
        {{"--siege", "brutal"}, "--siege expects easy, medium or hard, not \"brutal\""},
        {{"--siege", "Easy"}, "--siege expects easy, medium or hard, not \"Easy\""},
        {{"--contract", "3", "--siege", "hard"}, "--contract and --siege cannot be used together"},
        {{"--siege", "hard", "--contract", "3"}, "--contract and --siege cannot be used together"},
        {{"--runs", "0"}, "--runs expects a whole number from 1, not \"0\""},
        {{"--runs", "-2"}, "--runs expects a whole number from 1, not \"-2\""},
        {{"--runs", "5x"}, "--runs expects a whole number from 1, not \"5x\""},
        {{"--runs", ""}, "--runs expects a whole number from 1, not \"\""},
        {{"--seed", "-1"}, "--seed expects a whole number from 0, not \"-1\""},
        {{"--seed", "18446744073709551616"}, "--seed expects a whole number from 0, not \"18446744073709551616\""},
        {{"--team", ""}, "--team expects one to three tank names separated by commas, not \"\""},
        {{"--team", "T-50,,KV-1"}, "--team expects one to three tank names separated by commas, not \"T-50,,KV-1\""},
        {{"--team", "T-50,"}, "--team expects one to three tank names separated by commas, not \"T-50,\""},
        {{"--team", "A,B,C,D"}, "--team expects one to three tank names separated by commas, not \"A,B,C,D\""},
        {{"--first", "-1"}, "--first expects a battle number from 0, not \"-1\""},
        {{"--first", "x"}, "--first expects a battle number from 0, not \"x\""},
        {{"--count", "0"}, "--count expects a whole number from 1, not \"0\""},
        {{"--jobs", "0"}, "--jobs expects a whole number from 1, not \"0\""},
        {{"--jobs", "two"}, "--jobs expects a whole number from 1, not \"two\""},
        {{"--first", "3", "--runs", "4"}, "--runs cannot be used with --first or --count"},
        {{"--runs", "4", "--count", "2"}, "--runs cannot be used with --first or --count"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(SimArgs::Parse(args).error, message) << ::testing::PrintToString(args);
    }
}

// Exit codes and streams: usage and bad arguments never play a battle; names and levels the
// catalogue lacks are the caller's mistake too.
TEST(SimRun, RefusesWhatItCannotPlay) {
    struct Case {
        std::vector<std::string> args;
        int code;
        // Only the start of the error text, because the usage text that follows a bad argument is
        // not spelled out here.
        std::string errStarts;
    };
    // The first row fails while parsing. The other two parse well and fail against the catalogue,
    // which has no contract 31 and no tank kind Tigr; all three end with code 2.
    const std::vector<Case> cases{
        {{"--runs", "zero"}, 2, "kestrava-sim: --runs expects a whole number from 1, not \"zero\"\nusage: "},
        {{"--contract", "31"}, 2, "kestrava-sim: there is no contract 31\n"},
        {{"--team", "T-50,Tigr"}, 2, "kestrava-sim: no tank kind \"Tigr\" in the catalogue\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(tools::RunSimulator(c.args, out, err), c.code) << ::testing::PrintToString(c.args);
        EXPECT_EQ(out.str(), "") << ::testing::PrintToString(c.args);
        // Cuts the error text to the expected length before comparing; the full text is printed on
        // failure.
        EXPECT_EQ(err.str().substr(0, c.errStarts.size()), c.errStarts) << err.str();
    }
    // Help wins over the other options: --runs 3 plays nothing, the usage goes to the normal
    // output, and the code is 0.
    std::ostringstream out, err;
    EXPECT_EQ(tools::RunSimulator({"--help", "--runs", "3"}, out, err), 0);
    EXPECT_EQ(out.str(), SimArgs::Usage());
    EXPECT_EQ(err.str(), "");
}

}  // namespace
