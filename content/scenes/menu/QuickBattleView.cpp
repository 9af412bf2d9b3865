#include "scenes/menu/QuickBattleView.h"

#include <functional>
#include <string>

#include "core/Engine.h"
#include "scenes/menu/QuickBattle.h"
#include "scenes/menu/QuickBattleChooser.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

constexpr float kArrowW = 132, kStartW = 408, kGap = 12, kRowH = 144;

// One choice in a centred row: the start button between its previous and next arrows.
engine::Button& Choice(UiBuilder& ui, engine::GameObject& canvas, const std::string& name, engine::RectF strip,
                       const std::string& text, std::function<void()> start, const std::function<void(int)>& step) {
    engine::Row row(engine::LayoutRect::CentredAcross(strip, 2 * (kArrowW + kGap) + kStartW), kGap);
    const engine::RectF previous = row.Take(kArrowW);
    engine::Button& button = ui.Button(canvas, name, row.Take(kStartW), text, std::move(start));
    ui.Button(
        canvas, name + "Previous", previous, "\u25C0", [step] { step(-1); }, false);
    ui.Button(
        canvas, name + "Next", row.Take(kArrowW), "\u25B6", [step] { step(1); }, false);
    return button;
}

}  // namespace

QuickBattleChooser& QuickBattleView::Build(engine::Engine& engine, engine::GameObject& canvas, engine::Column& page) {
    UiBuilder ui(engine);
    auto& chooser = canvas.AddComponent<QuickBattleChooser>();
    engine::Ref<QuickBattleChooser> choice(chooser);
    chooser.contractButton = Choice(
        ui, canvas, "Contract", page.Take(kRowH), "CONTRACT 1",
        [&engine, choice] {
            if (choice) StartQuickContract(engine, choice->contract());
        },
        [choice](int step) {
            if (choice) choice->StepContract(step);
        });
    page.Skip(engine::UiStyle::kGrid);
    chooser.siegeButton = Choice(
        ui, canvas, "Siege", page.Take(kRowH), "SIEGE EASY",
        [&engine, choice] {
            if (choice) StartQuickSiege(engine, choice->siege());
        },
        [choice](int step) {
            if (choice) choice->StepSiege(step);
        });
    page.Skip(engine::UiStyle::kGrid);
    ui.Button(
        canvas, "Tutorial", engine::LayoutRect::CentredAcross(page.Take(kRowH), kStartW), "TUTORIAL",
        [&engine] { StartQuickTutorial(engine); }, false);
    return chooser;
}

}  // namespace content
