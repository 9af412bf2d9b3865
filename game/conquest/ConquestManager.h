#pragma once
#include <cstdint>
#include <string_view>

#include "core/Component.h"

// The conquest map's single owner: its nine territories, their saved keys and text records, the
// computer nations' turn, and the tier flags the shop reads.
class ConquestManager : public engine::Component {
public:
    // True while the player holds a territory of that tier whose mother nation is that nation.
    bool TIER2USA = false;
    bool TIER2GERMANY = false;
    bool TIER2USSR = false;
    bool TIER3USA = false;
    bool TIER3GERMANY = false;
    bool TIER3USSR = false;
    bool TIER4USA = false;
    bool TIER4GERMANY = false;
    bool TIER4USSR = false;

    // The flag of a tier (2..4) and nation ("USA", "USSR", "GERMANY"); false for any other pair.
    bool TierFlag(int32_t tier, std::string_view nation) const;
};
