/*
 * Links the region menu with the level grid and the play menu: each button calls up the other
 * screen, then hides this one.
 */
#include "menus/ContractsMainMenu.h"

#include "menus/ContractsMenuScript.h"
#include "menus/PlayMenuScript.h"

void ContractsMainMenu::Initalize() {
    gameObject().SetActive(true);
}

void ContractsMainMenu::Contracts1Button() {
    if (ContractsMenuScript* grid = contracts_select.get()) grid->Initalize(ContractsMenuScript::kSummer);
    gameObject().SetActive(false);
}

void ContractsMainMenu::BackButton() {
    if (PlayMenuScript* menu = playmenu.get()) menu->Initialize();
    gameObject().SetActive(false);
}
