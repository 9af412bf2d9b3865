#pragma once
#include "core/Audio.h"

namespace engine {

// Sound output without a device: clips are still told through clipStarted, nothing is heard and
// no voice ever plays. What the engine starts with, so tests and the simulator need no device.
class SilentAudio final : public Audio {
public:
    bool hasDevice() const override { return false; }
    int channelCount() const override { return 0; }
    int playingCount() const override { return 0; }
    bool IsPlaying(Voice) const override { return false; }
    float GetVolume(Voice) const override { return 0; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    void StopAll() override {}

protected:
    Voice Start(const AudioClip&, float, bool) override { return {}; }
};

}  // namespace engine
