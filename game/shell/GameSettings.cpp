/*
 * Reads, writes and repairs integer settings in the preferences, and passes volume and fullscreen
 * on to the audio service and the window. Start repairs the stored values before applying them,
 * then notes the window's mode. Update watches that mode and stores a change that did not come
 * through Set. Start and Update do nothing on a copy that is not the instance.
 */
#include "shell/GameSettings.h"

#include <algorithm>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/LogValue.h"
#include "data/ProfileKeys.h"
#include "data/ProfileReader.h"
#include "platform/Prefs.h"
#include "shell/AudioManager.h"

namespace {

bool Stands(const GameSettings::Setting& s, int32_t value) {
    return value >= s.low && value <= s.high;
}

std::string Range(const GameSettings::Setting& s) {
    const std::string low = std::to_string(s.low), high = std::to_string(s.high);
    // Two neighbouring values read as a choice: 0 and 1 give "not 0 or 1", while 0 and 100 give
    // "outside 0 to 100".
    return s.high - s.low == 1 ? "not " + low + " or " + high : "outside " + low + " to " + high;
}

}  // namespace

int32_t GameSettings::Get(const engine::Prefs& prefs, Id id) {
    const Setting& s = Of(id);
    const int32_t value = prefs.GetInt(s.key, s.fallback);
    // A stored value out of range reads as the fallback, whereas Set clamps to the nearest limit:
    // for a range of 0 to 100, a stored 150 reads as the fallback, but Set with 150 stores 100.
    return Stands(s, value) ? value : s.fallback;
}

void GameSettings::Set(engine::Engine& engine, Id id, int32_t value, bool save) {
    const Setting& s = Of(id);
    value = std::clamp(value, s.low, s.high);
    engine::Prefs& prefs = engine.prefs();
    prefs.SetInt(s.key, value);
    if (id == Id::Volume && AudioManager::instance) AudioManager::instance->Volume(static_cast<float>(value) / 100.f);
    // Skips the switch when the window is already in that mode, as when Update records a change
    // the window has made.
    if (id == Id::Fullscreen && engine.backend().fullscreen() != (value != 0))
        engine.backend().SetFullscreen(value != 0);
    if (save) prefs.SaveInBackground();
}

void GameSettings::Repair(engine::Prefs& prefs, engine::Log& log) {
    const ProfileReader read(prefs, log);
    for (const Setting& s : kSettings) {
        // An absent key stays absent; Get supplies the fallback for it.
        if (!prefs.HasKey(s.key)) continue;
        const std::optional<int32_t> stored = read.Int(s.key);
        int32_t value = stored.value_or(s.fallback);
        if (stored && !Stands(s, value)) {
            log.Warning(std::string(ProfileKeys::kSavedSource) + " " + engine::LogValue(s.key) + " was " +
                        std::to_string(value) + ", " + Range(s) + "; set to " + std::to_string(s.fallback));
            value = s.fallback;
        }
        // Only a value read as a sound integer is left as it stands.
        const engine::PrefsFormat::Value* kept = prefs.Find(s.key);
        const auto* whole = kept ? std::get_if<int32_t>(kept) : nullptr;
        // A value held under another type is rewritten as an integer, even if its number is in
        // range.
        if (!whole || *whole != value) prefs.SetInt(s.key, value);
    }
}

void GameSettings::Apply(engine::Engine& engine) {
    const engine::Prefs& prefs = engine.prefs();
    if (AudioManager::instance) AudioManager::instance->Volume(static_cast<float>(Get(prefs, Id::Volume)) / 100.f);
    engine.backend().SetFullscreen(Get(prefs, Id::Fullscreen) != 0);
}

void GameSettings::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    ClaimInstance();
}

void GameSettings::Start() {
    if (instance != this) return;
    Repair(engine().prefs(), engine().log());
    Apply(engine());
    windowFullscreen_ = engine().backend().fullscreen();
}

void GameSettings::Update() {
    if (instance != this) return;
    const bool shown = engine().backend().fullscreen();
    if (shown == windowFullscreen_) return;
    windowFullscreen_ = shown;
    // Set stores the value before switching the window, so its own switch already matches here and
    // is not written again.
    if (shown != (Get(engine().prefs(), Id::Fullscreen) != 0)) Set(engine(), Id::Fullscreen, shown ? 1 : 0);
}

void GameSettings::OnDestroy() {
    ReleaseInstance();
}
