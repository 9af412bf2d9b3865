#pragma once
#include <string>

// One enemy of a contract team: a tank kind and the perks it fights with.
struct CatalogueEnemy {
    std::string tank;
    std::string perk1 = "none";
    std::string perk2 = "none";
    std::string passiveperk = "none";
};
