#pragma once
#include <ostream>

#include "data/PerkTable.h"

// Test messages and failed expectations name a perk by its stored spelling.
inline std::ostream& operator<<(std::ostream& os, PerkId id) {
    return os << PerkTable::Name(id);
}
