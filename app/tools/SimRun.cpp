#include "SimRun.h"

#include <chrono>
#include <exception>
#include <iomanip>
#include <ostream>
#include <stdexcept>

#include "BattleSimulator.h"
#include "SimArgs.h"
#include "SimReport.h"
#include "scenes/battle/BattleHandOff.h"

namespace tools {

int RunSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
