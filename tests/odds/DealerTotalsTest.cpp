#include "odds/cDealerTotals.h"

#include <gtest/gtest.h>

namespace {

cDealerOdds::Totals totalsFor(uint64_t key)
{
    return {key * 0.5, 1, 2, 3, 4, static_cast<double>(key)};
}

// Totals gathered in any order are all found after packing, and more can follow.
TEST(DealerTotals, EveryEntryIsFoundBeforeAndAfterPacking)
{
    cDealerTotals t;
    const uint64_t keys[] = {907, 3, 1ull << 50, 44, 12, 600, 5};
    for (uint64_t k : keys)
        t.add(k, totalsFor(k));
    for (bool packed : {false, true}) {
        if (packed)
            t.compact();
        EXPECT_EQ(t.size(), std::size(keys));
        for (uint64_t k : keys) {
            const auto* found = t.find(k);
            ASSERT_NE(found, nullptr) << k;
            EXPECT_EQ(*found, totalsFor(k)) << k;
        }
        EXPECT_EQ(t.find(4), nullptr);
        EXPECT_EQ(t.find(1000), nullptr);
    }
    t.add(4, totalsFor(4));
    ASSERT_NE(t.find(4), nullptr);
    EXPECT_EQ(*t.find(4), totalsFor(4));
    t.compact();
    EXPECT_EQ(t.size(), std::size(keys) + 1);
    EXPECT_EQ(*t.find(907), totalsFor(907));
    EXPECT_EQ(*t.find(4), totalsFor(4));
}

} // namespace
