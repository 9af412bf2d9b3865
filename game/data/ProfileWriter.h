#pragma once
#include <cstdint>
#include <string>

#include "data/ProfileKeys.h"
#include "data/TankText.h"

class ProfileSink;
class Storage;
class Tank;
class TankReference;

namespace engine {
class Log;
}

// Writes the profile's preference keys in their fixed order: the profile's values, the contract
// flags, then for each garage slot 0..23 the tank's keys or only "name" + slot = "none".
class ProfileWriter {
public:
    // What the store knows of the services above it at the moment of saving.
    struct Flags {
        bool loggedIn = false;
        bool muted = false;
    };

    // Empty records in the garage are skipped, so the tanks after them keep their place in the
    // order; tanks beyond the 24th are not saved (a warning says how many).
    static void Write(const Storage& store, Flags flags, ProfileSink& sink, engine::Log& log);

    // The name a tank is saved under: a record without one would end the garage when loading,
    // so it is saved as "?" (no kind has that name) and stays in the garage.
    static std::string SavedName(const Tank& tank, int32_t slot, engine::Log& log);

    // The five entries of one cost list as saved. A list shorter than five is filled from the
    // tank's kind, or with 0 when the kind is unknown; the warning names the first key filled.
    static TankText::Costs SavedCosts(const Tank& tank, const CostTrack& track, int32_t slot, TankReference& reference,
                                      engine::Log& log);
};
