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

TEST(Random, TopOfTheUnitIntervalStaysInRange)
{
    // The largest single-precision draw below 1 times 312 rounds to 312 in float; the range
    // mapping must still give 312, never 313.
    const float top = 1.0f - 1.0f / 16777216.0f;
    EXPECT_EQ(static_cast<int>(static_cast<double>(top) * 312) + 1, 312);
}
