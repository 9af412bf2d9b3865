/*
 * Builds one of two near-identical panels, contracts or siege, picked by kind. Choice makes the
 * start button and its arrows; the arrows step a QuickBattleChooser on the panel, and the start
 * button reads the chooser's current value when pressed and passes it to StartQuickContract or
 * StartQuickSiege. Back initialises the play menu through its Ref and hides this panel.
 */
#include "scenes/menu/QuickBattleView.h"

#include <functional>
#include <string>

#include "core/Engine.h"
#include "menus/PlayMenuScript.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/QuickBattle.h"
#include "scenes/menu/QuickBattleChooser.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MoneyText.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kArrowW = 132, kStartW = 504, kGap = 24, kRowH = 160, kHeaderH = 120, kBackW = 264;

// The start button between its previous and next arrows, centred on the strip.
engine::Button& Choice(UiBuilder& ui, engine::GameObject& panel, const std::string& name, engine::RectF strip,
                       const std::string& text, std::function<void()> start, const std::function<void(int)>& step) {
    // The strip is narrowed to exactly what the three buttons need: 2 * (132 + 24) + 504 = 816
    // units.
    engine::Row row(LayoutRect::CentredAcross(strip, 2 * (kArrowW + kGap) + kStartW), kGap);
    // Row hands out rects from the left, so the previous arrow's place is taken first, although
    // its button is created after the start button.
    const engine::RectF previous = row.Take(kArrowW);
    engine::Button& button = ui.Button(panel, name, row.Take(kStartW), text, std::move(start));
    // step is copied into both arrows' callbacks, so the reference parameter need not outlive this
    // call; start has one user and is moved.
    ui.Button(
        panel, name + "Previous", previous, "\u25C0", [step] { step(-1); }, false);
    ui.Button(
        panel, name + "Next", row.Take(kArrowW), "\u25B6", [step] { step(1); }, false);
    return button;
}

}  // namespace

engine::GameObject& QuickBattleView::Build(engine::Engine& engine, engine::GameObject& canvas, Kind kind,
                                           const engine::Ref<PlayMenuScript>& playMenu) {
    UiBuilder ui(engine);
    const bool contract = kind == Kind::Contract;
    engine::GameObject& panel = ui.Box(canvas, contract ? "QuickContracts" : "QuickSiege", LayoutRect::Canvas());
    MenuWidgets::Art(ui, panel, "MapTable", LayoutRect::Canvas(), MenuArt::Piece::MapTable);
    engine::Ref<engine::GameObject> self(panel);

    engine::Column page(LayoutRect::Safe(), 0);
    engine::Row header(page.Take(kHeaderH));
    ui.Button(
        panel, "Back", header.Take(kBackW), "\u25C0  BACK",
        [playMenu, self] {
            // The two Refs are tested apart, so the panel still hides when there is no play menu
            // to initialise.
            if (PlayMenuScript* menu = playMenu.get()) menu->Initialize();
            if (engine::GameObject* shown = self.get()) shown->SetActive(false);
        },
        false);
    auto& money = ui.Text(panel, "Money", header.TakeRight(480), "", UiStyle::kPanelTitleSize, true);
    money.alignment = engine::Label::Align::Right;
    money.color = UiStyle::kMoney;
    panel.AddComponent<MoneyText>().label = money;

    page.Skip(48);
    ui.Text(panel, "Title", page.Take(96), contract ? "CONTRACTS" : "SIEGE", UiStyle::kScreenTitleSize, true);
    auto& line = ui.Text(panel, "Line", page.Take(120),
                         contract ? "Pick an unlocked contract: your three starting tanks take it on"
                                  : "Pick the difficulty: your three starting tanks hold out as long as they can",
                         UiStyle::kBodySize);
    line.color = UiStyle::kDisabledText;
    MenuWidgets::Art(ui, panel, "Icon", LayoutRect::CentredAcross(page.Take(320), 320),
                     contract ? MenuArt::Piece::Contracts : MenuArt::Piece::Siege);
    page.Skip(96);

    auto& chooser = panel.AddComponent<QuickBattleChooser>();
    engine::Ref<QuickBattleChooser> choice(chooser);
    if (contract) {
        // Only the button of this kind is linked; the chooser skips the empty Ref when it writes
        // the texts. The text given here matches the chooser's initial contract_ of 1, until its
        // Start picks the highest unlocked one.
        chooser.contractButton = Choice(
            ui, panel, "Contract", page.Take(kRowH), "CONTRACT 1",
            [&engine, choice] {
                // engine is captured by reference, so it has to outlive the panel.
                if (choice) StartQuickContract(engine, choice->contract());
            },
            [choice](int step) {
                if (choice) choice->StepContract(step);
            });
    } else {
        // siegeIndex_ starts at 0, which reads EASY on the button and gives -1 from siege().
        chooser.siegeButton = Choice(
            ui, panel, "Siege", page.Take(kRowH), "SIEGE EASY",
            [&engine, choice] {
                if (choice) StartQuickSiege(engine, choice->siege());
            },
            [choice](int step) {
                if (choice) choice->StepSiege(step);
            });
    }
    return panel;
}

}  // namespace content
