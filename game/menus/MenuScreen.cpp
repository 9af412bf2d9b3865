/*
 * Opens a screen through its own OpenScreen where the object has one, and otherwise just activates
 * the object.
 */
#include "menus/MenuScreen.h"

#include "core/GameObject.h"

bool MenuScreen::Open(engine::GameObject* screen) {
    if (!screen) return false;
    if (auto* opens = screen->GetComponent<MenuScreen>()) {
        opens->OpenScreen();
    } else {
        screen->SetActive(true);
    }
    return true;
}
