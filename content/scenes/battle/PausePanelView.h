#pragma once

namespace engine {
class Engine;
}

class PausePanel;
class QuitPanel;

namespace content {

class SpeedButtonLook;

// The battle's pause on its own canvas, above the battle screen and its tutorial overlay, below
// the quit question it asks: a dimmed backdrop that swallows taps and a frame titled "PAUSED"
// with "RESUME", the speed switch "Speed" (when the battle has one) and "LEAVE BATTLE". Built
// hidden; the top bar's PAUSE and the P and Space keys open it. Call inside Engine::Build.
class PausePanelView {
public:
    static constexpr const char* kCanvasName = "PauseCanvas";
    // Above the battle screen (10) and the tutorial overlay (15), below the quit question (20).
    static constexpr int kSortingOrder = 18;
    static constexpr const char* kTitle = "PAUSED";
    static constexpr const char* kSpeedCaption = "SPEED  ";

    struct Built {
        PausePanel& panel;
        // The speed switch's look, to be pointed at the battle's clock; null without a switch.
        SpeedButtonLook* speedLook;
    };
    static Built Build(engine::Engine& engine, QuitPanel& quit, bool speedSwitch);
};

}  // namespace content
