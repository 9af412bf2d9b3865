#pragma once

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// Scene 0: the run's services (store, sound, notices), the main menu over its scenery, the play
// menu with the first-run panels, the contract and siege screens, and the back key.
void BuildMenuScene(engine::Engine& engine, const GameContent& content);

}  // namespace content
