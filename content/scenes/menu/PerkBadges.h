#pragma once
#include <string>

#include "data/PerkId.h"
#include "menus/CSBs.h"

struct Perk;

namespace content {

// Perk icons for the menus: the shot menu's round badges for active perks, rounded squares for
// passive ones, readable at 64 x 64.
class PerkBadges {
public:
    // The icon of a catalogue perk, by the perk it names.
    static CSBs::Art Art(const Perk& perk);
    // The SVG text of a badge; a plain badge for None.
    static std::string Svg(PerkId id);
};

}  // namespace content
