/*
 * Equips an engine in a fixed order: the backend first, then sound, the content, the texture
 * folder and the UI's pointer and focus.
 */
#include "GameSetup.h"

#include <memory>

#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "render/WindowBackend.h"
#include "scenes/GameContent.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"

void SetUpGame(engine::Engine& engine, bool headless, const content::GameContent& content) {
    if (headless) {
        engine.SetBackend(std::make_unique<engine::SurfaceBackend>(engine));
    } else {
        engine.SetBackend(std::make_unique<engine::WindowBackend>(engine));
    }
    // After the backend, so a headless run has picked SDL's dummy sound driver.
    engine.SetAudio(std::make_unique<engine::AudioSystem>(engine.log()));
    content.Register(engine);
    // renderer() can be null; such a backend has no texture cache to point at the content folder.
    if (engine::Renderer* renderer = engine.backend().renderer()) {
        renderer->textures().SetRoot(content::ContentFolder());
    }
    engine::UiInput::Ensure(engine);
    engine::UiFocus::Ensure(engine);
}
