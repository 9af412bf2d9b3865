#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/PerkId.h"
#include "data/StatTable.h"
#include "data/Tank.h"

namespace tools {

// What kestrava-sim gives its team beyond fresh catalogue records: upgrade levels reached by the
// garage's own upgrade steps, and perks fitted the way the perk panels fit them. Each option is
// one group for every tank or one group per tank in team order, groups separated by "/".
struct TeamLoadout {
    static constexpr char kTankSeparator = '/';

    // A level per upgrade track, in StatTable's track order (h, d, p, a, r, aim); 1 is none.
    using Levels = std::array<int32_t, StatTable::kCount>;

    std::vector<Levels> levels;
    // Up to two active perks (perk1 then perk2) and one passive perk per group.
    std::vector<std::vector<PerkId>> perks;
    // The options as given, for the report.
    std::string levelsText;
    std::string perksText;

    bool empty() const { return levels.empty() && perks.empty(); }

    // "5" (every track), or "d=5,aim=3" (the named tracks; the rest stay at 1), per group.
    // Returns what is wrong, or "".
    std::string ParseLevels(const std::string& text);
    // "explosive_shell,focus;refined_shells" ("," or ";" between perks), or "none", per group;
    // names as the game stores them, each perk's kind from PerkTable.
    std::string ParsePerks(const std::string& text);
    // What is wrong with the groups for a team of that many tanks, or "".
    std::string CheckTeamSize(size_t tanks) const;

    // Upgrades each tank step by step to its levels and fits its perks (over what its kind had).
    void Apply(const TankList& team) const;

    // The track names the levels use: the game's prefixes of the upgrade fields.
    static std::array<std::string, StatTable::kCount> TrackNames();
};

}  // namespace tools
