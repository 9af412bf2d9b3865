/*
 * Turns a territory's health, power and tier into display colours and short texts, testing fixed
 * bands in order so that the first match wins.
 */
#include "conquest/TerritoryLook.h"

engine::Color TerritoryLook::HealthColor(int32_t health, engine::Color current) const {
    if (health >= 71) return healthhigh;
    if (health >= 46) return healthmedium;
    if (health >= 1) return healthlow;
    return current;
}

std::string_view TerritoryLook::PowerClass(int32_t power) {
    if (power <= 99999) return "WEAK";
    if (power <= 199999) return "MEDIUM";
    return "STRONG";
}

// Runs opposite to health: the weakest power band takes the high-health colour and the strongest
// the low one.
engine::Color TerritoryLook::PowerColor(int32_t power) const {
    if (power <= 99999) return healthhigh;
    if (power <= 199999) return healthmedium;
    return healthlow;
}

const char* TerritoryLook::TierNumeral(int32_t tier) {
    switch (tier) {
        case 1:
            return "I";
        case 2:
            return "II";
        case 3:
            return "III";
        case 4:
            return "IV";
        default:
            return nullptr;
    }
}
