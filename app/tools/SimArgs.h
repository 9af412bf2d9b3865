#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TeamLoadout.h"

namespace tools {

// What kestrava-sim was asked to do on its command line.
struct SimArgs {
    // Contract level 1..30, or a siege: -1 easy, -2 medium, -3 hard.
    int level = 1;
    // Empty: the starting team.
    std::vector<std::string> team;
    // Upgrade levels and perks for the team; empty: fresh catalogue records.
    TeamLoadout loadout;
    int runs = 1;
    // The battles played: numbers first .. first + runs - 1 of the run (--first, --count).
    int64_t first = 0;
    // --first or --count was given: this is a slice of a longer run.
    bool slice = false;
    uint64_t seed = 1;
    // Worker processes; 0: one per core.
    int jobs = 0;
    bool json = false;
    bool wallTime = true;
    bool help = false;
    std::string error;  // set when the arguments make no sense

    static SimArgs Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace tools
