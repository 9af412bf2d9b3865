#pragma once

class RecordPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The career record over the main menu: the record's rows under their group titles (battles,
// money, garage, conquest, time), each a name on the left and its value on the right, and a CLOSE
// button that goes back as the back key does. Built hidden.
class RecordPanelView {
public:
    static constexpr const char* kName = "Record";

    static RecordPanel& Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery);
};

}  // namespace content
