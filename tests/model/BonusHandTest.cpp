/*
 * Checks the bonus name cHand::isBonusHand gives a hand, an empty string when none applies, and
 * that a split or doubled hand never earns one. Each case builds its hand from short card names
 * with makeHand and compares the name, printing the hand and its total on failure.
 */
#include "CardFixtures.h"

#include <gtest/gtest.h>

// One hand to name: its cards as written and the bonus name expected, empty for none.
struct BonusCase {
    std::initializer_list<const char*> cards;
    const char* name;
};

TEST(BonusHand, NamesByCountThenValuesThenSuits)
{
    // Eight cards totalling 21 still name 7card21, while five cards totalling 22 name nothing.
    const BonusCase cases[] = {
        {{"7s", "7s", "7s"}, "777spades"},
        {{"7h", "7h", "7h"}, "777suited"},
        {{"7s", "7h", "7s"}, "777"},
        {{"8d", "6d", "7d"}, "678suited"},
        {{"6s", "7s", "8s"}, "678spades"},
        {{"6s", "7h", "8s"}, "678"},
        {{"9s", "5h", "7d"}, ""},
        {{"1s", "2h", "2d", "3c", "3s"}, "5card21"},
        {{"1s", "2h", "2d", "2c", "2s", "2h"}, "6card21"},
        {{"2s", "2h", "2d", "2c", "2s", "2h", "1d", "8c"}, "7card21"},
        {{"2s", "2h", "2d", "2c", "2s", "2h", "9d"}, "7card21"},
        {{"1s", "13h"}, ""},
        {{"5s", "6h", "3d", "7c"}, ""},
        {{"5s", "6h", "3d", "7c", "1s"}, ""}, // five cards totalling 22
        {{"13s", "5h", "3d", "2c", "1s"}, "5card21"},
        {{"13s", "5h", "3d", "2c", "3s"}, ""},
        // The count decides before the values: three sixes of spades would pass the 6-7-8 test.
        {{"6s", "6s", "6s", "1h", "2h"}, "5card21"},
    };
    for (const BonusCase& c : cases) {
        const cHand hand = makeHand(c.cards);
        EXPECT_EQ(hand.isBonusHand(), c.name) << hand.toString() << " total " << hand.handValue();
    }
}

TEST(BonusHand, SplitAndDoubledHandsAreNeverBonusHands)
{
    for (auto cards : {std::initializer_list<const char*>{"7h", "7h", "7h"},
                       {"6s", "7s", "8s"},
                       {"1s", "2h", "2d", "3c", "3s"}}) {
        cHand split = makeHand(cards);
        // The untouched hand must earn its bonus, so an empty name below comes from the split or
        // the double and not from the cards.
        ASSERT_NE(split.isBonusHand(), "");
        split.yourASplit();
        EXPECT_EQ(split.isBonusHand(), "") << split.toString();

        cHand doubled = makeHand(cards);
        doubled.setBet(10);
        doubled.doubleDownBet();
        EXPECT_EQ(doubled.isBonusHand(), "") << doubled.toString();
    }
}
