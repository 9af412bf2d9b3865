#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "audio/AudioClip.h"
#include "core/Event.h"

namespace engine {

class Log;

struct AudioSettings {
    int frequency = 44100;
    int outputChannels = 2;
    // Sounds that can overlap; one more is dropped.
    int mixChannels = 32;
    int bufferFrames = 1024;
};

// The sound device and its mixer. The app makes one and keeps it for the run; players reach it
// through current(). Without a device (SDL's dummy driver, or the device fails to open) it logs one
// warning and every call is a harmless no-op, so the game goes on silently.
class AudioSystem {
public:
    // One started sound; reads as stopped once the sound ends or its channel is reused.
    struct Voice {
        int channel = -1;
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    explicit AudioSystem(Log& log, AudioSettings settings = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The first system made that is still alive; null when there is none.
    static AudioSystem* current();

    bool hasDevice() const;
    int channelCount() const;
    // Sounds playing right now.
    int playingCount() const;

    // Volume 0..1 (a higher value plays at full volume). An empty clip plays nothing.
    Voice Play(const AudioClip& clip, float volume, bool loop = false);
    // Fire and forget, overlapping whatever already plays.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.f) { Play(clip, volumeScale); }
    bool IsPlaying(Voice voice) const;
    // The mixer's volume of a playing voice, 0..1; 0 once it stopped.
    float GetVolume(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    void StopAll();

    // Raised for every clip a player starts, with the volume it plays at, whether or not a device
    // is there to hear it: scripted runs and tests check which sounds the game made.
    Event<const AudioClip&, float> clipStarted;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
