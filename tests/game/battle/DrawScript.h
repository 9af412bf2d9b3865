#pragma once
#include <deque>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/Random.h"

namespace battle_test {

// Stand-ins in a script for "the lowest / highest value the range allows".
inline constexpr double kLow = -std::numeric_limits<double>::infinity();
inline constexpr double kHigh = std::numeric_limits<double>::infinity();

// Hands out scripted draws and records the range each draw was asked for, so a test can hold both
// the outcome and the bounds the rules asked for.
class DrawScript final : public engine::RandomSource {
public:
    struct Call {
        bool integer;
        double lo;
        double hi;  // exclusive for integers
        double value;
    };

    explicit DrawScript(std::deque<double> values, bool loopLast = false)
        : values_(std::move(values)), loopLast_(loopLast) {}

    int NextInt(int lo, int hiExclusive) override {
        const double v = Pop();
        const int r = v == kLow ? lo : v == kHigh ? hiExclusive - 1 : static_cast<int>(v);
        calls.push_back({true, double(lo), double(hiExclusive), double(r)});
        return r;
    }
    float NextFloat(float lo, float hi) override {
        const double v = Pop();
        const float r = v == kLow ? lo : v == kHigh ? hi : static_cast<float>(v);
        calls.push_back({false, lo, hi, r});
        return r;
    }
    size_t remaining() const { return values_.size(); }

    std::vector<Call> calls;

private:
    double Pop() {
        if (values_.empty()) throw std::logic_error("draw script ran out");
        const double v = values_.front();
        if (!(loopLast_ && values_.size() == 1)) values_.pop_front();
        return v;
    }
    std::deque<double> values_;
    bool loopLast_;
};

// Installs a script on the engine's random service; the engine owns it.
inline DrawScript& Install(engine::Random& random, std::deque<double> values, bool loopLast = false) {
    auto owned = std::make_unique<DrawScript>(std::move(values), loopLast);
    DrawScript& ref = *owned;
    random.SetSource(std::move(owned));
    return ref;
}

}  // namespace battle_test
