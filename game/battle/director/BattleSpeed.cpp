#include "battle/director/BattleSpeed.h"

#include "core/Engine.h"
#include "platform/Prefs.h"
#include "shell/GameClock.h"

std::string BattleSpeed::Text(int32_t speed) {
    // One play mark per times the normal speed, then the factor: "▶ 1×", "▶▶ 2×".
    std::string marks;
    for (int32_t i = 0; i < speed; ++i) marks += "\u25b6";
    return marks + " " + std::to_string(speed) + "\u00d7";
}

void BattleSpeed::Start() {
    // Anything but the fast speed (a missing or foreign value) plays at normal speed.
    speed = engine().prefs().GetInt(kPrefsKey, kNormal) == kFast ? kFast : kNormal;
    Apply();
}

void BattleSpeed::Press() {
    speed = fast() ? kNormal : kFast;
    engine::Prefs& prefs = engine().prefs();
    prefs.SetInt(kPrefsKey, speed);
    prefs.SaveInBackground();
    Apply();
}

void BattleSpeed::OnDestroy() {
    GameClock::SetSpeed(engine(), static_cast<float>(kNormal));
}

void BattleSpeed::Apply() {
    GameClock::SetSpeed(engine(), static_cast<float>(speed));
}
