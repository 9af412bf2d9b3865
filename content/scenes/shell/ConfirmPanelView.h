#pragma once
#include <string>

class ConfirmPanel;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The question asked before a costly or destructive step, in the look of the game's other
// questions: a raised frame over the dimmed screen with its title on a banner, the question
// under it and NO beside YES at its foot (Frame/Title, Frame/Question, Frame/No, Frame/Yes).
// YES takes taps only once the frame has slid into place, so a quick second tap on the button
// that asked cannot answer it. Built hidden.
class ConfirmPanelView {
public:
    static ConfirmPanel& Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name);
};

}  // namespace content
