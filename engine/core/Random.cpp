/*
 * Random::Range settles empty or equal ranges itself and passes the rest to the current source,
 * either a seeded generator or a script of fixed values.
 */
#include "core/Random.h"

#include <stdexcept>
#include <string>

namespace engine {

// Needs maxExclusive above minInclusive, since a span of 0 would divide by zero; Random::Range
// ensures it.
int SeededRandomSource::NextInt(int minInclusive, int maxExclusive) {
    // Unbiased bounded draw; written out so every platform gives the same sequence.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The largest usable multiple of span: draws at or above it are repeated, so each remainder is
    // equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float SeededRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    // 24 bits over 2^24 - 1 so that both ends can come out.
    const float unit = static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1);
    const float v = minInclusive + (maxInclusive - minInclusive) * unit;
    // Rounding in the sum could miss the top end, so a full unit returns it exactly.
    return unit >= 1.f ? maxInclusive : v;
}

double ScriptedRandomSource::Pop() {
    if (values_.empty()) throw std::logic_error("scripted random sequence ran out");
    double v = values_.front();
    values_.pop_front();
    return v;
}

int ScriptedRandomSource::NextInt(int, int) {
    // The cast drops the fraction, so a scripted 2.9 gives 2.
    return static_cast<int>(Pop());
}

float ScriptedRandomSource::NextFloat(float, float) {
    return static_cast<float>(Pop());
}

ScriptedRandomSource& Random::Script(std::deque<double> values) {
    auto scripted = std::make_unique<ScriptedRandomSource>(std::move(values));
    auto& ref = *scripted;
    source_ = std::move(scripted);
    return ref;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    return source_->NextInt(a, b);
}

float Random::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Equal ends take no draw, so a script keeps its next value.
    if (a == b) return a;
    return source_->NextFloat(a, b);
}

}  // namespace engine
