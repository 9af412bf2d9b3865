#pragma once
#include <cstdint>
#include <string>

#include "core/Component.h"
#include "shell/GameSettings.h"

// The battle screen's speed switch: game time at 1x or 2x, remembered in the preferences as the
// speed battles start at (the settings panel sets the same value). Only the time scale changes
// (GameClock), so a battle plays by the same rules and draws, just sooner. Leaving the battle
// gives the rest of the game its normal speed back.
class BattleSpeed : public engine::Component {
public:
    static constexpr const char* kPrefsKey = GameSettings::kStartSpeedKey;
    static constexpr int32_t kNormal = GameSettings::kNormalSpeed;
    static constexpr int32_t kFast = GameSettings::kFastSpeed;

    int32_t speed = kNormal;

    // What the button reads for a speed: "▶ 1×", "▶▶ 2×".
    static std::string Text(int32_t speed);
    bool fast() const { return speed == kFast; }

    // Takes the remembered speed.
    void Start() override;
    // Bound to the button: the other speed, remembered at once.
    void Press();
    // The battle is left: normal speed again.
    void OnDestroy() override;

private:
    void Apply();
};
