#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// How tank names and tiers read on screen. A tank keeps the name it is stored and looked up by
// ("t-34-85", "M36 Jakcson"); the player sees the kind's proper name in consistent capitals
// ("T-34-85", "M36 Jackson"). Showing a name never changes the record.

// The display form of a stored tank name, found ignoring letter case; a name the table does not
// know is shown as it is stored.
std::string DisplayName(const std::string& stored);
// The table holds a display form for this stored name.
bool HasDisplayName(std::string_view stored);
// "TIER I" to "TIER IV"; another tier reads in digits ("TIER 5").
std::string TierText(int32_t tier);
