#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/ProfileKeys.h"

class Tank;

// One owned tank as the cloud text carries it: 26 parts joined by "/" (see ProfileKeys), "none"
// for a slot without a tank. Only the health costs travel; a tank read back has them in all six lists.
class TankText {
public:
    using Costs = std::array<int32_t, ProfileKeys::kCostEntries>;

    enum class Read { Tank, None, Refused };

    // name and hCosts as they are to be saved (the caller fills a short cost list).
    static std::string Write(const Tank& tank, std::string_view name, const Costs& hCosts);

    // Fills out from the text. "none" (or any text whose first part is "none") is no tank. A text
    // without 26 parts, with a part that is not a number where one belongs, or without a name is
    // refused and `why` names the part; out is then only partly filled.
    static Read Parse(std::string_view text, Tank& out, std::string& why);
};
