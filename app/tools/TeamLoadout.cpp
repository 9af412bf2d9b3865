/*
 * Turns the two option texts into per-tank groups and later applies them to real tanks. The
 * parsers fill levels and perks and hand back an error text, empty on success. They can't know the
 * team, so CheckTeamSize must pass before Apply, which indexes the groups without checking bounds.
 * An option that was not given leaves its list empty, and Apply then leaves that side of the tanks
 * alone.
 */
#include "TeamLoadout.h"

#include <algorithm>
#include <charconv>

#include "data/PerkTable.h"
#include "garage/PerkSlots.h"
#include "garage/TankUpgrade.h"

namespace tools {

namespace {

// N separators give N + 1 parts, empty ones included: "5//3" gives "5", "" and "3". The empty part
// stays, so a parser can refuse it instead of shifting later groups onto the wrong tanks.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t cut = text.find(at, from);
        parts.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) return parts;
        from = cut + 1;
    }
}

// Strips spaces only; a tab stays and makes the name or number unknown.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The whole text must be the number: "5x" stops before the end and fails, as does an empty text.
bool ParseLevel(const std::string& text, int32_t& level) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, level);
    return !text.empty() && ec == std::errc{} && ptr == end && level >= StatTable::kFirstLevel &&
           level <= StatTable::kLastLevel;
}

// The group count fits a team when it is one for all or one per tank.
std::string GroupCount(const char* option, size_t groups, size_t tanks) {
    // Zero groups means the option was not given, which suits any team.
    if (groups == 0 || groups == 1 || groups == tanks) return {};
    return std::string(option) + " gives " + std::to_string(groups) + " groups for a team of " + std::to_string(tanks) +
           " tanks; give one group for all or one per tank";
}

}  // namespace

std::array<std::string, StatTable::kCount> TeamLoadout::TrackNames() {
    std::array<std::string, StatTable::kCount> names;
    size_t i = 0;
    StatTable::ForEachTrack([&](const auto& stat) {
        const std::string_view key = stat.costKey;  // "h_upgrade_cost"
        names[i++] = std::string(key.substr(0, key.find("_upgrade")));
    });
    return names;
}

// For "d=5,aim=3/2" the first group becomes 1,5,1,1,1,3 and the second 2 in every track. After an
// error, levels still holds the groups read before it, so use it only when the result is empty.
std::string TeamLoadout::ParseLevels(const std::string& text) {
    levels.clear();
    levelsText = text;
    const auto names = TrackNames();
    std::string wrong =
        "--levels expects a level 1 to 5, or TRACK=LEVEL pairs with the tracks h, d, p, a, "
        "r, aim, for every tank or per tank separated by \"/\", not \"" +
        text + "\"";
    for (const std::string& raw : Split(text, kTankSeparator)) {
        const std::string group = Trim(raw);
        Levels shown;
        shown.fill(StatTable::kFirstLevel);
        int32_t all = 0;
        // A bare number out of range, such as "9", also falls through to the pairs and is refused
        // there for lacking "=".
        if (ParseLevel(group, all)) {
            shown.fill(all);
            levels.push_back(shown);
            continue;
        }
        for (const std::string& pair : Split(group, ',')) {
            const size_t eq = pair.find('=');
            if (eq == std::string::npos) return wrong;
            const std::string track = Trim(pair.substr(0, eq));
            int32_t level = 0;
            if (!ParseLevel(Trim(pair.substr(eq + 1)), level)) return wrong;
            size_t k = 0;
            while (k < names.size() && names[k] != track) ++k;
            if (k == names.size()) return wrong;
            // A track named twice keeps its last level.
            shown[k] = level;
        }
        levels.push_back(shown);
    }
    return {};
}

std::string TeamLoadout::ParsePerks(const std::string& text) {
    perks.clear();
    perksText = text;
    for (const std::string& raw : Split(text, kTankSeparator)) {
        const std::string group = Trim(raw);
        std::vector<PerkId> fitted;
        int actives = 0, passives = 0;
        if (group != PerkTable::None) {
            // "," or ";" between perks: "explosive_shell,focus;better_aim" reads actives, then the passive.
            std::string names = group;
            std::replace(names.begin(), names.end(), ';', ',');
            for (const std::string& part : Split(names, ',')) {
                const std::string name = Trim(part);
                const PerkId id = PerkTable::Parse(name);
                if (id == PerkId::None) {
                    return "--perks: \"" + name +
                           "\" is no perk; perks are spelled as the game stores them, e.g. explosive_shell, "
                           "Dodge, Better_hull_construction";
                }
                (PerkTable::IsActive(id) ? actives : passives) += 1;
                fitted.push_back(id);
            }
        }
        if (actives > 2 || passives > 1) {
            return "--perks: a tank takes at most two active perks and one passive perk, not \"" + group + "\"";
        }
        // "none" adds an empty group, which still counts as one and strips the tank's perks in
        // Apply.
        perks.push_back(fitted);
    }
    return {};
}

std::string TeamLoadout::CheckTeamSize(size_t tanks) const {
    if (std::string e = GroupCount("--levels", levels.size(), tanks); !e.empty()) return e;
    return GroupCount("--perks", perks.size(), tanks);
}

void TeamLoadout::Apply(const TankList& team) const {
    for (size_t i = 0; i < team.size(); ++i) {
        Tank& tank = *team[i];
        if (!levels.empty()) {
            // A single group serves every tank; otherwise group i belongs to tank i.
            const Levels& wanted = levels[levels.size() == 1 ? 0 : i];
            size_t k = 0;
            // wanted was filled in ForEachTrack's order, so kTrackOrder must list the tracks in
            // that same order. Steps only raise: a tank already above the wanted level keeps its
            // own.
            for (TankStat stat : StatTable::kTrackOrder) {
                while (TankUpgrade::Level(tank, stat) < wanted[k]) TankUpgrade::Step(tank, stat);
                ++k;
            }
        }
        if (!perks.empty()) {
            // Cleared first, so the slots end up with the group's perks alone.
            PerkSlots::Clear(tank);
            for (PerkId perk : perks[perks.size() == 1 ? 0 : i]) {
                if (PerkTable::IsPassive(perk)) {
                    PerkSlots::FitPassive(tank, perk);
                } else {
                    PerkSlots::FitActive(tank, perk);
                }
            }
        }
    }
}

}  // namespace tools
