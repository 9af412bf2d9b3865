/*
 * Plays one main clip plus overlapping one-shots through the engine's audio, and keeps their
 * voices so that later volume, mute and stop calls can reach them. Disabling stops them all;
 * enabling starts the clip again only if playOnAwake is set.
 */
#include "audio/AudioSource.h"

#include <algorithm>

#include "core/Engine.h"

namespace engine {

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0, like a negative volume.
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0.f;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    Audio& audio = engine().audio();
    const float level = mute_ ? 0.f : volume_;
    audio.SetVolume(main_, level);
    // Each shot keeps its own scale: at volume 0.5, a shot scaled by 0.5 sounds at 0.25.
    for (const Shot& s : shots_) audio.SetVolume(s.voice, level * s.scale);
}

void AudioSource::Play() {
    // A hidden player would never be told to stop.
    if (!isActiveAndEnabled()) return;
    Audio& audio = engine().audio();
    // The old voice is stopped first, because its handle is about to be overwritten.
    audio.Stop(main_);
    // Started even when muted, at no volume, so that unmuting brings it back where it is.
    main_ = audio.Play(clip, mute_ ? 0.f : volume_, loop);
}

void AudioSource::Stop() {
    Audio& audio = engine().audio();
    audio.Stop(main_);
    for (const Shot& s : shots_) audio.Stop(s.voice);
    main_ = {};
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    const Audio& audio = engine().audio();
    return audio.IsPlaying(main_) ||
           std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return audio.IsPlaying(s.voice); });
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (mute_ || shot.empty() || !isActiveAndEnabled()) return;
    Audio& audio = engine().audio();
    // Drops finished shots so the list does not grow with each sound played.
    std::erase_if(shots_, [&](const Shot& s) { return !audio.IsPlaying(s.voice); });
    const float scale = volumeScale > 0 ? volumeScale : 0.f;
    if (Audio::Voice v = audio.Play(shot, volume_ * scale)) shots_.push_back({v, scale});
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
