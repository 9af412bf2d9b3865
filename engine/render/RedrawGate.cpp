#include "render/RedrawGate.h"

#include <utility>

#include "core/Engine.h"
#include "platform/Input.h"
#include "render/Renderer.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"

namespace engine {

bool RedrawGate::DrawIfChanged(Engine& engine, Renderer& renderer) {
    if (engine.input().anyThisFrame()) forced_ = true;
    renderer.NextPass();
    const uint64_t gone = Texture::destroyedCount();
    SceneRenderer::Record(engine, renderer, next_);
    if (!forced_ && !renderer.looksSettling() && next_ == shown_) {
        ++skipped_;
        return false;
    }
    // A texture freed while the frame was recorded may be one the list holds: the drawables then
    // draw the frame again themselves.
    if (Texture::destroyedCount() != gone) {
        SceneRenderer::DrawFrame(engine, renderer);
    } else {
        next_.Play(renderer);
    }
    std::swap(shown_, next_);
    forced_ = false;
    ++drawn_;
    return true;
}

}  // namespace engine
