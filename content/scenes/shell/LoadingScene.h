#pragma once

namespace engine {
class Engine;
}
class LoadingScreen;

namespace content {

// Fills the active scene with the loading screen: dark background, title, progress bar and the
// line that says why a load fell back to the menu. Register it under LoadingSellect::kLoadingScene.
LoadingScreen& BuildLoadingScene(engine::Engine& engine);

}  // namespace content
