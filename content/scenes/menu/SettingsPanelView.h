#pragma once

class SettingsPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The settings panel over the main menu, built hidden: a general page (effects volume, sound,
// fullscreen, the speed battles start at, the questions before selling and buying), a keys page,
// tabs between them and a close button that goes back as the back key does.
class SettingsPanelView {
public:
    static SettingsPanel& Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery);
};

}  // namespace content
