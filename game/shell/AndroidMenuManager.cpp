#include "shell/AndroidMenuManager.h"

#include "conquest/CQAttackPanel.h"
#include "conquest/CQDefensePanel.h"
#include "conquest/CQResultPanel.h"
#include "conquest/CQTankChooseScript.h"
#include "conquest/CQTerritoryPanel.h"
#include "conquest/ConquestManager.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "garage/ActivePerkPanel.h"
#include "garage/GarageScript.h"
#include "garage/PassivePerkPanel.h"
#include "garage/TankPanelScript.h"
#include "garage/UpgradePanel.h"
#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/RecordPanel.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "platform/Input.h"
#include "shell/ConfirmPanel.h"
#include "shell/NotificationFullScreenClose.h"
#include "shell/SettingsPanel.h"
#include "shop/ShopButtonScript.h"

namespace {

// Shown counts the object's parents too.
bool Shown(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* o = panel.get();
    return o && o->activeInHierarchy();
}

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* o = panel.get()) o->SetActive(shown);
}

// The panel's script when the panel is shown.
template <class Script>
Script* ShownScript(const engine::Ref<engine::GameObject>& panel) {
    return Shown(panel) ? panel->GetComponent<Script>() : nullptr;
}

// A preparation panel closes its chooser first, then itself.
template <class Panel>
bool CloseChooserOrPanel(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::GameObject>& chooser) {
    Panel* script = ShownScript<Panel>(panel);
    if (!script) return false;
    if (auto* open = ShownScript<TankCHoosePanel>(chooser)) {
        open->Close();
    } else {
        script->BackButton();
    }
    return true;
}

// The back key answers a shown question no; true when there was one.
bool AnsweredNo(const engine::Ref<engine::GameObject>& question) {
    if (!Shown(question)) return false;
    if (auto* ask = question->GetComponent<ConfirmPanel>()) {
        ask->No();
    } else {
        Show(question, false);
    }
    return true;
}

}  // namespace

void AndroidMenuManager::Update() {
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::M) && input.GetKey(engine::Key::LeftControl) && Storage::instance) {
        Storage::instance->Earn(kShortcutMoney);
    }

    if (!input.GetKeyDown(engine::Key::Escape)) return;
    // A message opened full screen takes the press first.
    if (NotificationFullScreenClose::HoldsBackKey(engine())) return;
    // The first panel found in this order is the innermost one open; with none, nothing happens.
    if (MainMenuBack() || ConquestBack() || ShopBack() || GarageBack() || PlayMenuBack() || ContractsBack()) return;
    PreparationBack();
}

bool AndroidMenuManager::MainMenuBack() {
    if (!Shown(Mmenu)) return false;
    if (auto* settings = ShownScript<SettingsPanel>(Settings)) {
        settings->Close();
        return true;
    }
    if (auto* record = ShownScript<RecordPanel>(Record)) {
        record->Close();
        return true;
    }
    if (Shown(Credits)) {
        Show(Credits, false);
        Show(BackgroundEnv, true);
    }
    if (!Shown(AccPanel)) return true;
    if (AnsweredNo(ConfirmSave)) return true;
    Show(AccPanel, false);
    Show(BackgroundEnv, true);
    return true;
}

// On the map the innermost panel closes first; with none open the player leaves conquest. An open
// tank chooser closes before its panel, as on the preparation panels, or it would stay over the map.
// During an attack's wait the key does nothing.
bool AndroidMenuManager::ConquestBack() {
    if (!Shown(MainScreenCQ)) return false;
    // While an attack waits for its result the blocker holds the screen, and the key with it:
    // leaving would hide the map and stop the wait with the tanks already gone.
    if (const ConquestManager* map = CQM.get(); map && map->AttackUnderWay()) return true;
    if (auto* chooser = ShownScript<CQTankChooseScript>(AttackPanel_tcpanel)) {
        chooser->Close();
    } else if (auto* giving = ShownScript<CQTankChooseScript>(DefensePanel_tcpanel)) {
        giving->Close();
    } else if (auto* territory = ShownScript<CQTerritoryPanel>(TerritoryPanel)) {
        if (auto* attack = ShownScript<CQAttackPanel>(AttackPanel)) {
            attack->Close();
        } else if (auto* defence = ShownScript<CQDefensePanel>(DefensePanel)) {
            defence->Close();
        } else {
            territory->Close();
        }
    } else if (auto* result = ShownScript<CQResultPanel>(ResultPanel)) {
        result->Close();
    } else if (auto* menu = PlayMenu ? PlayMenu->GetComponent<PlayMenuScript>() : nullptr) {
        menu->CloseCQ();
    }
    return true;
}

// The shop goes back to the garage, the way its own back button does; a buy's question is
// answered no first.
bool AndroidMenuManager::ShopBack() {
    if (!Shown(Shop)) return false;
    if (AnsweredNo(Shop_buy_question)) return true;
    if (ShopButtonScript* entry = shop_button.get()) entry->BackToGarage();
    return true;
}

// The innermost panel over the garage closes first; with none open the garage goes back to the
// play menu.
bool AndroidMenuManager::GarageBack() {
    auto* garage = ShownScript<GarageScript>(Garage);
    if (!garage) return false;
    // The sale's question, over everything in the garage, is answered first.
    if (AnsweredNo(Garage_sell_question)) return true;
    auto* tank = ShownScript<TankPanelScript>(Garage_tank_panel);
    if (!tank) {
        garage->PlayButton();
    } else if (auto* active = ShownScript<ActivePerkPanel>(Garage_tank_panel_active)) {
        active->Close();
    } else if (auto* passive = ShownScript<PassivePerkPanel>(Garage_tank_panel_passive)) {
        passive->Close();
    } else if (auto* upgrades = ShownScript<UpgradePanel>(Garage_tank_panel_upgrade)) {
        upgrades->Close();
    } else {
        tank->Close();
    }
    return true;
}

bool AndroidMenuManager::PlayMenuBack() {
    if (!Shown(PlayMenu)) return false;
    if (auto* menu = PlayMenu->GetComponent<PlayMenuScript>()) menu->BackButton();
    Show(BackgroundEnv, true);
    return true;
}

bool AndroidMenuManager::ContractsBack() {
    if (auto* grid = ShownScript<ContractsMenuScript>(ContractsMenu)) {
        grid->BackButton();
        return true;
    }
    if (auto* regions = ShownScript<ContractsMainMenu>(ContractsMenuMain)) {
        regions->BackButton();
        return true;
    }
    return false;
}

bool AndroidMenuManager::PreparationBack() {
    return CloseChooserOrPanel<PreparingSceneScript>(PrepareScene, PrepareScene_tcpanel) ||
           CloseChooserOrPanel<::SiegePrepareScene>(SiegePrepareScene, SiegePrepareScene_tcpanel);
}
