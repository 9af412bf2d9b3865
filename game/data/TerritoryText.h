#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

// One conquest territory as the cloud text carries it: power/health/tier/owner/index, integers
// in plain decimal, the owner "USA", "USSR", "GERMANY" or "YOU", the index 0..8. The same values
// stand in the preferences store under the keys of kFields and kOwnerKey, with the index after.
class TerritoryText {
public:
    struct Record {
        int32_t power = 0;
        int32_t health = 0;
        int32_t tier = 0;
        std::string owner;
        int32_t index = 0;
    };

    // A saved number of a territory and its sound bounds, both included.
    struct Field {
        const char* key;
        int32_t Record::*member;
        int32_t low;
        int32_t high;
    };
    // In the order they are saved; health is saved under the spelling with the t.
    static constexpr std::array<Field, 3> kFields{{
        {"power", &Record::power, 0, std::numeric_limits<int32_t>::max()},
        {"healtht", &Record::health, 0, 100},
        {"Ttier", &Record::tier, 1, 4},
    }};
    static constexpr const char* kOwnerKey = "owner";

    // The key of a field for territory i: "healtht3".
    static std::string Key(const char* key, int32_t i);

    static std::string Write(const Record& record);
    // The whole text checked: five parts, numbers where they belong, a known owner, an index
    // 0..8. On a fault it gives false, leaves out alone and `why` names the part.
    static bool Parse(std::string_view text, Record& out, std::string& why);
    // Brings a territory read from saved data within kFields' bounds: a health outside 0..100
    // (an attack left unsettled), a tier outside 1..4 or a negative power would otherwise reach
    // the map, the attack bands and the shop's tier flags. Each value changed is named in a
    // warning that starts with `source` and names its key for the record's index.
    static void Repair(Record& record, std::string_view source, engine::Log& log);
};
