#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

class ConquestZoomManager;

namespace engine {
class Label;
}

// What an attack of the player did: power and health taken, with the territory's power and health
// before and after, and the tanks lost, by name.
class CQResultPanel : public engine::Component {
public:
    static constexpr const char* kNoneLost = "None";
    static constexpr const char* kCaptured = "captured";

    // Everything the panel reports of one attack.
    struct Attack {
        int32_t loses = 0;
        int32_t plost = 0;
        int32_t hplost = 0;
        // The lost tanks' names, first slot first.
        std::vector<std::string> lost;
        int32_t powerBefore = 0;
        int32_t powerAfter = 0;
        int32_t healthBefore = 0;
        int32_t healthAfter = 0;
        // Health fell to 0 or below: the territory changed hands.
        bool captured = false;
    };

    engine::Ref<engine::Label> Damage;
    engine::Ref<engine::Label> HPDamage;
    engine::Ref<engine::Label> TanksLost;
    // "15000 → 13056", "100% → 65%", "T-50, T-50".
    engine::Ref<engine::Label> PowerChange;
    engine::Ref<engine::Label> HealthChange;
    engine::Ref<engine::Label> LostNames;
    // The view brought to the attack, put back when the panel is closed.
    engine::Ref<ConquestZoomManager> zoom;

    void InitalizePanel(int32_t loses, int32_t plost, int32_t hplost);
    // Opens the panel with the whole report.
    void InitalizePanel(const Attack& attack);
    void Close();

    static std::string PowerText(const Attack& attack);
    static std::string HealthText(const Attack& attack);
    // The names in capitals, as the attack slots showed them.
    static std::string LostText(const Attack& attack);
};
