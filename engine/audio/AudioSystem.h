#pragma once
#include <memory>

#include "core/Audio.h"
#include "core/AudioClip.h"

namespace engine {

class Log;

struct AudioSettings {
    int frequency = 44100;
    int outputChannels = 2;
    // Sounds that can overlap; one more is dropped.
    int mixChannels = 32;
    int bufferFrames = 1024;
};

// The sound device and its mixer. The app makes one and hands it to the engine for the run.
// Without a device (SDL's dummy driver, the device fails to open, or another system holds SDL_mixer,
// which is one per process) it logs one warning and every call is a harmless no-op, so the game goes
// on silently.
class AudioSystem final : public Audio {
public:
    explicit AudioSystem(Log& log, AudioSettings settings = {});
    ~AudioSystem() override;

    bool hasDevice() const override;
    int channelCount() const override;
    int playingCount() const override;

    bool IsPlaying(Voice voice) const override;
    // The mixer's volume of a playing voice, 0..1; 0 once it stopped.
    float GetVolume(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void StopAll() override;

protected:
    Voice Start(const AudioClip& clip, float volume, bool loop) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
