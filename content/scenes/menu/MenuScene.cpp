#include "scenes/menu/MenuScene.h"

#include "core/Engine.h"
#include "scenes/menu/MenuHomeView.h"
#include "scenes/menu/QuickBattleView.h"
#include "scenes/shell/Services.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

void BuildMenuScene(engine::Engine& engine, const GameContent& content) {
    BuildServices(engine, content);
    engine.Build([&] {
        UiBuilder ui(engine);
        engine::GameObject& canvas = ui.Canvas("Canvas");
        ui.Fill(canvas, "Background", engine::LayoutRect::Canvas(), engine::UiStyle::kBackground);
        // One page inside the safe margin: the front with its showcase, then the battle choices.
        engine::Column page(engine::LayoutRect::Safe(), 0);
        MenuHomeView::Build(engine, canvas, page, content);
        page.Skip(4 * engine::UiStyle::kGrid);
        QuickBattleView::Build(engine, canvas, page);
    });
}

}  // namespace content
