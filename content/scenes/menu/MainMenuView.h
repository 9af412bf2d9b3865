#pragma once

class MainMenuScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The main menu over the scenery: the game's name, the mute button, the play button, two rows
// left for the settings and record buttons and the account and credits buttons, and the version
// line.
class MainMenuView {
public:
    static constexpr const char* kPanelButtons = "PanelButtons";
    // A second row of two like it, above it: settings on the left, the record on the right.
    static constexpr const char* kMoreButtons = "MoreButtons";
    static constexpr float kPanelButtonsH = 132;

    static MainMenuScript& Build(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace content
