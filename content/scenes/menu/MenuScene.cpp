#include "scenes/menu/MenuScene.h"

#include <functional>
#include <string>

#include "art/TankArt.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "platform/Device.h"
#include "scenes/GameContent.h"
#include "scenes/menu/QuickBattle.h"
#include "scenes/menu/QuickBattleChooser.h"
#include "scenes/shell/Services.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MoneyText.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

// A picture of one tank kind, drawn from its class and nation.
void AddTankPicture(engine::GameObject& box, const GameContent& content, const char* kindName) {
    const TankKind* kind = content.catalogue->FindKind(kindName);
    if (!kind) return;
    auto& image = box.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.generated = [shown = *kind](engine::Renderer& r) {
        return TankArt::Get(r, shown, TankArt::Piece::Showcase, true, 240, 480);
    };
}

// The previous and next arrows either side of a start button.
void AddArrows(UiBuilder& ui, engine::GameObject& canvas, const std::string& name, float y,
               const std::function<void(int)>& step) {
    ui.Button(
        canvas, name + "Previous", 192, y, 132, 144, "\u25C0", [step] { step(-1); }, false);
    ui.Button(
        canvas, name + "Next", 756, y, 132, 144, "\u25B6", [step] { step(1); }, false);
}

}  // namespace

void BuildMenuScene(engine::Engine& engine, const GameContent& content) {
    BuildServices(engine, content);
    engine.Build([&] {
        UiBuilder ui(engine);
        engine::GameObject& canvas = ui.Canvas("Canvas");
        ui.Fill(canvas, "Background", 0, 0, 1080, 1920, engine::UiStyle::kBackground);
        ui.Text(canvas, "Title", 48, 192, 984, 120, "KESTRAVA", engine::UiStyle::kScreenTitleSize, true);
        auto& tagline =
            ui.Text(canvas, "Tagline", 48, 312, 984, 72, "Tank battles on a turn clock", engine::UiStyle::kBodySize);
        tagline.color = engine::UiStyle::kDisabledText;

        auto& money = ui.Text(canvas, "Money", 48, 396, 984, 60, "", engine::UiStyle::kBodySize, true);
        money.color = engine::UiStyle::kMoney;
        canvas.AddComponent<MoneyText>().label = money;

        engine::Image& frame = ui.Panel(canvas, "Showcase", 192, 480, 696, 576);
        AddTankPicture(ui.Box(frame.gameObject(), "Tank", 198, 24, 300, 528), content, "T-34-76");

        auto& chooser = canvas.AddComponent<QuickBattleChooser>();
        engine::Ref<QuickBattleChooser> choice(chooser);
        chooser.contractButton = ui.Button(canvas, "Contract", 336, 1152, 408, 144, "CONTRACT 1", [&engine, choice] {
            if (choice) StartQuickContract(engine, choice->contract());
        });
        chooser.siegeButton = ui.Button(canvas, "Siege", 336, 1320, 408, 144, "SIEGE EASY", [&engine, choice] {
            if (choice) StartQuickSiege(engine, choice->siege());
        });
        AddArrows(ui, canvas, "Contract", 1152, [choice](int step) {
            if (choice) choice->StepContract(step);
        });
        AddArrows(ui, canvas, "Siege", 1320, [choice](int step) {
            if (choice) choice->StepSiege(step);
        });
        auto& version = ui.Text(canvas, "Version", 48, 1776, 984, 72, "", engine::UiStyle::kSmallSize);
        version.text = "version " + engine.device().version();
        version.color = engine::UiStyle::kDisabledText;
    });
}

}  // namespace content
