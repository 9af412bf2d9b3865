#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

class ConquestManager;
class ShopButtonScript;

// The menu scene's back key (Escape): on the frame it goes down, the innermost open panel closes
// the way its own back button closes it. Also the developer shortcut Left Control + M, which adds
// 5000 money. The scene tags its object "light": the profile store finds the conquest map through
// CQM there.
class AndroidMenuManager : public engine::Component {
public:
    static constexpr const char* kTag = "light";
    static constexpr int32_t kShortcutMoney = 5000;

    engine::Ref<engine::GameObject> Mmenu;
    engine::Ref<engine::GameObject> Credits;
    // The career record panel.
    engine::Ref<engine::GameObject> Record;
    engine::Ref<engine::GameObject> AccPanel;
    // The question inside the account panel, asked before a cloud save or load; the back key
    // answers it no.
    engine::Ref<engine::GameObject> ConfirmSave;
    engine::Ref<engine::GameObject> BackgroundEnv;
    // The settings panel over the main menu.
    engine::Ref<engine::GameObject> Settings;
    engine::Ref<engine::GameObject> PlayMenu;
    // The tank shop, and the entry whose BackToGarage leaves it.
    engine::Ref<engine::GameObject> Shop;
    engine::Ref<ShopButtonScript> shop_button;
    // The question asked before a tank is bought; the back key answers it no.
    engine::Ref<engine::GameObject> Shop_buy_question;
    // The garage, and the panels that open over it.
    engine::Ref<engine::GameObject> Garage;
    engine::Ref<engine::GameObject> Garage_tank_panel;
    engine::Ref<engine::GameObject> Garage_tank_panel_upgrade;
    engine::Ref<engine::GameObject> Garage_tank_panel_passive;
    engine::Ref<engine::GameObject> Garage_tank_panel_active;
    // The question asked before a tank is sold; the back key answers it no.
    engine::Ref<engine::GameObject> Garage_sell_question;
    // The contract level grid and region menu.
    engine::Ref<engine::GameObject> ContractsMenu;
    engine::Ref<engine::GameObject> ContractsMenuMain;
    // The contract and siege preparation panels, each with its owned-tank chooser.
    engine::Ref<engine::GameObject> PrepareScene;
    engine::Ref<engine::GameObject> PrepareScene_tcpanel;
    engine::Ref<engine::GameObject> SiegePrepareScene;
    engine::Ref<engine::GameObject> SiegePrepareScene_tcpanel;
    // The conquest map screen and its panels.
    engine::Ref<engine::GameObject> MainScreenCQ;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::GameObject> TerritoryPanel;
    engine::Ref<engine::GameObject> DefensePanel;
    engine::Ref<engine::GameObject> AttackPanel;
    // The attack and defence panels' tank choosers.
    engine::Ref<engine::GameObject> AttackPanel_tcpanel;
    engine::Ref<engine::GameObject> DefensePanel_tcpanel;
    engine::Ref<ConquestManager> CQM;

    void Update() override;

private:
    // True when it acted on a panel (or found the main menu in front).
    bool MainMenuBack();
    bool ConquestBack();
    bool ShopBack();
    bool GarageBack();
    bool PlayMenuBack();
    bool ContractsBack();
    bool PreparationBack();
};
