/*
 * Gathers the engine's live drawables into one ordered list and plays it through the renderer.
 * Recording runs the same path as drawing, so both share the order and the decision about
 * clearing. The list borrows raw pointers, so it is good only while the objects live.
 */
#include "render/SceneRenderer.h"

#include <algorithm>

#include "core/Engine.h"
#include "render/Camera.h"
#include "render/DrawList.h"
#include "render/Drawable.h"
#include "render/Renderer.h"

namespace engine {

std::vector<Drawable*> SceneRenderer::Collect(Engine& engine) {
    std::vector<Drawable*> world, screen;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components()) {
            auto* d = dynamic_cast<Drawable*>(c.get());
            if (!d || !d->enabled() || d->destroyRequested()) continue;
            (d->screenSpace() ? screen : world).push_back(d);
        }
    });
    // Stable sorts keep creation order among equals.
    std::stable_sort(world.begin(), world.end(), [](const Drawable* a, const Drawable* b) {
        // The layer outranks the order: layer 0 with order 9 is drawn before layer 1 with order 0.
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sortingOrder < b->sortingOrder; });
    // Screen-space drawables follow the whole world, which puts them on top and lets DrawFrame
    // stop its cover scan at the first one.
    world.insert(world.end(), screen.begin(), screen.end());
    return world;
}

void SceneRenderer::DrawFrame(Engine& engine, Renderer& renderer) {
    const Camera& camera = Camera::main(engine);
    const std::vector<Drawable*> drawables = Collect(engine);
    // The field's opaque tiles usually cover the whole frame, and then clearing it first is wasted.
    renderer.UpdateLayout();
    // These are output pixels, so they depend on the layout updated just above.
    std::vector<PixelRect> cover;
    for (Drawable* d : drawables) {
        if (d->screenSpace()) break;
        if (auto c = d->OpaqueCover(renderer, camera)) cover.push_back(*c);
    }
    renderer.BeginFrame(camera.backgroundColor, renderer.CoversOutput(cover));
    for (Drawable* d : drawables) d->Draw(renderer, camera);
}

void SceneRenderer::Record(Engine& engine, Renderer& renderer, DrawList& list) {
    list.Clear();
    struct Recording {
        Renderer& r;
        ~Recording() { r.RecordInto(nullptr); }
    } recording{renderer};
    // The guard already exists here, so recording is switched off even when drawing throws.
    renderer.RecordInto(&list);
    DrawFrame(engine, renderer);
}

}  // namespace engine
