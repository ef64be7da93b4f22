#include "model/cRandomGenerator.h"

#include <gtest/gtest.h>

// Seeded deals, the simulation's published figures and the tests' stacked shoes all rest on one
// stream of draws: a whole number from 1 to n is floor(r * n) + 1 of the next unit draw r. Worked
// in whole numbers it must give exactly the same numbers, for every range the game draws and the
// widest one.
TEST(SeededStream, WholeNumberDrawsAreFloorOfTheUnitDrawTimesTheRange)
{
    for (int16_t n : {1, 2, 4, 5, 10, 31, 35, 50, 65, 312, 313, 1000, 32767}) {
        cRandomGenerator whole(0xC0FFEE + n);
        cRandomGenerator unit(0xC0FFEE + n);
        for (int i = 0; i < 100000; ++i) {
            const double r = unit.nextFloat();
            const auto expected = static_cast<int16_t>(static_cast<int>(r * n) + 1);
            ASSERT_EQ(whole.nextInRange(n), expected) << "range " << n << ", draw " << i;
        }
    }
}
