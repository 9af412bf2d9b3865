#pragma once

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// Scene 3, the first-run tutorial battle: the battlefield of every battle, its director marked as
// the tutorial's and given the catalogue's tutorial enemies and help tanks, and the tutorial
// overlay, which the director and the shot menu tell of each trigger.
void BuildTutorialBattleScene(engine::Engine& engine, const GameContent& content);

}  // namespace content
