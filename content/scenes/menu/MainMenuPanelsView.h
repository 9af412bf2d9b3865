#pragma once

class AndroidMenuManager;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The main menu's account, credits, settings and record: their buttons in the rows the main menu
// leaves for them, the panels they open (over the menu, with the scenery hidden) and the back key's
// references to them.
class MainMenuPanelsView {
public:
    static void Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery,
                      AndroidMenuManager& backKey);
};

}  // namespace content
