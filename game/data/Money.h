/*
 * Add and Subtract widen both operands to 64 bits before calculating, so the exact result reaches
 * Clamp, which narrows it. For example, 2147483647 + 1 becomes 2147483648 and is cut back to
 * 2147483647.
 */
#pragma once
#include <cstdint>
#include <limits>

// Money arithmetic: results stop at the 32-bit limits instead of wrapping.
class Money {
public:
    static constexpr int32_t Clamp(int64_t value) {
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
    static constexpr int32_t Add(int32_t a, int32_t b) { return Clamp(int64_t{a} + int64_t{b}); }
    static constexpr int32_t Subtract(int32_t a, int32_t b) { return Clamp(int64_t{a} - int64_t{b}); }
};
