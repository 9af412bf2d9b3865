#pragma once

class TutorialPlayMenu;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

struct GameContent;

// The first-run nation choice over the play menu: a card for each nation with its starting tank,
// the chosen nation's name and description, the confirm button; then the second stage: the garage
// just given, a tap anywhere to start the tutorial battle, and the cancel button.
class NationChoiceView {
public:
    static TutorialPlayMenu& Build(engine::Engine& engine, engine::GameObject& parent, const GameContent& content);
};

}  // namespace content
