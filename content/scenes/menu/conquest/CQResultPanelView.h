#pragma once

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// The attack result: the power and health the territory lost and the tanks the player lost, and
// OK. Built hidden under the map screen.
class CQResultPanelView {
public:
    static constexpr const char* kName = "ResultPanel";

    struct Parts {
        engine::GameObject* root;
        engine::Label* Damage;
        engine::Label* HPDamage;
        engine::Label* TanksLost;
        engine::Button* close;
    };

    static Parts Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
