/*
 * Adds battle results up into whole-number totals and makes the means from those, so a run cut
 * into slices can be joined again without rounding differences. A slice leaves through Json with
 * its totals under "sums", returns through FromJson, and Merge sorts, checks and adds such slices.
 * Text and Json print the stored means, so ComputeMeans has to run after the totals change.
 * Summarise leaves the error counts at zero; the caller must fill them in before the report is
 * printed.
 */
#include "SimReport.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

// Whatever is not -1 or -2 comes out as "hard", so callers test for a contract (level above 0)
// first.
const char* SiegeName(int level) {
    return level == -1 ? "easy" : level == -2 ? "medium" : "hard";
}

// Seconds of a battle are at most hours, so scaled by 2^64 they fit and, from 2^-12 s up, they
// are whole numbers (a double carries 53 bits); anything smaller rounds to the unit.
ExactSeconds ToExact(double seconds) {
    // ldexp changes just the exponent, so the scaling itself loses nothing: 1.5 s becomes 3 * 2^63
    // units.
    return static_cast<ExactSeconds>(std::nearbyint(std::ldexp(seconds, 64)));
}

double FromExact(ExactSeconds seconds) {
    // The total is rounded here, once, after all the adding is done.
    return std::ldexp(static_cast<double>(seconds), -64);
}

// The exact total in decimal digits: no JSON number holds 128 bits.
std::string ExactText(ExactSeconds v) {
    // The loop below would write no digit at all for zero.
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string digits;
    while (v != 0) {
        // The remainder takes the sign of v, so the sign is turned digit by digit: -25 gives -5,
        // then -2, and the text "-25". Negating v up front would overflow for the lowest value of
        // the type.
        const int d = static_cast<int>(v % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -d : d)));
        v /= 10;
    }
    return negative ? "-" + digits : digits;
}

// Takes digits alone: a sign, a space or a decimal point makes it fail. On false, out may hold the
// digits read so far; FromJson then drops the whole report.
bool ParseExact(const std::string& text, ExactSeconds& out) {
    if (text.empty() || text.size() > 39) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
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
    r.slice = args.slice;
    r.first = args.first;
    // Counted from the results, not taken from args.runs, which in a worker is still the number
    // for all workers together.
    r.runs = static_cast<int>(results.size());
    for (const BattleResult& b : results) {
        // Tested before win, so a battle cut at the cap is neither a win nor a loss, and wins,
        // losses and stuck add up to runs.
        if (!b.ended) {
            ++r.stuck;
        } else if (b.win) {
            ++r.wins;
        } else {
            ++r.losses;
        }
        // Stuck battles go into the totals too, with their time up to the cap, and so weigh on the
        // means.
        r.sumSeconds += ToExact(b.seconds);
        r.sumShots += b.shots;
        r.sumKills += b.kills;
        r.sumPlayerTanksLost += b.playerTanksLost;
    }
    r.ComputeMeans();
    return r;
}

void SimReport::ComputeMeans() {
    // Avoids dividing by zero; the means keep the values they had, 0 in a new report.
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
    if (slice) out << "first " << first << "\n";
    out << "seed " << seed << "\n";
    out << "wins " << wins << "\n";
    out << "losses " << losses << "\n";
    out << "stuck " << stuck << "\n";
    // The precision stays set on the stream, so it is put back to 3 after the rate. Stuck battles
    // count in the divisor: 3 wins in 8 runs print 37.5.
    out << "win rate " << std::setprecision(1) << (runs ? 100.0 * wins / runs : 0.0) << " %\n" << std::setprecision(3);
    out << "mean battle length " << meanSeconds << " s\n";
    out << "mean shots " << meanShots << "\n";
    out << "mean kills " << meanKills << "\n";
    out << "mean player tanks lost " << meanPlayerTanksLost << "\n";
    out << "errors logged " << errorsLogged << "\n";
    return out.str();
}

std::string SimReport::Json() const {
    // The ordered type keeps keys in the order they are added, so this order is part of the
    // report's fixed bytes.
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
    // A whole run's report has neither key, and FromJson refuses it for that reason.
    if (slice) {
        j["first"] = first;
        j["sums"] = {{"battleSeconds2p64", ExactText(sumSeconds)},
                     {"shots", sumShots},
                     {"kills", sumKills},
                     {"playerTanksLost", sumPlayerTanksLost},
                     {"errorsInBattles", errorsLogged - startupErrors}};
    }
    return j.dump() + "\n";
}

