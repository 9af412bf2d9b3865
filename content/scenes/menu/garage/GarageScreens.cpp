/*
 * Assembles the garage out of its view builders and wires the results together by direct
 * references, so that the panels can open and refresh one another. Build creates the pieces first
 * and cross-links them afterwards, because a link needs both of its ends to exist, and then hooks
 * the tank panel's buttons to the panels that lie over it. Link is a separate step on the finished
 * struct, for the menus and the back key that live outside the garage.
 */
#include "scenes/menu/garage/GarageScreens.h"

#include "garage/ActivePerkPanel.h"
#include "garage/GarageButtonScript.h"
#include "garage/GarageScript.h"
#include "garage/PassivePerkPanel.h"
#include "garage/TankPanelScript.h"
#include "garage/UpgradePanel.h"
#include "menus/MainMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "scenes/menu/garage/ActivePerkPanelView.h"
#include "scenes/menu/garage/GarageView.h"
#include "scenes/menu/garage/PassivePerkPanelView.h"
#include "scenes/menu/garage/TankPanelView.h"
#include "scenes/menu/garage/UpgradePanelView.h"
#include "scenes/shell/ConfirmPanelView.h"
#include "shell/AndroidMenuManager.h"
#include "shell/ConfirmPanel.h"
#include "ui/Button.h"

namespace content {

namespace {

// Makes a tap on the button call the given member function of the panel. The listener holds a Ref
// and tests it at each tap, so a Ref that yields null turns the tap into nothing.
template <class Panel>
void Opens(engine::Button& button, Panel& panel, void (Panel::*open)()) {
    engine::Ref<Panel> ref(panel);
    button.AddListener([ref, open] {
        if (Panel* p = ref.get()) (p->*open)();
    });
}

}  // namespace

GarageScreens GarageScreens::Build(UiBuilder& ui, engine::GameObject& parent) {
    GarageScript& garage = GarageView::Build(ui, parent);
    const TankPanelView tank = TankPanelView::Build(ui, parent);
    UpgradePanel& upgrades = UpgradePanelView::Build(ui, parent);
    ActivePerkPanel& active = ActivePerkPanelView::Build(ui, parent);
    PassivePerkPanel& passive = PassivePerkPanelView::Build(ui, parent);
    ConfirmPanel& sellQuestion = ConfirmPanelView::Build(ui, parent, kSellQuestionName);

    for (const auto* column : {&garage.firstVertical, &garage.secondVertical, &garage.thirdVertical}) {
        for (const auto& slot : *column) slot->TankPanel = tank.panel;
    }
    tank.panel.GS = garage;
    tank.panel.sellQuestion = sellQuestion;
    upgrades.tankpanel = tank.panel;
    upgrades.GS = garage;
    // The casts give the braced list a single element type; pointers to two different derived
    // panels would not deduce one.
    for (PerkPanel* perks : {static_cast<PerkPanel*>(&active), static_cast<PerkPanel*>(&passive)}) {
        perks->tankpanel = tank.panel;
        perks->GS = garage;
    }
    Opens(tank.upgrade, upgrades, &UpgradePanel::Iniialize);
    // PerkPanel is spelled out because the panel argument and the member pointer would otherwise
    // deduce two different types for Panel.
    Opens<PerkPanel>(*tank.panel.PasPerkButt, passive, &PerkPanel::Iniialize);
    Opens<PerkPanel>(*tank.panel.P1PerkButt, active, &PerkPanel::Iniialize);
    Opens<PerkPanel>(*tank.panel.P2PerkButt, active, &PerkPanel::Iniialize);
    return {garage, tank.panel, upgrades, active, passive, sellQuestion};
}

void GarageScreens::Link(PlayMenuScript& playMenu, MainMenuScript& mainMenu, AndroidMenuManager& backKey) const {
    playMenu.garage = garage.gameObject();
    garage.play = playMenu;
    garage.menu = mainMenu;
    backKey.Garage = garage.gameObject();
    backKey.Garage_tank_panel = tankPanel.gameObject();
    backKey.Garage_tank_panel_upgrade = upgrades.gameObject();
    backKey.Garage_tank_panel_active = activePerks.gameObject();
    backKey.Garage_tank_panel_passive = passivePerks.gameObject();
    backKey.Garage_sell_question = sellQuestion.gameObject();
}

}  // namespace content
