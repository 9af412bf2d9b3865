/*
 * Registers one template per tank kind under its model name; spawning it adds an image whose art
 * is fetched through a callback when a renderer is at hand.
 */
#include "scenes/menu/garage/TankModelTemplates.h"

#include "art/TankArt.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "ui/Image.h"

namespace content {

namespace {

// One size serves the garage's small slots and the tank panel's large box.
constexpr int kPixelsW = 640, kPixelsH = 320;

}  // namespace

void RegisterTankModels(engine::Engine& engine, const Catalogue& catalogue) {
    for (const TankKind& kind : catalogue.kinds) {
        // Both lambdas copy kind, because they can run after the loop's reference has gone out of
        // scope.
        engine.templates().Register(kind.model, [kind](engine::GameObject& root) {
            auto& picture = root.AddComponent<engine::Image>();
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            picture.generated = [kind](engine::Renderer& r) {
                return TankArt::Get(r, kind, TankArt::Piece::ShowcaseAcross, true, kPixelsW, kPixelsH);
            };
        });
    }
}

}  // namespace content
