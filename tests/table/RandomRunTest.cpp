#include "cRandomDealPlayer.h"

#include <gtest/gtest.h>

// Plays many seeded deals with random legal actions; each deal is checked against a reference
// worked out from what the table shows (see cRandomDealPlayer).

TEST(RandomRun, EveryDealMovesTheBalanceByExactlyItsReturnsLessItsStakes)
{
    cRandomDealPlayer player(20261212);
    for (long deal = 0; deal < 120000; ++deal)
        ASSERT_EQ(player.playDeal(), "");
    // The run must really have exercised every action, or it proves little.
    const cRandomDealPlayer::Totals& totals = player.runTotals();
    EXPECT_EQ(totals.deals, 120000);
    EXPECT_GT(totals.splits, 1000);
    EXPECT_GT(totals.doubles, 1000);
    EXPECT_GT(totals.insured, 100);
    EXPECT_GT(totals.surrendered, 1000);
    EXPECT_GT(totals.bonuses, 100);
    EXPECT_GT(totals.dealerPeekEnds, 100);
    EXPECT_GT(totals.blackjacks, 100);
}
