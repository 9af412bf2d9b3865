#pragma once

class BattleBackKey;
class BattlePauseKey;
class GameManager;
class ShootMenuScript;

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// What a scene built on the battlefield adds to: the director, the shot menu and the back and
// pause keys.
struct BattleField {
    GameManager& director;
    ShootMenuScript& shotMenu;
    BattleBackKey& backKey;
    BattlePauseKey& pauseKey;
};

// The battlefield of every battle: camera, ground, the director with both teams' slots, the end
// panel, the shot menu, the top bar with the back, pause and autoplay buttons and the speed
// switch when speedSwitch is set, the pause panel and the quit question. Call inside
// Engine::Build.
BattleField BuildBattleField(engine::Engine& engine, const GameContent& content, bool speedSwitch = true);

// The contract and siege battle: the battlefield alone.
void BuildBattleScene(engine::Engine& engine, const GameContent& content);

}  // namespace content
