/*
 * Holds the global mute state and master volume, tells listeners when either changes, and plays
 * the one-shot effects through a single player. The setters store the new value before raising the
 * event, so a listener that reads it back sees the new state. The effect methods go through
 * PlayOnce, where mute is applied.
 */
#include "shell/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"

void AudioManager::Awake() {
    defaultAudioSource = GetComponent<engine::AudioSource>();
    engine().DontDestroyOnLoad(&gameObject());
    ClaimInstance();
}

void AudioManager::OnDestroy() {
    ReleaseInstance();
}

void AudioManager::IsMuted(bool value) {
    if (value == m_isMuted) return;
    m_isMuted = value;
    OnMuteChanged.Invoke(value);
}

void AudioManager::Volume(float value) {
    // A NaN would compare unequal forever and poison every player's volume.
    if (value == m_volume || std::isnan(value)) return;
    m_volume = std::clamp(value, 0.f, 1.f);
    OnVolumeChanged.Invoke(m_volume);
}

void AudioManager::PlayOnce(const engine::AudioClip& clip, float volumeScale) {
    // Mute is checked as an effect starts; one already playing is not stopped here.
    if (m_isMuted) return;
    if (engine::AudioSource* source = defaultAudioSource.get()) source->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlaySound(const engine::AudioClip& audioClip) {
    PlayOnce(audioClip, m_volume);
}
void AudioManager::PlayDestroySound() {
    PlayOnce(tankDestroySound, m_volume);
}
void AudioManager::PlayHitSound() {
    PlayOnce(tankHitSound, m_volume);
}
void AudioManager::PlayRykoszetSound() {
    PlayOnce(tankRykoszetSound, m_volume);
}
void AudioManager::PlayReloadSound() {
    PlayOnce(tankReloadSound, m_volume);
}
void AudioManager::PlayBuySfx() {
    PlayOnce(buySound, m_volume);
}
void AudioManager::PlayClickSfx() {
    // The sum is not clamped: volume 0.5 gives 0.9, 1 gives 1.4, and 0 still gives an audible 0.4.
    PlayOnce(clickSound, m_volume + 0.4f);
}
