#pragma once

class AutoPlayButton;
class QuitPanel;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The battle screen's buttons on the given canvas, along its top edge in the two lanes between
// the computer's columns of tanks, so no enemy tank is ever drawn under one and a tap on a tank is
// never taken by one: "Back", which asks the quit question, in the left lane; the autoplay toggle
// "AutoPlay" in the right lane with the speed switch "Speed" (1x / 2x) under it when speedSwitch
// is set.
class BattleButtonsView {
public:
    static AutoPlayButton& Build(engine::Engine& engine, engine::GameObject& canvas, QuitPanel& quit,
                                 bool speedSwitch = true);
};

}  // namespace content
