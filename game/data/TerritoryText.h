#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// One conquest territory as the cloud text carries it: power/health/tier/owner/index, integers
// in plain decimal, the owner "USA", "USSR", "GERMANY" or "YOU", the index 0..8.
class TerritoryText {
public:
    struct Record {
        int32_t power = 0;
        int32_t health = 0;
        int32_t tier = 0;
        std::string owner;
        int32_t index = 0;
    };

    static std::string Write(const Record& record);
    // The whole text checked: five parts, numbers where they belong, a known owner, an index
    // 0..8. On a fault it gives false, leaves out alone and `why` names the part.
    static bool Parse(std::string_view text, Record& out, std::string& why);
};
