/*
 * Turns a tier and a nation name into one of nine flags; the name comparisons are exact and
 * exclude each other, so each case reads at most one flag.
 */
#include "conquest/ConquestManager.h"

bool ConquestManager::TierFlag(int32_t tier, std::string_view nation) const {
    const bool usa = nation == "USA";
    const bool ussr = nation == "USSR";
    const bool germany = nation == "GERMANY";
    switch (tier) {
        case 2:
            return (usa && TIER2USA) || (ussr && TIER2USSR) || (germany && TIER2GERMANY);
        case 3:
            return (usa && TIER3USA) || (ussr && TIER3USSR) || (germany && TIER3GERMANY);
        case 4:
            return (usa && TIER4USA) || (ussr && TIER4USSR) || (germany && TIER4GERMANY);
        default:
            return false;
    }
}
