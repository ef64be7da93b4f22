#include "odds/cDealerOdds.h"
#include "odds/cOddsAnalysis.h"

#include "RankIndex.h"

#include <gtest/gtest.h>

namespace {

using namespace rankIndex;

cComposition cards(std::initializer_list<std::pair<int, int>> rankCounts)
{
    std::array<int, cComposition::ranks> c{};
    for (auto [rank, count] : rankCounts)
        c[rank] = count;
    return cComposition(c);
}

// Up ace; unseen A, 5, 6 and one ten-value card. Worked by hand through every order of draws:
// hole 6 (soft 17, hits): A -> 18, 5 -> bust, T -> 17.
// hole A: 6 -> 18; 5 (soft 17) -> 6 bust or T 17; T -> 12, then 6 -> 18 or 5 -> 17.
// hole 5: 6 -> bust; A (soft 17) -> 6 bust or T 17; T -> 16, then 6 bust or A 17.
// hole T: blackjack, 21.
TEST(DealerOdds, SoftSeventeenDrawsFromATinyShoeMatchHandCount)
{
    const cComposition unseen = cards({{A, 1}, {five, 1}, {six, 1}, {T, 1}});

    const auto open = cDealerOdds::finalTotals(unseen, A, false);
    const double expectOpen[6] = {6 / 24.0, 5 / 24.0, 0, 0, 6 / 24.0, 7 / 24.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(open[i], expectOpen[i], 1e-12) << "total index " << i;

    // After the peek found no blackjack the hole card is the ace, five or six, a third each.
    const auto peeked = cDealerOdds::finalTotals(unseen, A, true);
    const double expectPeeked[6] = {1 / 3.0, 5 / 18.0, 0, 0, 0, 7 / 18.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(peeked[i], expectPeeked[i], 1e-12) << "total index " << i;

    EXPECT_NEAR(cDealerOdds::blackjackChance(unseen, A), 0.25, 1e-12);
}

TEST(DealerOdds, TotalsOfTheFullShoeAddUpToOne)
{
    cComposition unseen = cComposition::shoe(6);
    for (int up = 0; up < cComposition::ranks; ++up) {
        cComposition less = unseen;
        less.remove(up);
        for (bool peeked : {false, true}) {
            double sum = 0;
            for (double p : cDealerOdds::finalTotals(less, up, peeked))
                sum += p;
            EXPECT_NEAR(sum, 1.0, 1e-12) << "up rank " << up;
        }
    }
}

TEST(Composition, APeekedHoleCardShiftsTheDrawTowardTenValueCards)
{
    // Ten cards, four of them ten-valued; the hole card is one of the six others.
    const cComposition c = cards({{A, 2}, {five, 4}, {T, 4}});
    const auto p = c.drawChances(true);
    EXPECT_NEAR(p[T], 4 / 9.0, 1e-12);
    EXPECT_NEAR(p[A], 2 * 5 / (6.0 * 9), 1e-12); // the hole card was an ace 2 times in 6
    EXPECT_NEAR(p[A] + p[five] + p[T], 1.0, 1e-12);
}

// Player ten and eight (18) against a ten up; unseen 6, 7 and a ten-value card.
// The dealer busts from 16, stands on 17 or 20: +1/3 + 1/3 - 1/3.
TEST(OddsAnalysis, StandingOnEighteenAgainstATenInATinyShoe)
{
    cOddsAnalysis odds(cards({{six, 1}, {seven, 1}, {eight, 1}, {T, 3}}), {});
    odds.run(1);
    const OddsChoice& c = odds.first(T, eight, OddsSuits::Mixed, T, false);
    ASSERT_TRUE(c.possible);
    EXPECT_NEAR(c.stand, 1 / 3.0, 1e-12);
    EXPECT_NEAR(c.surrender, -0.5, 1e-12);
}

// Against an ace the peek comes first: the hand loses its bet to the blackjack (1 time in 3),
// and otherwise meets a soft 18 (push) or a soft 20 (loss): -1/3 + 2/3 * (-1/2).
TEST(OddsAnalysis, StandingAgainstAnAceCountsThePeekedBlackjack)
{
    cOddsAnalysis odds(cards({{A, 1}, {seven, 1}, {eight, 1}, {nine, 1}, {T, 2}}), {});
    odds.run(1);
    const OddsChoice& c = odds.first(T, eight, OddsSuits::Mixed, A, false);
    ASSERT_TRUE(c.possible);
    EXPECT_NEAR(c.dealerBlackjack, 1 / 3.0, 1e-12);
    EXPECT_NEAR(c.stand, -2 / 3.0, 1e-12);
    // Surrender does not meet the peek; insurance wins half a bet 1 time in 3, loses half 2 in 3.
    EXPECT_NEAR(c.surrender, -0.5, 1e-12);
    EXPECT_NEAR(c.insurance, -1 / 6.0, 1e-12);
    EXPECT_EQ(c.best, OddsAction::Surrender);
}

// Six, seven of one suit: an eight of that suit pays 2 x (spades 3 x) instead of 1.5 x.
TEST(OddsAnalysis, SuitedSixSevenIsWorthMoreToHit)
{
    cOddsAnalysis odds(cComposition::shoe(6), {});
    odds.run();
    for (int up = 0; up < cComposition::ranks; ++up) {
        const double mixed = odds.first(six, seven, OddsSuits::Mixed, up, false).hit;
        const double suited = odds.first(six, seven, OddsSuits::Suited, up, false).hit;
        const double spades = odds.first(six, seven, OddsSuits::Spades, up, false).hit;
        EXPECT_LT(mixed, suited) << "up rank " << up;
        EXPECT_LT(suited, spades) << "up rank " << up;
    }
    // Three suited sevens against a seven pay 1000 at a bet of 10: hit, never split.
    EXPECT_EQ(odds.first(seven, seven, OddsSuits::Suited, seven, true).best, OddsAction::Hit);
    // Every hand has a play at least as good as surrender, and the return is a small loss.
    EXPECT_GT(odds.expectedReturn(), -0.05);
    EXPECT_LT(odds.expectedReturn(), 0.05);
}

} // namespace
