#pragma once

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// The contract and siege battlefield: camera, ground, the director with both teams' slots, the end
// panel, the autoplay and back buttons.
void BuildBattleScene(engine::Engine& engine, const GameContent& content);

}  // namespace content
