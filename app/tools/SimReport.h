#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "SimArgs.h"

namespace tools {

// Battle seconds summed exactly, in units of 2^-64 s: the sum of a run is the same number however
// its battles are split and added back together, where adding doubles depends on the order.
__extension__ typedef __int128 ExactSeconds;

// The totals of a simulation run, and their text and JSON forms.
struct SimReport {
    int level = 1;
    std::vector<std::string> team;
    // The --levels and --perks options as given; empty when not given (the report leaves them out).
    std::string levels;
    std::string perks;
    int runs = 0;
    // A slice of a run (--first, --count) plays battles first .. first + runs - 1; its JSON form
    // carries the totals too, so slices merge into the report of the whole run.
    bool slice = false;
    int64_t first = 0;
    uint64_t seed = 0;
    int wins = 0;
    int losses = 0;
    int stuck = 0;
    // Totals over the battles; the means are made from them.
    ExactSeconds sumSeconds = 0;
    int64_t sumShots = 0;
    int64_t sumKills = 0;
    int64_t sumPlayerTanksLost = 0;
    double meanSeconds = 0;
    double meanShots = 0;
    double meanKills = 0;
    double meanPlayerTanksLost = 0;
    int errorsLogged = 0;
    // Of errorsLogged, the ones heard while the simulator started: a merge counts them once.
    int startupErrors = 0;

    static SimReport Summarise(const SimArgs& args, const std::vector<std::string>& team,
                               const std::vector<BattleResult>& results);
    // The means from the totals and the runs.
    void ComputeMeans();
    // "contract 7", "siege medium".
    std::string BattleName() const;
    // Lines of "what value".
    std::string Text() const;
    // One JSON object on one line.
    std::string Json() const;
    // A slice's JSON form read back; sets error (and returns an empty report) when it is not one.
    static SimReport FromJson(const std::string& text, std::string& error);
    // Slices of one run, in any order, added up: a whole run's report when they cover battles from 0
    // on, else a slice again. Sets error when they are of other battles or leave a gap or overlap.
    static SimReport Merge(std::vector<SimReport> slices, std::string& error);
};

}  // namespace tools
