#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/AudioClip.h"

namespace engine {

// Builds short sound effects from a few layers: gliding tones, filtered noise, rung resonances.
// The same layers and seed always give the same samples. Times are seconds from the clip's start;
// each layer rises over 2 ms and then decays with its own time constant.
class SoundSynth {
public:
    static constexpr int kFrequency = 44100;
    // Clips are scaled to this peak, leaving headroom for overlapping sounds.
    static constexpr float kPeak = 0.8f;

    explicit SoundSynth(float seconds, uint32_t seed = 1);

    // A sine gliding from startHz towards endHz with time constant glide.
    SoundSynth& Tone(float at, float startHz, float endHz, float glide, float amplitude, float decay);
    // White noise through a low-pass and, when highpassHz > 0, a high-pass.
    SoundSynth& Noise(float at, float amplitude, float decay, float lowpassHz, float highpassHz = 0);
    // Noise through a resonant band-pass at hz: the knock of a metal part.
    SoundSynth& Ring(float at, float hz, float q, float amplitude, float decay);
    // Soft saturation of everything so far; more amount, more punch.
    SoundSynth& Drive(float amount);

    // Short fades at both ends (no clicks), peak scaled to kPeak, 16-bit mono at kFrequency.
    AudioClip Finish(std::string name) const;

    // The game's sounds: "tank_destroyed", "hit", "ricochet", "reloaded", "click", "buy",
    // "shot_light", "shot_medium", "shot_heavy".
    static std::map<std::string, AudioClip> MakeGameClips();

private:
    float NextNoise();
    // Frames from `at` until the end, or until a decay of this time constant is inaudible.
    size_t Begin(float at) const;
    size_t End(size_t begin, float decay) const;
    static float Envelope(size_t i, float decay);

    std::vector<float> buffer_;
    uint32_t noise_;
};

}  // namespace engine
