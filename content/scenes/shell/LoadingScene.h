#pragma once

namespace engine {
class Engine;
}
class LoadingScreen;

namespace content {

// Fills the active scene with the loading screen (SceneId::Loading, reached by its name).
LoadingScreen& BuildLoadingScene(engine::Engine& engine);

}  // namespace content
