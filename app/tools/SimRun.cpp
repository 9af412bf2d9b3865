#include "SimRun.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "BattleSimulator.h"
#include "SimArgs.h"
#include "SimReport.h"
#include "scenes/battle/BattleHandOff.h"

namespace tools {

namespace {

// kestrava-sim merge FILE...: slices' JSON reports added up into the one a single run prints.
int Merge(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    std::vector<SimReport> slices;
    for (const std::string& name : files) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            err << "kestrava-sim merge: cannot read " << name << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        slices.push_back(SimReport::FromJson(text.str(), error));
        if (!error.empty()) {
            err << "kestrava-sim merge: " << name << ": " << error << "\n";
            return 2;
        }
    }
    std::string error;
    const SimReport merged = SimReport::Merge(std::move(slices), error);
    if (!error.empty()) {
        err << "kestrava-sim merge: " << error << "\n";
        return 2;
    }
    out << merged.Json() << std::flush;
    return 0;
}

}  // namespace

int RunSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args.front() == "merge") {
        if (args.size() < 2) {
            err << "kestrava-sim merge: name the reports to merge\n" << SimArgs::Usage();
            return 2;
        }
        return Merge({args.begin() + 1, args.end()}, out, err);
    }
    const SimArgs a = SimArgs::Parse(args);
    if (!a.error.empty()) {
        err << "kestrava-sim: " << a.error << "\n" << SimArgs::Usage();
        return 2;
    }
    if (a.help) {
        out << SimArgs::Usage();
        return 0;
    }
    const std::vector<std::string> team = a.team.empty() ? content::BattleHandOff::StartingTeamNames() : a.team;
    if (std::string e = a.loadout.CheckTeamSize(team.size()); !e.empty()) {
        err << "kestrava-sim: " << e << "\n";
        return 2;
    }
    try {
        BattleSimulator sim(a.seed);
        std::vector<BattleResult> results;
        results.reserve(static_cast<size_t>(a.runs));
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < a.runs; ++i) results.push_back(sim.PlayBattle(a.first + i, a.level, team, a.loadout));
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;

        SimReport report = SimReport::Summarise(a, team, results);
        report.errorsLogged = sim.errorsLogged();
        // Flushed first, so on a terminal the wall time follows the report.
        out << (a.json ? report.Json() : report.Text()) << std::flush;
        // The one number a seed cannot fix goes apart, so the report is the same bytes every time.
        if (a.wallTime) err << "wall time " << std::fixed << std::setprecision(3) << wall.count() << " s\n";
        return 0;
    } catch (const std::invalid_argument& e) {
        err << "kestrava-sim: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "kestrava-sim: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace tools
