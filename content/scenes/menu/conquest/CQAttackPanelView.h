#pragma once
#include <array>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class PSBS;

namespace content {

class UiBuilder;

// The attack panel: the three team slots, the forecast of the health the territory would lose
// with the team's power, BACK and ATTACK. Built hidden under the map screen.
class CQAttackPanelView {
public:
    static constexpr const char* kName = "AttackPanel";

    struct Parts {
        engine::GameObject* root;
        std::array<engine::Button*, 3> slotButtons;
        std::array<PSBS*, 3> slots;
        engine::Label* expectedval;
        engine::Button* back;
        engine::Button* playbutton;
    };

    static Parts Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
