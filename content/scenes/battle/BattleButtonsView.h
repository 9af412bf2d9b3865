#pragma once

class AutoPlayButton;
class PausePanel;
class QuitPanel;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

class SpeedButtonLook;

// The battle screen's top bar on the given canvas: a dark band "TopBar" across the top of the
// screen, above the rows where the tanks drift and explode (the camera keeps them under it), and
// on it "Back", which asks the quit question, and "Pause" on the left; the autoplay toggle
// "AutoPlay" and, when speedSwitch is set, the speed switch "Speed" (1x / 2x) on the right. The
// middle of the bar is left free. The bar takes the taps that land on it, so a tank passing under
// it on its way in is tapped where it shows.
class BattleButtonsView {
public:
    static constexpr float kButtonW = 192;

    // The pause panel gets the battle's speed switch; pauseSpeedLook (the pause panel's own
    // switch, or null) is pointed at it too.
    static AutoPlayButton& Build(engine::Engine& engine, engine::GameObject& canvas, QuitPanel& quit, PausePanel& pause,
                                 SpeedButtonLook* pauseSpeedLook, bool speedSwitch = true);
};

}  // namespace content
