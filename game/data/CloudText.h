#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tank.h"

// The cloud save text: fields each followed by "|": money, mute, tutorial, one flag per contract,
// 24 tank texts (TankText), then the conquest map's territory texts (ProfileKeys has the counts).
class CloudText {
public:
    static constexpr const char* kValidationFailed = "Save validation failed! Save won't be published to cloud!";

    // A text checked whole and taken apart.
    struct Profile {
        int32_t money = 0;
        int32_t muted = 0;
        int32_t tutorial = 0;
        std::vector<int32_t> contracts;
        // The tanks in slot order; slots holding "none" are left out.
        TankList tanks;
        std::vector<std::string> territories;
    };

    // Fields of a complete text for this many contracts.
    static size_t ExpectedFields(size_t contracts);
    // The fields of a text, a final empty piece not counted.
    static size_t FieldCount(std::string_view text);

    // Checks every field before anything is used: the field count, every number, every tank text
    // (26 parts, numbers where they belong, a name) and every territory text (five parts, numbers,
    // an owner, an index 0..8). On the first fault it gives nothing and `why` names the field.
    static std::optional<Profile> Read(std::string_view text, size_t contracts, std::string& why);
};
