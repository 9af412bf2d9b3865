/*
 * Keeps the object's audio source in step with the shared mute and volume settings: Awake finds
 * the source, Start applies the present values and then follows both change events until
 * OnDestroy.
 */
#include "shell/AudioComponent.h"

#include <algorithm>

#include "shell/AudioManager.h"

void AudioComponent::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
}

// A master of 0.5 with an override of 0.25 gives 0.75, while 0 and 0 give 0.05, so full silence
// has to come from the mute setting.
float AudioComponent::VolumeFor(float masterVolume) const {
    return std::clamp(masterVolume + overrideVolume, 0.05f, 1.f);
}

void AudioComponent::Start() {
    AudioManager* manager = AudioManager::instance;
    if (!manager) return;  // no service in this run: the player keeps its own settings
    if (engine::AudioSource* source = audioSource.get()) {
        source->SetMute(manager->m_isMuted);
        source->SetVolume(VolumeFor(manager->m_volume));
    }
    muteListener_ = manager->OnMuteChanged.Connect([this](bool value) {
        if (engine::AudioSource* source = audioSource.get()) source->SetMute(value);
    });
    volumeListener_ = manager->OnVolumeChanged.Connect([this](float volume) {
        if (engine::AudioSource* source = audioSource.get()) source->SetVolume(VolumeFor(volume));
    });
}

// Both handlers capture this, so they are cut before the component goes.
void AudioComponent::OnDestroy() {
    muteListener_.Disconnect();
    volumeListener_.Disconnect();
}
