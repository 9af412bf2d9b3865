#include "render/Camera.h"

#include "core/Engine.h"
#include "render/Renderer.h"

namespace engine {

Vec2 Camera::center() const {
    return detached_ ? Vec2{} : transform().position().xy();
}

float Camera::pixelsPerUnit() const {
    // The floor keeps a zero or negative size from dividing by zero or turning the view over.
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return Renderer::kCanvasHeight / (2 * size);
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    const Vec2 d = (world - center()) * pixelsPerUnit();
    return {Renderer::kCanvasWidth / 2 + d.x, Renderer::kCanvasHeight / 2 - d.y};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    const float ppu = pixelsPerUnit();
    const Vec2 c = center();
    return {c.x + (canvas.x - Renderer::kCanvasWidth / 2) / ppu, c.y - (canvas.y - Renderer::kCanvasHeight / 2) / ppu};
}

namespace {
// The last answer of Find, good while the engine's objects keep their shape.
struct FoundCamera {
    // A value no real version is expected to have, so the first Find searches.
    uint64_t version = UINT64_MAX;
    Camera* camera = nullptr;
};
}  // namespace

Camera* Camera::Find(Engine& engine) {
    FoundCamera& cache = engine.service<FoundCamera>();
    if (cache.version != engine.hierarchyVersion()) {
        // A nullptr is kept too, so a scene without a camera is not searched on every call.
        cache.camera = Search(engine);
        cache.version = engine.hierarchyVersion();
    }
    return cache.camera;
}

Camera* Camera::Search(Engine& engine) {
    Camera* found = nullptr;
    engine.ForEachObject([&](GameObject& o) {
        // The walk goes on after a hit; this makes the remaining visits return at once.
        if (found || !o.activeInHierarchy()) return;
        for (Camera* c : o.GetComponents<Camera>()) {
            if (c->enabled()) {
                found = c;
                return;
            }
        }
    });
    return found;
}

const Camera& Camera::main(Engine& engine) {
    // Detached, so center() gives the origin without asking for the transform of an object it
    // lacks.
    static const Camera fallback{DefaultTag{}};
    if (const Camera* c = Find(engine)) return *c;
    return fallback;
}

}  // namespace engine
