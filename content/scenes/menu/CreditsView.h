#pragma once

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The credits over the main menu: who made the game and with what (links open in the browser),
// a cycler of sketches from the drawing board, and a close button that goes back as the back key
// does. Built hidden.
class CreditsView {
public:
    static engine::GameObject& Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery);
};

}  // namespace content
