#pragma once

namespace content {
struct GameContent;
}
namespace engine {
class Engine;
}

// Gives an engine what the game runs with: its backend (a window, or headless), sound, the
// content's scenes and templates, and the UI's pointer. The menu scene is not loaded yet.
void SetUpGame(engine::Engine& engine, bool headless, const content::GameContent& content);
