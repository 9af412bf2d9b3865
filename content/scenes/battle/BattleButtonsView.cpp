#include "scenes/battle/BattleButtonsView.h"

#include "battle/AutoPlayButton.h"
#include "battle/QuitPanel.h"
#include "core/Engine.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {
constexpr float kButtonW = 216;
}

AutoPlayButton& BattleButtonsView::Build(engine::Engine& e, engine::GameObject& canvas, QuitPanel& quit) {
    UiBuilder ui(e);
    engine::Row corners(engine::Column(engine::LayoutRect::Safe()).Take(engine::UiStyle::kMinButtonHeight));

    // The back button asks first: a contract is settled as it stands, a siege ends as lost.
    ui.Button(
        canvas, "Back", corners.Take(kButtonW), "BACK",
        [ref = engine::Ref<QuitPanel>(quit)] {
            if (QuitPanel* q = ref.get()) q->InitalizeQuit();
        },
        false);

    engine::Button& autoplay = ui.Button(canvas, "AutoPlay", corners.TakeRight(kButtonW), "AUTO", nullptr, false);
    auto& toggle = autoplay.gameObject().AddComponent<AutoPlayButton>();
    autoplay.colors.normal = toggle.off;
    autoplay.AddListener(
        [toggle = engine::Ref<AutoPlayButton>(toggle), button = engine::Ref<engine::Button>(autoplay)] {
            AutoPlayButton* t = toggle.get();
            if (!t) return;
            t->Press();
            if (engine::Button* b = button.get()) b->colors.normal = t->shownColor;
        });
    return toggle;
}

}  // namespace content
