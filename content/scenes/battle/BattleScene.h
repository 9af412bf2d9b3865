#pragma once

class GameManager;
class ShootMenuScript;

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// What a scene built on the battlefield adds to: the director and the shot menu.
struct BattleField {
    GameManager& director;
    ShootMenuScript& shotMenu;
};

// The battlefield of every battle: camera, ground, the director with both teams' slots, the end
// panel, the shot menu, the autoplay and back buttons. Call inside Engine::Build.
BattleField BuildBattleField(engine::Engine& engine, const GameContent& content);

// The contract and siege battle: the battlefield alone.
void BuildBattleScene(engine::Engine& engine, const GameContent& content);

}  // namespace content
