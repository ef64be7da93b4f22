#include "model/BJ_utils.h"
#include "model/cRandomGenerator.h"

#include <gtest/gtest.h>

#include <array>

TEST(Random, OneGivesOneAndResultsStayInRange)
{
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(BJ_utils::getRandomNumber(1), 1);
    for (int16_t n : {4, 5, 10, 31, 35, 50, 65, 312}) {
        for (int i = 0; i < 20000; ++i) {
            const int16_t r = BJ_utils::getRandomNumber(n);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, n);
        }
    }
}

TEST(Random, CallsWithinOneClockTickAreIndependent)
{
    // Thousands of calls fit in one tick of the clock; each value must still turn up.
    std::array<int, 5> seen{};
    for (int i = 0; i < 4000; ++i)
        ++seen[BJ_utils::getRandomNumber(4)];
    for (int v = 1; v <= 4; ++v)
        EXPECT_GT(seen[v], 800) << v;
}

TEST(Random, FoldingTheSameValueTwiceDoesNotRepeatADraw)
{
    cRandomGenerator a(42);
    a.fold(1234);
    const uint64_t first = a.next();
    a.fold(1234);
    EXPECT_NE(a.next(), first);
}

// A generator from a fixed seed, wound on to just before a draw whose top 24 bits (the ones a
// draw in the unit interval keeps) are `top24`. One draw in 2^24 has any given top.
cRandomGenerator generatorBefore(uint64_t top24)
{
    cRandomGenerator g(7);
    for (long i = 0; i < (1L << 28); ++i) {
        const cRandomGenerator before = g;
        if ((g.next() >> 40) == top24)
            return before;
    }
    ADD_FAILURE() << "no such draw in 2^28";
    return g;
}

TEST(Random, TheExtremeDrawsGiveTheEndsOfTheRange)
{
    // The largest draw, just below 1, gives n and never n + 1 (as a product rounded rather than
    // cut would); the smallest, 0, gives 1 and never 0.
    const cRandomGenerator highest = generatorBefore(0xFFFFFF);
    const cRandomGenerator lowest = generatorBefore(0);
    for (int16_t n : {1, 4, 52, 312, 4095, 32767}) {
        cRandomGenerator high = highest;
        EXPECT_EQ(high.nextInRange(n), n) << n;
        cRandomGenerator low = lowest;
        EXPECT_EQ(low.nextInRange(n), 1) << n;
    }
}
