/*
 * Exercises cShoe, whose laid positions hold six copies of each deck value in order and whose
 * count starts at 288 because tens are never dealt. Which position a draw takes comes from an
 * injected random source, asked for a number from 1 to cShoe::laidPositions; here that source is a
 * seeded generator, a stacked shoe or an in-order walk. The checks cover the fresh laying, what a
 * ten met on a draw costs, the reshuffle line and the percentage meter, shuffle restoring every
 * position, and an even spread of the faces dealt.
 */
#include "StackedSource.h"
#include "model/cSeededRandom.h"
#include "model/cShoe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// A source that walks the laid positions in order, skipping the tens, so each draw lowers the
// count by exactly one.
RandomSource inOrderWithoutTens()
{
    // The counter sits behind a shared pointer, so every copy of the returned callable walks the
    // same position.
    auto next = std::make_shared<int>(0);
    return [next](int16_t n) -> int16_t {
        // Any other range is answered with 1.
        if (n != cShoe::laidPositions)
            return 1;
        while ((*next % 13) == 9) // deck value 9, 22, 35, 48 are the tens
            ++*next;
        // Positions are handed back counted from 1. The first call gives 1, and the tenth skips
        // position 9 and gives 11.
        return static_cast<int16_t>((*next)++ + 1);
    };
}

void drawDownTo(cShoe& shoe, int16_t remaining)
{
    while (shoe.getCardsRemaining() > remaining)
        shoe.getNextCard();
}

} // namespace

TEST(Shoe, FreshShoeIsFullAndLaidInPictureOrder)
{
    cShoe shoe(cSeededRandom(1));
    shoe.init();
    EXPECT_EQ(shoe.size(), 288);
    EXPECT_EQ(shoe.getCardsRemaining(), 288);
    EXPECT_EQ(shoe.percentageRemainingInShoe(), 100);
    EXPECT_FALSE(shoe.needToShuffle());
    for (int p = 0; p < cShoe::laidPositions; ++p) {
        const int k = p % 52;
        EXPECT_TRUE(shoe.isInShoe(p));
        EXPECT_EQ(shoe.cardAt(p).getDeckValue(), k);
        EXPECT_EQ(shoe.cardAt(p).getSuit(), k / 13 + 1);
        EXPECT_EQ(shoe.cardAt(p).getValue(), k % 13 + 1);
    }
    EXPECT_FALSE(shoe.isInShoe(312));
}

// The stacked source offers the ten of hearts first. It is not dealt, yet it leaves the count
// along with the seven dealt next, so 288 falls to 286.
TEST(Shoe, MeetingATenCostsTwoFromTheCount)
{
    StackedSource stacked{"10h", "7s"};
    cShoe shoe(stacked.source());
    shoe.init();
    const cCard card = shoe.getNextCard();
    EXPECT_EQ(card.toString(), "7s");
    EXPECT_EQ(shoe.getCardsRemaining(), 286);
}

TEST(Shoe, NeverDealsATenAndEveryDrawLeavesTheShoe)
{
    cShoe shoe(cSeededRandom(7));
    for (int laying = 0; laying < 50; ++laying) {
        shoe.init();
        std::array<int, 52> dealt{};
        while (!shoe.needToShuffle()) {
            const cCard card = shoe.getNextCard();
            ASSERT_NE(card.getValue(), 10);
            ++dealt[card.getDeckValue()];
        }
        for (int k = 0; k < 52; ++k)
            EXPECT_LE(dealt[k], 6) << "card " << k << " dealt more often than it is laid";
        int taken = 0;
        for (int p = 0; p < cShoe::laidPositions; ++p)
            taken += shoe.isInShoe(p) ? 0 : 1;
        // The positions gone, tens met included, add up to exactly what the count has lost.
        EXPECT_EQ(taken, 288 - shoe.getCardsRemaining());
    }
}

TEST(Shoe, ReshuffleLineAndMeterRounding)
{
    struct Row {
        int16_t remaining;
        int16_t meter;
        bool shuffle;
    };
    // For the meter, 252 / 288 is 87.5 % shown as 88, 180 is 62.5 % shown as 62 and 108 is 37.5 %
    // shown as 38. With 87 left (30.2 %) the shoe keeps dealing, and at 86 (29.9 %) it calls for a
    // shuffle.
    for (const Row& row : {Row{252, 88, false}, Row{180, 62, false}, Row{108, 38, false},
                           Row{87, 30, false}, Row{86, 30, true}, Row{85, 30, true}}) {
        // A fresh in-order source for each row makes every draw cost exactly one, so drawDownTo
        // stops at the row's count.
        cShoe shoe(inOrderWithoutTens());
        shoe.init();
        drawDownTo(shoe, row.remaining);
        ASSERT_EQ(shoe.getCardsRemaining(), row.remaining);
        EXPECT_EQ(shoe.percentageRemainingInShoe(), row.meter) << row.remaining;
        EXPECT_EQ(shoe.needToShuffle(), row.shuffle) << row.remaining;
    }
}

TEST(Shoe, ShuffleRestoresTheShoeAndEarlierCardsStayValid)
{
    cShoe shoe(cSeededRandom(3));
    shoe.init();
    const cCard first = shoe.getNextCard();
    const std::string name = first.toString();
    drawDownTo(shoe, 100);
    shoe.shuffle();
    EXPECT_EQ(shoe.getCardsRemaining(), 288);
    EXPECT_EQ(shoe.percentageRemainingInShoe(), 100);
    for (int p = 0; p < cShoe::laidPositions; ++p)
        EXPECT_TRUE(shoe.isInShoe(p));
    // A card taken before the shuffle still prints the same afterwards.
    EXPECT_EQ(first.toString(), name);
}

TEST(Shoe, EveryFaceButTheTensIsDealtEquallyOften)
{
    // Chi-square over the 48 faces a shoe deals, at a fixed seed so it cannot flake. The critical
    // value for 47 degrees of freedom at p = 0.001 is 82.72.
    cShoe shoe(cSeededRandom(20261212));
    shoe.init();
    std::array<long, 52> counts{};
    long total = 0;
    // 480000 draws over 48 faces expect 10000 of each, with a shuffle whenever the reshuffle line
    // is reached.
    for (int i = 0; i < 480000; ++i) {
        if (shoe.needToShuffle())
            shoe.shuffle();
        ++counts[shoe.getNextCard().getDeckValue()];
        ++total;
    }
    const double expected = total / 48.0;
    double chi2 = 0;
    for (int k = 0; k < 52; ++k) {
        // Tens (k % 13 == 9) must never appear, and they are left out of the sum.
        if (k % 13 == 9) {
            EXPECT_EQ(counts[k], 0);
            continue;
        }
        chi2 += (counts[k] - expected) * (counts[k] - expected) / expected;
    }
    EXPECT_LT(chi2, 82.72);
}
