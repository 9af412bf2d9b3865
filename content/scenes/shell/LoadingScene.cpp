/*
 * Builds the loading view inside Engine::Build; its callback must set screen before the return
 * dereferences it.
 */
#include "scenes/shell/LoadingScene.h"

#include "core/Engine.h"
#include "scenes/shell/LoadingView.h"

namespace content {

LoadingScreen& BuildLoadingScene(engine::Engine& e) {
    LoadingScreen* screen = nullptr;
    e.Build([&] { screen = &LoadingView::Build(e); });
    return *screen;
}

}  // namespace content
