#pragma once

class PreparingSceneScript;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The contract preparation panel: the level, its reward and enemy count, the enemy team, the three
// team slots, BACK, CLEAR and PLAY. Built hidden under parent; link CMM and choosetankobj.
class PreparingSceneView {
public:
    static constexpr const char* kName = "Prepare";

    static PreparingSceneScript& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
