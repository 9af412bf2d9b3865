#pragma once
#include <algorithm>
#include <cstdint>

#include "core/Event.h"

namespace engine {

class AudioClip;

// The engine's sound output: one-shot clips overlapping at a volume, and voices that can be
// looked at, turned down or stopped. The engine starts with a silent one; the app puts the
// SDL_mixer AudioSystem in its place.
class Audio {
public:
    // One started sound; reads as stopped once the sound ends or its channel is reused.
    struct Voice {
        int channel = -1;
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    Audio() = default;
    virtual ~Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    virtual bool hasDevice() const = 0;
    virtual int channelCount() const = 0;
    // Sounds playing right now.
    virtual int playingCount() const = 0;

    // Volume 0..1 (a higher value plays at full volume). An empty clip plays nothing.
    Voice Play(const AudioClip& clip, float volume, bool loop = false);
    // Fire and forget, overlapping whatever already plays.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.f) { Play(clip, volumeScale); }
    virtual bool IsPlaying(Voice voice) const = 0;
    // The volume a playing voice sounds at, 0..1; 0 once it stopped.
    virtual float GetVolume(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void StopAll() = 0;

    // Raised for every clip a player starts, with the volume it plays at, whether or not a device
    // is there to hear it: scripted runs and tests check which sounds the game made.
    Event<const AudioClip&, float> clipStarted;

protected:
    // The volume as it is heard: 0..1, and 0 for NaN.
    static float Audible(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0.f; }
    // Starts a clip that has sound at an audible volume; an empty voice when it cannot.
    virtual Voice Start(const AudioClip& clip, float volume, bool loop) = 0;
};

}  // namespace engine
