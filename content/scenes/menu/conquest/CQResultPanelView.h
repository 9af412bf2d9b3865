#pragma once

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// The attack result: the power and health the territory lost, each with what it was before and is
// after, the tanks the player lost with their names, and OK. Built hidden under the map screen.
class CQResultPanelView {
public:
    static constexpr const char* kName = "ResultPanel";

    struct Parts {
        engine::GameObject* root;
        engine::Label* Damage;
        engine::Label* HPDamage;
        engine::Label* TanksLost;
        engine::Label* PowerChange;
        engine::Label* HealthChange;
        engine::Label* LostNames;
        engine::Button* close;
    };

    static Parts Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
