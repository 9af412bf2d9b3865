#pragma once

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// The conquest tutorial over the map: a box of text at the foot of the screen that a tap
// anywhere moves on, and the explanation picture, a territory's badge with what each of its
// figures means. Built hidden.
class CQToutorialView {
public:
    static constexpr const char* kName = "CQTutorial";

    struct Parts {
        engine::GameObject* root;
        engine::Button* tap;
        engine::Label* main;
        engine::GameObject* explain;
    };

    static Parts Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
