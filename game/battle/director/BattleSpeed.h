#pragma once
#include <cstdint>
#include <string>

#include "core/Component.h"

// The battle screen's speed switch: game time at 1x or 2x, remembered in the preferences. Only
// the time scale changes (GameClock), so a battle plays by the same rules and draws, just sooner.
// Leaving the battle gives the rest of the game its normal speed back.
class BattleSpeed : public engine::Component {
public:
    static constexpr const char* kPrefsKey = "battleSpeed";
    static constexpr int32_t kNormal = 1;
    static constexpr int32_t kFast = 2;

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
