#pragma once

class AccountPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The account panel over the main menu: sign in and out, save to and load from the cloud (each
// asks first, in the panel's question "Confirm"), and a close button that goes back as the back
// key does. Built hidden.
class AccountPanelView {
public:
    struct Built {
        AccountPanel& panel;
        // The question asked before a save or a load.
        engine::GameObject& question;
    };
    static Built Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery);
};

}  // namespace content
