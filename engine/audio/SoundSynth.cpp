#include "audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(SoundSynth::kFrequency);
constexpr size_t kAttack = SoundSynth::kFrequency / 500;  // 2 ms

// Coefficient of a one-pole low-pass at hz.
float OnePole(float hz) {
    return 1.f - std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate);
}

struct Bang {
    float seconds;
    float bodyHigh, bodyLow, bodyDecay;
    float crackCutoff;
    float tailCutoff, tailDecay;
    uint32_t seed;
};

// A gun report: a bright crack, a falling low body, a darker tail of gas noise.
AudioClip Shot(std::string name, const Bang& b) {
    return SoundSynth(b.seconds, b.seed)
        .Noise(0, 1.0f, 0.018f, b.crackCutoff, 300)
        .Tone(0, b.bodyHigh, b.bodyLow, 0.04f, 1.0f, b.bodyDecay)
        .Noise(0.003f, 0.55f, b.tailDecay, b.tailCutoff, 60)
        .Drive(1.6f)
        .Finish(std::move(name));
}

// A bell-like note: the fundamental with two quicker overtones.
void Chime(SoundSynth& s, float at, float hz) {
    s.Tone(at, hz, hz, 1, 0.6f, 0.13f)
        .Tone(at, 2 * hz, 2 * hz, 1, 0.15f, 0.07f)
        .Tone(at, 3 * hz, 3 * hz, 1, 0.06f, 0.05f);
}
}  // namespace

SoundSynth::SoundSynth(float seconds, uint32_t seed)
    : buffer_(static_cast<size_t>(std::lround(std::max(seconds, 0.f) * kRate))), noise_(seed ? seed : 1) {}

float SoundSynth::NextNoise() {
    // xorshift32: tiny, fixed, the same on every machine.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.f - 1.f;
}

size_t SoundSynth::Begin(float at) const {
    return std::min(buffer_.size(), static_cast<size_t>(std::lround(std::max(at, 0.f) * kRate)));
}

size_t SoundSynth::End(size_t begin, float decay) const {
    // exp(-12) is about -104 dB: below anything a 16-bit sample can hold.
    const auto audible = static_cast<size_t>(std::max(decay, 0.f) * 12.f * kRate) + kAttack;
    return std::min(buffer_.size(), begin + audible);
}

float SoundSynth::Envelope(size_t i, float decay) {
    const float rise = i < kAttack ? static_cast<float>(i) / kAttack : 1.f;
    return decay > 0 ? rise * std::exp(-static_cast<float>(i) / (decay * kRate)) : 0.f;
}

SoundSynth& SoundSynth::Tone(float at, float startHz, float endHz, float glide, float amplitude, float decay) {
    const size_t begin = Begin(at), end = End(begin, decay);
    const float glideFrames = std::max(glide, 1e-4f) * kRate;
    double phase = 0;
    for (size_t i = begin; i < end; ++i) {
        const size_t n = i - begin;
        const float hz = endHz + (startHz - endHz) * std::exp(-static_cast<float>(n) / glideFrames);
        buffer_[i] += amplitude * Envelope(n, decay) * static_cast<float>(std::sin(phase));
        phase += kTwoPi * hz / kRate;
    }
    return *this;
}

SoundSynth& SoundSynth::Noise(float at, float amplitude, float decay, float lowpassHz, float highpassHz) {
    const size_t begin = Begin(at), end = End(begin, decay);
    const float lp = OnePole(lowpassHz), hp = highpassHz > 0 ? OnePole(highpassHz) : 0.f;
    float low1 = 0, low2 = 0, bass = 0;
    for (size_t i = begin; i < end; ++i) {
        // Two low-pass poles for a gentler top, then the bass taken away.
        low1 += lp * (NextNoise() - low1);
        low2 += lp * (low1 - low2);
        bass += hp * (low2 - bass);
        buffer_[i] += amplitude * Envelope(i - begin, decay) * (low2 - bass);
    }
    return *this;
}

SoundSynth& SoundSynth::Ring(float at, float hz, float q, float amplitude, float decay) {
    const size_t begin = Begin(at), end = End(begin, decay * 3);
    // Band-pass biquad with unit gain at its centre.
    const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2 * std::max(q, 0.1f));
    const float a0 = 1 + alpha, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0, b0 = alpha / a0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // A narrow band passes little of white noise; give it back its level.
    const float gain = amplitude * std::sqrt(std::max(q, 0.1f));
    for (size_t i = begin; i < end; ++i) {
        const float x = NextNoise() * Envelope(i - begin, decay);
        const float y = b0 * (x - x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        buffer_[i] += gain * y;
    }
    return *this;
}

SoundSynth& SoundSynth::Drive(float amount) {
    float peak = 0;
    for (float v : buffer_) peak = std::max(peak, std::fabs(v));
    if (peak <= 0 || amount <= 0) return *this;
    const float norm = std::tanh(amount);
    for (float& v : buffer_) v = std::tanh(amount * v / peak) / norm * peak;
    return *this;
}

