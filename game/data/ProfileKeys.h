#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "data/Tank.h"
#include "data/TankKind.h"

// The rows of the tables in ProfileKeys.

// One of the profile's own values.
enum class ProfileValueId { LoggedIn, Money, Muted, Tutorial };
struct ProfileValue {
    ProfileValueId id;
    const char* key;
    // What a fresh profile reads when the key is missing.
    int32_t loadDefault;
    // Whether the cloud text carries it, and what the cloud text reads when the key is missing.
    bool inCloud;
    int32_t cloudDefault;
};

// One saved field of a tank. Flags are stored as the int 1 or 0; the slot number follows the key.
struct TankField {
    using Member = std::variant<std::string Tank::*, int32_t Tank::*, float Tank::*, bool Tank::*>;
    const char* key;
    Member member;
    // Its part in the tank text.
    int32_t textPart;
    // Sound bounds of a stored number; a loaded value outside them is moved inside.
    double low = 0;
    double high = 0;
};

// One of the six cost lists: keys "<key><slot><entry>".
struct CostTrack {
    const char* key;
    Tank::CostList Tank::*member;
    std::vector<int32_t> TankKind::*kindMember;
    // The first of its five parts in the tank text, or -1: only the health costs are carried.
    int32_t textPart;
};

// The profile's preference keys and the tank text's parts, listed once: the local save and load,
// the cloud text and the checks on stored values all walk these tables in their order.
struct ProfileKeys {
    static constexpr int32_t kGarageSlots = 24;
    static constexpr int32_t kCostEntries = 5;
    static constexpr int32_t kTankTextParts = 26;
    // Territories the cloud text carries after the tanks.
    static constexpr int32_t kTerritories = 9;
    static constexpr const char* kNoTank = "none";
    // Prefix of the contract flags; the contract index follows.
    static constexpr const char* kContract = "SLS";

    static constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

    // How a warning about a loaded value names where it came from.
    static constexpr const char* kSavedSource = "Saved value";
    static constexpr const char* kCloudSource = "Cloud save value";

    // The profile's own values, written in this order before the contract flags.
    using Value = ProfileValueId;
    static constexpr std::array<ProfileValue, 4> kValues{{
        {Value::LoggedIn, "loggedToGoogleInLastSession", 0, false, 0},
        {Value::Money, "money", 5500, true, 0},
        {Value::Muted, "isGameMuted", 0, true, 0},
        {Value::Tutorial, "tutorial", 1, true, 1},
    }};
    // The cloud text starts with the values it carries (checked below the class).
    static constexpr size_t kCloudValues = 3;
    // Fields of a cloud text besides the contracts: the values, the tanks, the territories.
    static constexpr size_t kCloudFieldsBesideContracts = kCloudValues + kGarageSlots + kTerritories;

    // A tank's saved fields, in the order written.
    static constexpr double kStatMax = 1'000'000;
    static constexpr std::array<TankField, 21> kTankFields{{
        {"name", &Tank::name, 0},
        {"tier", &Tank::tier, 25, 1, 4},
        {"country", &Tank::country, 1},
        {"damage", &Tank::Damage, 2, 0, kStatMax},
        {"precision", &Tank::Precision, 3, 0, kStatMax},
        {"armor", &Tank::Armor, 4, 0, kStatMax},
        {"penetration", &Tank::Penetration, 5, 0, kStatMax},
        {"reload", &Tank::ReloadTime, 6, 0.1, 1000},
        {"health", &Tank::Health, 7, 1, kStatMax},
        {"perk1", &Tank::perk1, 8},
        {"perk2", &Tank::perk2, 9},
        {"passiveperk", &Tank::passiveperk, 10},
        {"price", &Tank::Price, 11, 0, kMaxInt},
        {"reward", &Tank::RewardForDestroy, 12, 0, kMaxInt},
        {"h_upgrade_level", &Tank::h_upgrade_level, 14, 1, 5},
        {"d_upgrade_level", &Tank::d_upgrade_level, 15, 1, 5},
        {"p_upgrade_level", &Tank::p_upgrade_level, 16, 1, 5},
        {"a_upgrade_level", &Tank::a_upgrade_level, 17, 1, 5},
        {"r_upgrade_level", &Tank::r_upgrade_level, 18, 1, 5},
        {"aim_upgrade_level", &Tank::aim_upgrade_level, 19, 1, 5},
        {"IsPremium", &Tank::IsPremium, 13},
    }};

    // The tank's name comes first (checked below): it says whether a slot holds a tank at all.
    static constexpr int32_t kNameField = 0;

    // The six cost lists, written entry by entry across the lists.
    static constexpr std::array<CostTrack, 6> kCostTracks{{
        {"h_upgrade_cost", &Tank::h_upgrade_cost, &TankKind::h_upgrade_cost, 20},
        {"d_upgrade_cost", &Tank::d_upgrade_cost, &TankKind::d_upgrade_cost, -1},
        {"p_upgrade_cost", &Tank::p_upgrade_cost, &TankKind::p_upgrade_cost, -1},
        {"a_upgrade_cost", &Tank::a_upgrade_cost, &TankKind::a_upgrade_cost, -1},
        {"r_upgrade_cost", &Tank::r_upgrade_cost, &TankKind::r_upgrade_cost, -1},
        {"aim_upgrade_cost", &Tank::aim_upgrade_cost, &TankKind::aim_upgrade_cost, -1},
    }};
    static constexpr double kCostMax = kMaxInt;

    // The health costs' track; the tank text gives its entries to all six lists.
    static constexpr const CostTrack& kTextCosts = kCostTracks[0];

    // What fills each part of the tank text: a field's index in kTankFields, or -1 for a cost entry.
    static constexpr std::array<int32_t, kTankTextParts> TextParts() {
        std::array<int32_t, kTankTextParts> parts{};
        for (auto& p : parts) p = -2;
        for (size_t f = 0; f < kTankFields.size(); ++f)
            parts[static_cast<size_t>(kTankFields[f].textPart)] = static_cast<int32_t>(f);
        for (int32_t k = 0; k < kCostEntries; ++k)
            parts[static_cast<size_t>(kTextCosts.textPart) + static_cast<size_t>(k)] = -1;
        return parts;
    }

    // Every part of the tank text is filled by exactly one field or cost entry.
    static constexpr bool TextPartsComplete() {
        std::array<int32_t, kTankTextParts> uses{};
        for (const auto& f : kTankFields) ++uses[static_cast<size_t>(f.textPart)];
        for (int32_t k = 0; k < kCostEntries; ++k)
            ++uses[static_cast<size_t>(kTextCosts.textPart) + static_cast<size_t>(k)];
        for (int32_t u : uses) {
            if (u != 1) return false;
        }
        return true;
    }

    static std::string Key(const char* prefix, int32_t slot) { return prefix + std::to_string(slot); }
    static std::string CostKey(const CostTrack& track, int32_t slot, int32_t entry) {
        return track.key + std::to_string(slot) + std::to_string(entry);
    }
    static std::string ContractKey(size_t index) { return kContract + std::to_string(index); }
};

static_assert(std::get<std::string Tank::*>(ProfileKeys::kTankFields[ProfileKeys::kNameField].member) == &Tank::name);
static_assert(ProfileKeys::TextPartsComplete(), "each tank text part has one source");
static_assert(
    [] {
        size_t n = 0;
        for (const auto& v : ProfileKeys::kValues) n += v.inCloud ? 1 : 0;
        return n;
    }() == ProfileKeys::kCloudValues,
    "the cloud values are counted right");
