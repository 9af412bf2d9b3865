#pragma once

class TutorialPlayMenu2;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The mode explanation over the play menu: a page about each mode with its picture and page
// marks; a tap anywhere turns the page.
class ModeExplanationView {
public:
    static TutorialPlayMenu2& Build(engine::Engine& engine, engine::GameObject& parent);
};

}  // namespace content
