#pragma once

class MoneyText;

namespace engine {
class Column;
class Engine;
class GameObject;
}  // namespace engine

namespace content {

struct GameContent;

// The menu's front: the title, its tagline and the player's money, a showcase tank, and the
// version line on the foot, taken off the page column on the given canvas.
class MenuHomeView {
public:
    static MoneyText& Build(engine::Engine& engine, engine::GameObject& canvas, engine::Column& page,
                            const GameContent& content);
};

}  // namespace content
