#pragma once
#include <array>
#include <cstdint>

#include "core/Component.h"
#include "data/SingleInstance.h"

namespace engine {
class Engine;
class Log;
class Prefs;
}  // namespace engine

// The player's settings beside the sound switch (which the profile keeps): the effects volume, the
// fullscreen window, the speed a battle starts at and whether selling and buying a tank ask first.
// Each is an integer in a key of its own in the preferences, outside the cloud text. The values
// live in the preferences store itself, so the battle's speed switch and the settings panel read
// and write the same one.
class GameSettings : public engine::Component, public SingleInstance<GameSettings> {
public:
    enum class Id { Volume, Fullscreen, StartSpeed, AskFirst };
    struct Setting {
        Id id;
        const char* key;
        // The values that can stand, both included.
        int32_t low;
        int32_t high;
        // What a fresh profile has, and what a value that cannot stand is replaced by.
        int32_t fallback;
    };
    static constexpr int32_t kNormalSpeed = 1;
    static constexpr int32_t kFastSpeed = 2;
    static constexpr const char* kStartSpeedKey = "battleSpeed";
    // In the order of Id.
    static constexpr std::array<Setting, 4> kSettings{{
        {Id::Volume, "effectsVolume", 0, 100, 50},
        {Id::Fullscreen, "fullscreen", 0, 1, 0},
        {Id::StartSpeed, kStartSpeedKey, kNormalSpeed, kFastSpeed, kNormalSpeed},
        {Id::AskFirst, "askBeforeSellBuy", 0, 1, 1},
    }};
    static constexpr const Setting& Of(Id id) { return kSettings[static_cast<size_t>(id)]; }

    // The stored value; one that cannot stand (only possible before the start's repair) reads as
    // its fallback.
    static int32_t Get(const engine::Prefs& prefs, Id id);
    // Stores the value (kept inside its range) and applies it at once: the volume to the sound
    // service, fullscreen to the window. With save set the preferences go to disk too.
    static void Set(engine::Engine& engine, Id id, int32_t value, bool save = true);
    static bool AskFirst(const engine::Prefs& prefs) { return Get(prefs, Id::AskFirst) != 0; }

    // Reads every setting as strictly as the profile: a key stored as another kind is read when it
    // converts, a value outside its range is replaced by the fallback with a warning naming the
    // key, and either is written back in its sound form. A missing key stays missing.
    static void Repair(engine::Prefs& prefs, engine::Log& log);
    // Gives the sound service its volume and the window its fullscreen state.
    static void Apply(engine::Engine& engine);

    // Stays across scene loads; the first one wins.
    void Awake() override;
    // The settings as stored: repaired, then applied.
    void Start() override;
    // F11 changes the window without the panel: the stored value follows it.
    void Update() override;
    // The instance slot empties with its owner.
    void OnDestroy() override;

private:
    // The window's state when last looked at: the store is read only when it changes.
    bool windowFullscreen_ = false;
};