SimReport SimReport::FromJson(const std::string& text, std::string& error) {
    SimReport r;
    // With exceptions switched off, broken text gives a discarded value that the next line tests.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON report";
        return {};
    }
    if (!j.contains("sums") || !j.contains("first")) {
        error = "not a slice's report (made with --first or --count)";
        return {};
    }
    // at throws for an absent key and get for a wrong type, so one handler covers every field and
    // no half-read report gets out.
    try {
        if (j.at("battle") == "contract") {
            r.level = j.at("contract").get<int>();
        } else {
            const std::string siege = j.at("siege").get<std::string>();
            // 0 marks an unknown word, as no siege uses it.
            r.level = siege == "easy" ? -1 : siege == "medium" ? -2 : siege == "hard" ? -3 : 0;
            if (r.level == 0) throw std::invalid_argument("siege");
        }
        r.team = j.at("team").get<std::vector<std::string>>();
        // Json leaves these two keys out when they are empty, so their absence is no error.
        r.levels = j.value("levels", std::string());
        r.perks = j.value("perks", std::string());
        r.runs = j.at("runs").get<int>();
        r.seed = j.at("seed").get<uint64_t>();
        r.wins = j.at("wins").get<int>();
        r.losses = j.at("losses").get<int>();
        r.stuck = j.at("stuck").get<int>();
        r.errorsLogged = j.at("errorsLogged").get<int>();
        r.slice = true;
        r.first = j.at("first").get<int64_t>();
        const auto& sums = j.at("sums");
        if (!ParseExact(sums.at("battleSeconds2p64").get<std::string>(), r.sumSeconds))
            throw std::invalid_argument("battleSeconds2p64");
        r.sumShots = sums.at("shots").get<int64_t>();
        r.sumKills = sums.at("kills").get<int64_t>();
        r.sumPlayerTanksLost = sums.at("playerTanksLost").get<int64_t>();
        // Undoes the subtraction in Json: 5 errors logged with 3 in battles means 2 at startup.
        r.startupErrors = r.errorsLogged - sums.at("errorsInBattles").get<int>();
    } catch (const std::exception&) {
        error = "a slice's report with a missing or wrong field";
        return {};
    }
    // Made again from the exact totals; the printed means are not read.
    r.ComputeMeans();
    return r;
}

SimReport SimReport::Merge(std::vector<SimReport> slices, std::string& error) {
    if (slices.empty()) {
        error = "no reports to merge";
        return {};
    }
    // In order of first battle, each slice must begin exactly where the ones before it end.
    std::sort(slices.begin(), slices.end(), [](const SimReport& a, const SimReport& b) { return a.first < b.first; });
    SimReport m = slices.front();
    for (size_t i = 1; i < slices.size(); ++i) {
        const SimReport& s = slices[i];
        if (s.level != m.level || s.team != m.team || s.levels != m.levels || s.perks != m.perks || s.seed != m.seed) {
            error = "the reports are of different battles, teams or seeds";
            return {};
        }
        // If the slices so far cover battles 0 to 3, next is 4. A slice starting at 6 leaves 4 to
        // 5 missing, and one starting at 3 plays battle 3 twice.
        const int64_t next = m.first + m.runs;
        if (s.first != next) {
            error = s.first > next
                        ? "battles " + std::to_string(next) + " to " + std::to_string(s.first - 1) + " are missing"
                        : "battle " + std::to_string(s.first) + " is in more than one report";
            return {};
        }
        m.runs += s.runs;
        m.wins += s.wins;
        m.losses += s.losses;
        m.stuck += s.stuck;
        // The front slice's startup errors stay in the sum and those of the others are taken off.
        // Two slices with 5 and 6 errors, 2 of each at startup, give 5 + (6 - 2) = 9.
        m.errorsLogged += s.errorsLogged - s.startupErrors;
        m.sumSeconds += s.sumSeconds;
        m.sumShots += s.sumShots;
        m.sumKills += s.sumKills;
        m.sumPlayerTanksLost += s.sumPlayerTanksLost;
    }
    // Starting at battle 0 makes it a whole run's report, without totals in its JSON form, so that
    // output cannot be merged again.
    m.slice = m.first != 0;
    m.ComputeMeans();
    return m;
}

}  // namespace tools
