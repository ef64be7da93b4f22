/*
 * Checks cHand built from card names by makeHand: totals that count an ace as 11 only while the
 * hand stays at 21 or under, the soft-17 mark, the dealer's rule worked from total and softness,
 * blackjack, printing, doubling a bet, splitting, and resetHand clearing every mark.
 */
#include "CardFixtures.h"

#include <gtest/gtest.h>

struct TotalCase {
    std::initializer_list<const char*> cards;
    int16_t total;
    bool soft17;      // 17 only by counting an ace as 11
    bool dealerDraws; // the dealer's rule on this hand: draws to 16 and on a soft 17
    bool blackjack;
};

TEST(Hand, TotalsSoft17DealerRuleAndBlackjack)
{
    // Traced: ace, ace, five is 11 + 1 + 5 = 17 with an ace as 11, so it is soft and the dealer
    // draws. Ace, six, king is 1 + 6 + 10 = 17 hard, so he stands. King, queen, two is 22, bust,
    // with no draw. The empty hand totals 0 and still draws.
    const TotalCase cases[] = {
        {{"1s", "13h"}, 21, false, false, true},
        {{"1s", "1h"}, 12, false, true, false},
        {{"1s", "1h", "9d"}, 21, false, false, false},
        {{"1s", "1h", "1d", "1c", "7s"}, 21, false, false, false},
        {{"13s", "12h"}, 20, false, false, false},
        {{"1s", "6h"}, 17, true, true, false},
        {{"1s", "6h", "13d"}, 17, false, false, false},
        {{"1s", "1h", "5d"}, 17, true, true, false},
        {{"1s", "1h", "1d", "1c", "3s"}, 17, true, true, false},
        {{"7s", "12h"}, 17, false, false, false},
        {{"2s", "4h", "1d"}, 17, true, true, false},
        {{"1s", "5h"}, 16, false, true, false},
        {{"1s", "7h"}, 18, false, false, false},
        {{"9s", "5h", "7d"}, 21, false, false, false},
        {{"13s", "12h", "2d"}, 22, false, false, false},
        {{"11s", "1h"}, 21, false, false, true},
        {{}, 0, false, true, false},
    };
    for (const TotalCase& c : cases) {
        const cHand hand = makeHand(c.cards);
        EXPECT_EQ(hand.handValue(), c.total) << hand.toString();
        EXPECT_EQ(hand.isSoft17(), c.soft17) << hand.toString();
        EXPECT_EQ(TableRules::dealerDraws(hand.handValue(), hand.isSoft17()), c.dealerDraws)
            << hand.toString();
        EXPECT_EQ(hand.isBlackJack(), c.blackjack) << hand.toString();
        EXPECT_EQ(hand.numberOfCardsInHand(), static_cast<int16_t>(c.cards.size()));
    }
}

// Being marked as from a split does not stop an ace and a king counting as blackjack.
TEST(Hand, SplitHandWithAceAndKingIsStillBlackjack)
{
    cHand hand = makeHand({"1s", "13h"});
    hand.yourASplit();
    EXPECT_TRUE(hand.isFromSplit());
    EXPECT_TRUE(hand.isBlackJack());
}

TEST(Hand, ToStringListsCountThenCards)
{
    // Lines end in \r\n and each card follows a space, so an empty hand ends right after the line
    // break.
    EXPECT_EQ(makeHand({"1s", "13h"}).toString(), "Cards: 2\r\n 1s 13h");
    EXPECT_EQ(makeHand({}).toString(), "Cards: 0\r\n");
}

TEST(Hand, BetAndMarks)
{
    cHand hand = makeHand({"8s", "8h"});
    hand.setBet(25);
    EXPECT_FALSE(hand.wasBetDoubled());
    hand.doubleDownBet();
    EXPECT_EQ(hand.getTotalCreditsBetOnThisHand(), 50);
    EXPECT_TRUE(hand.wasBetDoubled());
    // The hand is marked as split just before the reset, so resetHand is seen clearing that mark
    // as well.
    hand.yourASplit();

    hand.resetHand();
    EXPECT_EQ(hand.numberOfCardsInHand(), 0);
    EXPECT_EQ(hand.handValue(), 0);
    EXPECT_FALSE(hand.isBlackJack());
    EXPECT_FALSE(hand.isFromSplit());
    EXPECT_FALSE(hand.wasBetDoubled());
    EXPECT_EQ(hand.getTotalCreditsBetOnThisHand(), 0);
}

TEST(Hand, SplitTakesTheFirstCard)
{
    cHand hand = makeHand({"8s", "8h"});
    // splitHand gives back the first card. With one card left, getCard(1) reaches it, so cards are
    // counted from 1.
    const cCard moved = hand.splitHand();
    EXPECT_EQ(moved.toString(), "8s");
    ASSERT_EQ(hand.numberOfCardsInHand(), 1);
    EXPECT_EQ(hand.getCard(1).toString(), "8h");
    EXPECT_EQ(hand.getCardValue(1), 8);
}
