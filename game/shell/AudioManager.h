#pragma once
#include "audio/AudioSource.h"
#include "core/AudioClip.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "data/SingleInstance.h"

// The sound service: the global mute switch and master volume, and the game's one-shot effects.
// One lives for the whole run; a copy made when the menu scene loads again removes itself.
class AudioManager : public engine::Component, public SingleInstance<AudioManager> {
public:
    // Plays every one-shot effect; the service object's own player.
    engine::Ref<engine::AudioSource> defaultAudioSource;
    engine::AudioClip tankDestroySound;
    engine::AudioClip tankHitSound;
    engine::AudioClip tankRykoszetSound;
    engine::AudioClip tankReloadSound;
    engine::AudioClip clickSound;
    engine::AudioClip buySound;

    bool m_isMuted = false;
    // 0..1
    float m_volume = 0.5f;

    engine::Event<bool> OnMuteChanged;
    engine::Event<float> OnVolumeChanged;

    bool IsMuted() const { return m_isMuted; }
    // Raises OnMuteChanged only when the value changes.
    void IsMuted(bool value);
    float Volume() const { return m_volume; }
    // Compared before clamping to 0..1, so setting 1.7 twice raises OnVolumeChanged(1) twice.
    void Volume(float value);

    void PlaySound(const engine::AudioClip& audioClip);
    void PlayDestroySound();
    void PlayHitSound();
    void PlayRykoszetSound();
    void PlayReloadSound();
    void PlayBuySfx();
    // A little louder than the other effects.
    void PlayClickSfx();

    // Takes its player, stays across scene loads, and becomes the instance unless one exists.
    void Awake() override;
    // The instance slot empties with its owner.
    void OnDestroy() override;

private:
    void PlayOnce(const engine::AudioClip& clip, float volumeScale);
};
