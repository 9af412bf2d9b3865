/*
 * Puts the scenery piece of the menu art over the whole canvas and returns its object, which the
 * menu scene hands to other screens.
 */
#include "scenes/menu/MenuSceneryView.h"

#include "core/GameObject.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Image.h"
#include "ui/LayoutRect.h"

namespace content {

engine::GameObject& MenuSceneryView::Build(engine::Engine& engine, engine::GameObject& canvas) {
    UiBuilder ui(engine);
    return MenuWidgets::Art(ui, canvas, "Scenery", engine::LayoutRect::Canvas(), MenuArt::Piece::Scenery).gameObject();
}

}  // namespace content
