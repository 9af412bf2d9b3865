/*
 * Supplies the scene manager with a preparer that queues the menu's two large backdrops and
 * returns the work as steps to be run during loading.
 */
#include "scenes/menu/MenuPreparation.h"

#include "art/ArtPreparation.h"
#include "art/MenuArt.h"
#include "ui/LayoutRect.h"

namespace content {

engine::SceneManager::Preparer MenuPreparation() {
    return [](engine::Engine& engine) {
        auto art = ArtPreparation::Begin(engine);
        // An empty function tells the caller there are no steps to run.
        if (!art) return std::function<bool()>{};
        const engine::RectF canvas = engine::LayoutRect::Canvas();
        for (MenuArt::Piece piece : {MenuArt::Piece::MapTable, MenuArt::Piece::Scenery})
            MenuArt::Prepare(*art, piece, canvas.w, canvas.h);
        return ArtPreparation::Steps(std::move(art));
    };
}

}  // namespace content
