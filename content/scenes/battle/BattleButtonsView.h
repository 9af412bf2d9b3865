#pragma once

class AutoPlayButton;
class QuitPanel;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The battle screen's corner buttons on the given canvas: "Back", which asks the quit question,
// top left, and the autoplay toggle "AutoPlay" top right.
class BattleButtonsView {
public:
    static AutoPlayButton& Build(engine::Engine& engine, engine::GameObject& canvas, QuitPanel& quit);
};

}  // namespace content
