#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/shotmenu/TankSelectionScript.h"
#include "data/PerkTable.h"
#include "game/battle/BattleWorld.h"
#include "scenes/battle/ShotMenuView.h"
#include "scenes/battle/TargetButtonView.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace battle_test {

// A battle with the game's own shot menu and target buttons: the first player tank (slot 0)
// reloads in one second and takes the first turn; the computer's tanks stay reloading.
class ShootMenuWorld {
public:
    BattleWorld world;
    ShootMenuScript* menu = nullptr;
    std::vector<TankSelectionScript*> targets;  // one per computer tank, in the director's order

    // The player's tanks carry the two perks on their records, as the director reads them.
    explicit ShootMenuWorld(PerkId perk1 = PerkId::None, PerkId perk2 = PerkId::None) {
        world.store->actualelevel = 1;
        for (float reload : {9.f, 8.f, 1.f}) {
            world.store->PlayerTanks.push_back(world.Record("p", 720, 90, 65, 75, reload, 75,
                                                            std::string(PerkTable::Name(perk1)),
                                                            std::string(PerkTable::Name(perk2))));
        }
        for (int i = 0; i < 3; ++i) {
            world.store->EnemyTanks.push_back(world.Record("e", 720, 90, 65, 75, 1000));
        }
        world.Build();
        world.engine.Build([&] {
            engine::GameObject& canvas = content::UiBuilder(world.engine).Canvas("Canvas", 10);
            world.gm->shootpanel = content::ShotMenuView::Build(world.engine, canvas).panel;
        });
        menu = ShootMenuScript::instance;
        world.engine.RunFrames(2);
        world.engine.Build([&] {
            for (auto& enemy : world.gm->AITanks) content::TargetButtonView::Build(world.engine, enemy->gameObject());
        });
        world.engine.RunFrames(1);
        for (auto& enemy : world.gm->AITanks) {
            targets.push_back(enemy->gameObject().GetComponentInChildren<TankSelectionScript>(true));
        }
    }

    // Runs the clock to the first player turn; the target buttons are then shown.
    TankScript& RunToPlayerTurn() {
        const bool reached = world.RunUntil([&] { return world.gm->ReadyTank && world.gm->PlayerTurn; }, 5);
        EXPECT_TRUE(reached) << "no player turn came";
        return *world.gm->ReadyTank;
    }

    // Taps a computer tank's target button as a finger would; false when it could not be pressed.
    bool TapTarget(size_t i) {
        engine::Button* b = targets.at(i)->TankSelectButton->GetComponent<engine::Button>();
        const bool clicked = b->Click();
        world.engine.RunFrames(1);
        return clicked;
    }
    // Presses one of the menu's four buttons.
    bool Press(const engine::Ref<engine::GameObject>& button) {
        const bool clicked = button->GetComponent<engine::Button>()->Click();
        world.engine.RunFrames(1);
        return clicked;
    }

    bool MenuShown() const { return menu->panel->activeInHierarchy(); }
    static std::string LabelOf(const engine::Ref<engine::GameObject>& button) {
        return button->GetComponent<engine::Button>()->label()->text;
    }
    static bool Interactable(const engine::Ref<engine::GameObject>& button) {
        return button->GetComponent<engine::Button>()->interactable;
    }
    // The name of the picture an image shows ("" for none).
    static std::string PictureOf(const engine::Image& image) {
        const auto* p = image.generated.target<ShootMenuPicture>();
        return p ? p->name : "";
    }
};

}  // namespace battle_test
