#pragma once

class SiegePrepareScene;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The siege preparation panel: the three difficulties with the chosen one's description, the
// three team slots, BACK and PLAY. Built hidden under parent with the easy description shown;
// link PMS and choosetankobj.
class SiegePrepareView {
public:
    static constexpr const char* kName = "Siege";
    static constexpr const char* kEasyText =
        "Enemies start light. Every tank destroyed, yours too, calls in a new enemy, a little stronger each time.";
    static constexpr const char* kMediumText =
        "Enemies start at medium strength and grow stronger with every tank destroyed.";
    static constexpr const char* kHardText =
        "The heaviest enemies from the first shot on, and stronger still with every tank destroyed.";

    static SiegePrepareScene& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
