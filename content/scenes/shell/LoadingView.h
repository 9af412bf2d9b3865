#pragma once

class LoadingScreen;

namespace engine {
class Engine;
}

namespace content {

// The loading screen: dark background, title, progress bar and the line that says why a load
// fell back to the menu, run by a LoadingScreen. Call inside Engine::Build.
class LoadingView {
public:
    static LoadingScreen& Build(engine::Engine& engine);
};

}  // namespace content
