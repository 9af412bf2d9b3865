#pragma once
#include <string>

#include "data/PerkTable.h"

// One enemy of a contract team: a tank kind and the perks it fights with.
struct CatalogueEnemy {
    std::string tank;
    std::string perk1{PerkTable::None};
    std::string perk2{PerkTable::None};
    std::string passiveperk{PerkTable::None};
};
