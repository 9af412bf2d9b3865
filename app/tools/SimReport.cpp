#include "SimReport.h"

#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tools {

namespace {

const char* SiegeName(int level) {
    return level == -1 ? "easy" : level == -2 ? "medium" : "hard";
}

// Seconds of a battle are at most hours, so scaled by 2^64 they fit and, from 2^-12 s up, they
// are whole numbers (a double carries 53 bits); anything smaller rounds to the unit.
ExactSeconds ToExact(double seconds) {
    return static_cast<ExactSeconds>(std::nearbyint(std::ldexp(seconds, 64)));
}

double FromExact(ExactSeconds seconds) {
    return std::ldexp(static_cast<double>(seconds), -64);
}

}  // namespace

SimReport SimReport::Summarise(const SimArgs& args, const std::vector<std::string>& team,
                               const std::vector<BattleResult>& results) {
    SimReport r;
    r.level = args.level;
    r.team = team;
    r.levels = args.loadout.levels.empty() ? "" : args.loadout.levelsText;
    r.perks = args.loadout.perks.empty() ? "" : args.loadout.perksText;
    r.seed = args.seed;
    r.runs = static_cast<int>(results.size());
    for (const BattleResult& b : results) {
        if (!b.ended) {
            ++r.stuck;
        } else if (b.win) {
            ++r.wins;
        } else {
            ++r.losses;
        }
        r.sumSeconds += ToExact(b.seconds);
        r.sumShots += b.shots;
        r.sumKills += b.kills;
        r.sumPlayerTanksLost += b.playerTanksLost;
    }
    r.ComputeMeans();
    return r;
}

void SimReport::ComputeMeans() {
    if (runs <= 0) return;
    const double n = runs;
    meanSeconds = FromExact(sumSeconds) / n;
    meanShots = static_cast<double>(sumShots) / n;
    meanKills = static_cast<double>(sumKills) / n;
    meanPlayerTanksLost = static_cast<double>(sumPlayerTanksLost) / n;
}

std::string SimReport::BattleName() const {
    return level > 0 ? "contract " + std::to_string(level) : std::string("siege ") + SiegeName(level);
}

std::string SimReport::Text() const {
    std::ostringstream out;
    out << std::fixed << std::setprecision(3);
    out << "battle " << BattleName() << "\n";
    out << "team ";
    for (size_t i = 0; i < team.size(); ++i) out << (i ? ", " : "") << team[i];
    out << "\n";
    if (!levels.empty()) out << "levels " << levels << "\n";
    if (!perks.empty()) out << "perks " << perks << "\n";
    out << "runs " << runs << "\n";
    out << "seed " << seed << "\n";
    out << "wins " << wins << "\n";
    out << "losses " << losses << "\n";
    out << "stuck " << stuck << "\n";
    out << "win rate " << std::setprecision(1) << (runs ? 100.0 * wins / runs : 0.0) << " %\n" << std::setprecision(3);
    out << "mean battle length " << meanSeconds << " s\n";
    out << "mean shots " << meanShots << "\n";
    out << "mean kills " << meanKills << "\n";
    out << "mean player tanks lost " << meanPlayerTanksLost << "\n";
    out << "errors logged " << errorsLogged << "\n";
    return out.str();
}

std::string SimReport::Json() const {
    nlohmann::ordered_json j;
    j["battle"] = level > 0 ? "contract" : "siege";
    if (level > 0) {
        j["contract"] = level;
    } else {
        j["siege"] = SiegeName(level);
    }
    j["team"] = team;
    if (!levels.empty()) j["levels"] = levels;
    if (!perks.empty()) j["perks"] = perks;
    j["runs"] = runs;
    j["seed"] = seed;
    j["wins"] = wins;
    j["losses"] = losses;
    j["stuck"] = stuck;
    j["meanBattleSeconds"] = meanSeconds;
    j["meanShots"] = meanShots;
    j["meanKills"] = meanKills;
    j["meanPlayerTanksLost"] = meanPlayerTanksLost;
    j["errorsLogged"] = errorsLogged;
    return j.dump() + "\n";
}

}  // namespace tools
