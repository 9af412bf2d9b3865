/*
 * Keeps its flag and colour itself, so a press works without a GameManager too.
 */
#include "battle/AutoPlayButton.h"

#include "battle/GameManager.h"

void AutoPlayButton::Start() {
    shownColor = off;
}

void AutoPlayButton::Press() {
    active = !active;
    shownColor = active ? on : off;
    if (GameManager::instance) GameManager::instance->SetAutoplay();
}
