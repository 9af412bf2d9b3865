#pragma once

class MainMenuScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The main menu over the scenery: the game's name, the mute button, the play button, a row left
// for the account and credits buttons, and the version line.
class MainMenuView {
public:
    static constexpr const char* kPanelButtons = "PanelButtons";
    static constexpr float kPanelButtonsH = 132;

    static MainMenuScript& Build(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace content
