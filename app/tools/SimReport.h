#pragma once
#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "SimArgs.h"

namespace tools {

// The totals of a simulation run, and their text and JSON forms.
struct SimReport {
    int level = 1;
    std::vector<std::string> team;
    // The --levels and --perks options as given; empty when not given (the report leaves them out).
    std::string levels;
    std::string perks;
    int runs = 0;
    uint64_t seed = 0;
    int wins = 0;
    int losses = 0;
    int stuck = 0;
    double meanSeconds = 0;
    double meanShots = 0;
    double meanKills = 0;
    double meanPlayerTanksLost = 0;
    int errorsLogged = 0;

    static SimReport Summarise(const SimArgs& args, const std::vector<std::string>& team,
                               const std::vector<BattleResult>& results);
    // "contract 7", "siege medium".
    std::string BattleName() const;
    // Lines of "what value".
    std::string Text() const;
    // One JSON object on one line.
    std::string Json() const;
};

}  // namespace tools
