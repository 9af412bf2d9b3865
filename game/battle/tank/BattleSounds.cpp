#include "battle/tank/BattleSounds.h"

#include "core/AudioClip.h"
#include "shell/AudioManager.h"

// Without the audio service (a battle built on its own, as in tests) the battle stays silent.

void BattleSounds::Reload() {
    if (AudioManager::instance) AudioManager::instance->PlayReloadSound();
}
void BattleSounds::Hit() {
    if (AudioManager::instance) AudioManager::instance->PlayHitSound();
}
void BattleSounds::Destroy() {
    if (AudioManager::instance) AudioManager::instance->PlayDestroySound();
}
void BattleSounds::Ricochet() {
    if (AudioManager::instance) AudioManager::instance->PlayRykoszetSound();
}
void BattleSounds::Play(const engine::AudioClip& clip) {
    if (AudioManager::instance) AudioManager::instance->PlaySound(clip);
}
