#pragma once

namespace engine {
class Column;
class Engine;
class GameObject;
}  // namespace engine

namespace content {

class QuickBattleChooser;

// The menu placeholder's way into battle: a contract and a siege, each a start button between
// previous and next arrows, and the tutorial battle, taken off the page column on the given canvas.
class QuickBattleView {
public:
    static QuickBattleChooser& Build(engine::Engine& engine, engine::GameObject& canvas, engine::Column& page);
};

}  // namespace content
