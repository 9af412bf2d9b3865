#pragma once

class MainMenuScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The main menu over the scenery: the game's name, the mute button, the play button, a row left
// for the account and credits buttons, a second row of the same size for the settings (on the
// left) and the record (on the right), and the version line.
class MainMenuView {
public:
    static constexpr const char* kPanelButtons = "PanelButtons";
    static constexpr const char* kMoreButtons = "MoreButtons";
    static constexpr float kPanelButtonsH = 132;

    static MainMenuScript& Build(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace content
