#include "CardFixtures.h"
#include "odds/cExpectedReturn.h"
#include "odds/cPlayRater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One prepared advisor for the suite: preparing takes a second or two.
class PlayRaterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        rater = new cPlayRater();
        rater->prepare();
    }
    static void TearDownTestSuite() { delete rater; }

    // A decision at the opening of a deal, with what the table offers then.
    static DecisionRecord opening(PlayerAction action, const char* first, const char* second,
                                  const char* up)
    {
        DecisionRecord d;
        d.action = action;
        d.hand = {makeCard(first), makeCard(second)};
        d.up = makeCard(up);
        d.offers.hit = d.offers.stand = d.offers.doubleDown = d.offers.surrender = true;
        d.offers.split = d.hand[0].rank() == d.hand[1].rank();
        d.offers.insurance = d.blackjackUnknown = d.up.isAce();
        return d;
    }

    static cPlayRater* rater;
};
cPlayRater* PlayRaterTest::rater = nullptr;

} // namespace

// Positions worked out by hand from the rules: a 20 against a nine stands (hitting wins only on an
// ace, about one card in twelve, and busts on everything else); 16 against a ten-value card and
// 8-8 against an ace surrender; 11 against a six doubles; insurance, which returns only the bet,
// is worth about a quarter of a bet less than declining it.
TEST_F(PlayRaterTest, MarksTheBestPlayAndWhatOtherPlaysGiveUp)
{
    struct Case {
        const char* name;
        DecisionRecord decision;
        PlayRating rating;
        double givenUpFrom, givenUpTo; // expected credits given up at a bet of 10
    };
    const Case cases[] = {
        {"stand on 20 against 9", opening(PlayerAction::Stand, "13h", "12d", "9c"), PlayRating::Best, 0, 0},
        {"hit 20 against 9", opening(PlayerAction::Hit, "13h", "12d", "9c"), PlayRating::Other, 12, 20},
        {"double 11 against 6", opening(PlayerAction::Double, "5h", "6d", "6c"), PlayRating::Best, 0, 0},
        {"hit 11 against 6", opening(PlayerAction::Hit, "5h", "6d", "6c"), PlayRating::Other, 0.01, 5},
        {"surrender 16 against a king", opening(PlayerAction::Surrender, "13h", "6d", "13c"),
         PlayRating::Best, 0, 0},
        {"stand on 16 against a king", opening(PlayerAction::Stand, "13h", "6d", "13c"),
         PlayRating::Other, 0.01, 5},
        {"surrender 8-8 against an ace", opening(PlayerAction::Surrender, "8h", "8d", "1c"),
         PlayRating::Best, 0, 0},
        {"insure against an ace", opening(PlayerAction::Insurance, "13h", "9d", "1c"),
         PlayRating::Other, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionRecord d = c.decision;
        rater->rate(d, 10);
        EXPECT_EQ(d.rating, c.rating);
        EXPECT_GE(d.givenUp, c.givenUpFrom);
        EXPECT_LE(d.givenUp, c.givenUpTo);
    }
}

TEST_F(PlayRaterTest, GivesUpInProportionToTheBetAndRatesEveryDecisionOfADeal)
{
    DecisionRecord at10 = opening(PlayerAction::Hit, "13h", "12d", "9c");
    DecisionRecord at20 = at10;
    rater->rate(at10, 10);
    rater->rate(at20, 20);
    EXPECT_NEAR(at20.givenUp, 2 * at10.givenUp, 1e-9);

    // A split eight playing on against a nine, and an action the table did not offer.
    DealRecord deal;
    deal.betSize = 10;
    deal.decisions.push_back(opening(PlayerAction::Split, "8h", "8d", "9c"));
    DecisionRecord later;
    later.action = PlayerAction::Stand;
    later.hand = {makeCard("8h"), makeCard("3c")};
    later.fromSplit = true;
    later.hands = 2;
    later.up = makeCard("9c");
    later.offers.hit = later.offers.stand = later.offers.doubleDown = true;
    deal.decisions.push_back(later);
    DecisionRecord unoffered = opening(PlayerAction::Split, "13h", "9d", "9c");
    deal.decisions.push_back(unoffered);
    rater->rate(deal);
    EXPECT_EQ(deal.decisions[0].rating, PlayRating::Best);
    EXPECT_EQ(deal.decisions[1].rating, PlayRating::Other) << "11 against a nine is no stand";
    EXPECT_EQ(deal.decisions[2].rating, PlayRating::Unrated);
}

// The analysis's returns at 5, 10 and 25 as docs/ODDS.md gives them; a mix is weighted by the
// credits staked at each size.
TEST(ExpectedReturn, IsTheAnalysisReturnOfEachBetWeightedByTheCreditsStakedAtIt)
{
    EXPECT_NEAR(cExpectedReturn::at(10), 0.99006, 0.000005);
    EXPECT_NEAR(cExpectedReturn::at(5), 0.98414, 0.000005);
    EXPECT_LT(cExpectedReturn::at(20), cExpectedReturn::at(10))
        << "the fixed prize of 1000 is worth half as much per credit at 20";
    const auto mix = cExpectedReturn::weighted({{10, 300}, {5, 100}});
    ASSERT_TRUE(mix.has_value());
    EXPECT_NEAR(*mix, (300 * 0.99006 + 100 * 0.98414) / 400, 0.000005);
    EXPECT_FALSE(cExpectedReturn::weighted({}).has_value());
    EXPECT_TRUE(cExpectedReturn::known(5).has_value());
}