AudioClip SoundSynth::Finish(std::string name) const {
    std::vector<float> out(buffer_.size());
    // Remove any offset the layers left, so the fades end on true silence.
    float prevIn = 0, prevOut = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        prevOut = buffer_[i] - prevIn + 0.995f * prevOut;
        prevIn = buffer_[i];
        out[i] = prevOut;
    }
    const size_t n = out.size();
    const size_t fadeIn = std::min<size_t>(n / 4, kFrequency * 15 / 10000);  // 1.5 ms
    const size_t fadeOut = std::min<size_t>(n / 4, kFrequency * 15 / 1000);  // 15 ms
    // Raised-cosine ramps: 0 at the very first and last sample.
    auto ramp = [](size_t i, size_t len) {
        return 0.5f - 0.5f * std::cos(kTwoPi * 0.5f * static_cast<float>(i) / static_cast<float>(len));
    };
    for (size_t i = 0; i < fadeIn; ++i) out[i] *= ramp(i, fadeIn);
    for (size_t i = 0; i < fadeOut; ++i) out[n - 1 - i] *= ramp(i, fadeOut);

    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const float scale = peak > 0 ? kPeak / peak : 0.f;
    std::vector<int16_t> samples(n);
    for (size_t i = 0; i < n; ++i) samples[i] = static_cast<int16_t>(std::lround(out[i] * scale * 32767.f));
    return AudioClip::FromSamples(std::move(name), std::move(samples), kFrequency, 1);
}

std::map<std::string, AudioClip> SoundSynth::MakeGameClips() {
    std::map<std::string, AudioClip> clips;
    auto add = [&](AudioClip clip) { clips.emplace(clip.name(), std::move(clip)); };

    // A deep boom with a crack on top, rumbling out with a few bits of debris.
    add(SoundSynth(0.9f, 11)
            .Noise(0, 1.0f, 0.025f, 6000, 200)
            .Tone(0, 120, 34, 0.12f, 1.0f, 0.32f)
            .Tone(0, 62, 28, 0.3f, 0.6f, 0.45f)
            .Noise(0.005f, 0.8f, 0.28f, 700)
            .Noise(0.24f, 0.18f, 0.03f, 3000, 500)
            .Noise(0.37f, 0.14f, 0.03f, 2500, 500)
            .Noise(0.52f, 0.10f, 0.025f, 2800, 500)
            .Drive(1.8f)
            .Finish("tank_destroyed"));
    // A dull thump with the inharmonic ring of struck armour plate.
    add(SoundSynth(0.25f, 23)
            .Tone(0, 170, 95, 0.03f, 1.0f, 0.06f)
            .Tone(0, 523, 523, 1, 0.35f, 0.09f)
            .Tone(0, 1187, 1187, 1, 0.25f, 0.07f)
            .Tone(0, 1913, 1913, 1, 0.15f, 0.05f)
            .Tone(0, 2741, 2741, 1, 0.08f, 0.035f)
            .Noise(0, 0.6f, 0.008f, 5000, 300)
            .Drive(1.2f)
            .Finish("hit"));
    // A spark, then a whine falling away as the shell flies off.
    add(SoundSynth(0.35f, 37)
            .Noise(0, 0.6f, 0.006f, 9000, 2500)
            .Tone(0.008f, 3400, 1100, 0.22f, 0.7f, 0.2f)
            .Tone(0.008f, 5100, 1650, 0.22f, 0.18f, 0.15f)
            .Finish("ricochet"));
    // The breech: a light click, then a heavier clack as it locks.
    add(SoundSynth(0.2f, 41)
            .Ring(0, 2600, 8, 1.0f, 0.012f)
            .Tone(0, 1700, 1500, 0.02f, 0.25f, 0.015f)
            .Ring(0.105f, 1500, 6, 1.1f, 0.018f)
            .Tone(0.105f, 420, 360, 0.03f, 0.4f, 0.03f)
            .Noise(0.105f, 0.3f, 0.006f, 4000, 800)
            .Finish("reloaded"));
    // A soft tick.
    add(SoundSynth(0.05f, 53).Tone(0, 2000, 1600, 0.01f, 0.7f, 0.007f).Ring(0, 3200, 3, 0.3f, 0.004f).Finish("click"));
    // Two bright notes a fifth apart.
    {
        SoundSynth buy(0.3f, 67);
        Chime(buy, 0, 1318.5f);
        Chime(buy, 0.09f, 1975.5f);
        add(buy.Finish("buy"));
    }
    add(Shot("shot_light", {0.35f, 190, 85, 0.05f, 8000, 3000, 0.07f, 71}));
    add(Shot("shot_medium", {0.5f, 130, 58, 0.09f, 6000, 1800, 0.12f, 73}));
    add(Shot("shot_heavy", {0.7f, 90, 38, 0.15f, 4000, 1000, 0.2f, 79}));
    return clips;
}

}  // namespace engine
