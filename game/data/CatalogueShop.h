#pragma once
#include <string>
#include <vector>

// The shop's lists per nation, in shown order, and each nation's starting tank.
struct CatalogueShop {
    std::vector<std::string> USSR;
    std::vector<std::string> GERMANY;
    std::vector<std::string> USA;
    std::string startingUSSR;
    std::string startingGERMANY;
    std::string startingUSA;
};
