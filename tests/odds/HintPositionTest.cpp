#include "TableFixture.h"
#include "odds/cHintPosition.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> valuesOf(const cHintPosition& p)
{
    std::vector<int> v;
    for (const cCard& c : p.hand)
        v.push_back(c.getValue());
    return v;
}

class HintPositionTest : public TableTest {};

// Between deals there is nothing to advise on, before the first deal and after one.
TEST_F(HintPositionTest, NoPositionInTheBettingState)
{
    stack({"5h", "13s", "9d", "8c"}); // hole 5, player K 8, up 9: the player stands on 18
    start();
    EXPECT_FALSE(cHintPosition::of(table.engine()).has_value());
    table.cmdPlay_Click();
    EXPECT_TRUE(cHintPosition::of(table.engine()).has_value());
    table.cmdStand_Click();
    ASSERT_FALSE(table.isDealInProgress());
    EXPECT_FALSE(cHintPosition::of(table.engine()).has_value());
}

// An ace up over a pair of eights: the peek is still unknown while insurance is on offer;
// insurance bought and lost shows the dealer holds no blackjack, and surrender stays offered;
// after the split the hand in play is a split hand in a deal of two hands.
TEST_F(HintPositionTest, FollowsThePeekInsuranceAndSplits)
{
    stack({"9h", "8s", "1d", "8c", "3h"});
    start();
    table.cmdPlay_Click();

    auto p = cHintPosition::of(table.engine());
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(valuesOf(*p), (std::vector<int>{8, 8}));
    EXPECT_EQ(p->up.getValue(), 1);
    EXPECT_TRUE(p->blackjackUnknown);
    EXPECT_TRUE(p->insuranceOffered);
    EXPECT_TRUE(p->canSplit && p->canSurrender && p->canHit && p->canStand && p->canDouble);
    EXPECT_FALSE(p->fromSplit);
    EXPECT_EQ(p->hands, 1);
    EXPECT_EQ(p->betSize, 10);

    table.cmdInsurance_Click();
    p = cHintPosition::of(table.engine());
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(p->blackjackUnknown);
    EXPECT_FALSE(p->insuranceOffered);
    EXPECT_TRUE(p->canSurrender);

    table.cmdSplit_Click();
    p = cHintPosition::of(table.engine());
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->fromSplit);
    EXPECT_EQ(valuesOf(*p), (std::vector<int>{8, 3}));
    EXPECT_EQ(p->hands, 2);
    EXPECT_FALSE(p->blackjackUnknown);
    EXPECT_FALSE(p->canSurrender);
    EXPECT_FALSE(p->canSplit);
}

} // namespace
