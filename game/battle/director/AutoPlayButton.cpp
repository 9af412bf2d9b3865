/*
 * Switches flag and colour together on a press, then passes the toggle to a live GameManager.
 */
#include "battle/director/AutoPlayButton.h"

#include "battle/director/GameManager.h"

void AutoPlayButton::Start() {
    shownColor = off;
}

void AutoPlayButton::Press() {
    active = !active;
    shownColor = active ? on : off;
    if (GameManager::instance) GameManager::instance->SetAutoplay();
}
