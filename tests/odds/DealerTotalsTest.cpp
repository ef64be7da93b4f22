#include "odds/cDealerTotals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// Over sorted arrays held by another (a mapped file): entries are found in place, without a copy;
// what is added later is kept beside them, and packing gathers both into arrays of its own.
TEST(DealerTotals, PackedArraysOfAnotherAreSearchedInPlace)
{
    const std::vector<uint64_t> keys = {2, 9, 40, 1ull << 49};
    std::vector<cDealerOdds::Totals> totals;
    for (uint64_t k : keys)
        totals.push_back(totalsFor(k));
    auto owner = std::make_shared<int>(0);
    cDealerTotals t(keys, totals, owner);
    EXPECT_EQ(owner.use_count(), 2);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(t.find(keys[i]), &totals[i]) << keys[i];
    for (uint64_t absent : {0ull, 3ull, 41ull, 1ull << 50})
        EXPECT_EQ(t.find(absent), nullptr) << absent;

    t.add(3, totalsFor(3));
    EXPECT_EQ(t.size(), keys.size() + 1);
    EXPECT_EQ(*t.find(3), totalsFor(3));
    t.compact();
    EXPECT_EQ(owner.use_count(), 1) << "the packed copy no longer needs the other's arrays";
    const std::vector<uint64_t> merged(t.packedKeys().begin(), t.packedKeys().end());
    EXPECT_EQ(merged, (std::vector<uint64_t>{2, 3, 9, 40, 1ull << 49}));
    for (uint64_t k : merged) {
        ASSERT_NE(t.find(k), nullptr) << k;
        EXPECT_NE(t.find(k), &totals[0]);
        EXPECT_EQ(*t.find(k), totalsFor(k)) << k;
    }
}

} // namespace
