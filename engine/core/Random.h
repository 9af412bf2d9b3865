#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// Where random numbers come from; tests swap in a script of exact values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed) : gen_(seed) {}
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 gen_;
};

// Hands out the given values in order, whatever the range; running dry is a test bug and throws.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::deque<double> values) : values_(std::move(values)) {}
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
    size_t remaining() const { return values_.size(); }

private:
    double Pop();
    std::deque<double> values_;
};

// The one random service. Integer ranges exclude the top, real ranges include both ends.
class Random {
public:
    explicit Random(uint64_t seed = 0x4b657374) : source_(std::make_unique<SeededRandomSource>(seed)) {}
    void Seed(uint64_t seed) { source_ = std::make_unique<SeededRandomSource>(seed); }
    void SetSource(std::unique_ptr<RandomSource> source) { source_ = std::move(source); }
    // Replaces the source by a script of exact draws and returns it so a test can see what is left.
    ScriptedRandomSource& Script(std::deque<double> values);

    // a..b-1; returns a when the range is empty.
    int Range(int a, int b);
    // a..b, both ends included.
    float Range(float a, float b);
    // 0..1, both ends included.
    float value() { return Range(0.f, 1.f); }

private:
    std::unique_ptr<RandomSource> source_;
};

}  // namespace engine
