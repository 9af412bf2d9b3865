#pragma once

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// The defence panel of a territory the player holds: health, power and the repair price, giving
// a tank up to the defence, repairing, and BACK. Built hidden under the map screen.
class CQDefensePanelView {
public:
    static constexpr const char* kName = "DefensePanel";

    struct Parts {
        engine::GameObject* root;
        engine::Label* Health;
        engine::Label* Power;
        engine::Label* Repairczost;
        engine::Button* AddTankButt;
        engine::Button* repair;
        engine::Button* back;
    };

    static Parts Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
