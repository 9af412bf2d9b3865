#pragma once
#include <string>

namespace engine {

// What an open slot request hands back, and what a read or commit names the slot by.
struct SlotMetadata {
    std::string name;
    std::string description;
    // Seconds played on the account up to this copy; the longest wins a conflict.
    double playedSeconds = 0;
    // Set by a successful open; a read or commit needs it.
    bool isOpen = false;
    // The slot had been written before (a new slot reads as no bytes).
    bool exists = false;
};

// The changes a commit makes to the slot's metadata besides its bytes.
struct SlotMetadataUpdate {
    std::string description;
};

}  // namespace engine
