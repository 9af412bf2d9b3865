#pragma once
#include <string>

// The picture of one perk, as the garage and conquest panels show it.
struct Perk {
    // A perk identifier (PerkTable).
    std::string name;
    // Sprite name of the perk's icon.
    std::string icon;
};
