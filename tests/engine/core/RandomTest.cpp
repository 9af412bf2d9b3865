/*
 * Pins down what engine::Random returns at the edges of its ranges, for equal seeds and for
 * scripted draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"

using engine::Random;

TEST(RandomTest, IntegerRangesExcludeTheTopAndReachTheBottom) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its bottom";
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 200; ++i) {
        // The span here is 4294967295, more than an int can hold, so a width computed in int would
        // overflow.
        int v = r.Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(v, 2147483647);
    }
}

TEST(RandomTest, RealRangesIncludeBothEnds) {
    Random r(11);
    // Starting crossed lets the first draw replace both values.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.f, 1.f);
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_EQ(r.Range(3.f, 3.f), 3.f);
}

TEST(RandomTest, SameSeedSameSequenceAndScriptsGiveExactDraws) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    auto& script = a.Script({99, 0.25});
    EXPECT_EQ(a.Range(0, 100), 99);
    EXPECT_EQ(a.Range(0.f, 1.f), 0.25f);
    EXPECT_EQ(script.remaining(), 0u);
    // Once the two scripted values are used up, a further draw throws instead of falling back to
    // the seeded sequence.
    EXPECT_THROW(a.Range(0, 10), std::logic_error);
}
