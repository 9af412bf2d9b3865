#pragma once

class PlayMenuScript;

namespace engine {
class Engine;
class GameObject;
template <class T>
class Ref;
}  // namespace engine

namespace content {

// Stand-ins for the contract and siege screens the play menu opens: the battle to start between
// previous and next arrows, with a fixed starting team, and a back button to the play menu.
class QuickBattleView {
public:
    enum class Kind { Contract, Siege };

    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& canvas, Kind kind,
                                     const engine::Ref<PlayMenuScript>& playMenu);
};

}  // namespace content
