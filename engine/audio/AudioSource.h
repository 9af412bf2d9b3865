#pragma once
#include <vector>

#include "core/Audio.h"
#include "core/AudioClip.h"
#include "core/Component.h"

namespace engine {

// An object's own sound player: one clip of its own (music, a loop) plus one-shots on top.
// Muting silences everything it plays but lets its clip run on, so unmuting resumes it in place.
// It plays through its engine's audio.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    // Starts the clip each time the object is shown.
    bool playOnAwake = false;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Restarts the clip from its beginning. A hidden or disabled player plays nothing.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // The clip or a one-shot is sounding.
    bool isPlaying() const;
    // The voice of its own clip, to ask the system how it sounds.
    Audio::Voice voice() const { return main_; }
    // Overlaps whatever plays, at volume * volumeScale; a muted player plays nothing.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1.f);

    // Starts the clip when asked to play on awake.
    void OnEnable() override;
    // A hidden or removed player falls silent.
    void OnDisable() override;

private:
    struct Shot {
        Audio::Voice voice;
        float scale = 1;
    };
    void ApplyVolume();

    bool mute_ = false;
    float volume_ = 1;
    Audio::Voice main_;
    std::vector<Shot> shots_;
};

}  // namespace engine
