/*
 * Forwards button presses to the shared AudioManager, doing nothing while no instance exists.
 */
#include "shell/UIAudio.h"

#include "shell/AudioManager.h"

void UIAudio::F_PlayClickSfx() {
    if (AudioManager::instance) AudioManager::instance->PlayClickSfx();
}

void UIAudio::F_PlayBuySfx() {
    if (AudioManager::instance) AudioManager::instance->PlayBuySfx();
}
