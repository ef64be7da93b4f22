/*
 * Checks splitting on cTableController. A split takes no stake at once, and each waiting hand pays
 * its stake when it comes into play. Finished hands move into the small frames, and settlement
 * fills the frames and the main result. Stacked cards go to the hole, first, up and second, then
 * to each draw in turn. After a split the kept hand draws first, and waiting hands come into play
 * in the order they were split off, each drawing its second card then.
 */
#include "TableFixture.h"

#include <string>

// Dealer 19. The second split keeps 8s, which draws 13h and busts on 5c. Then 8h draws the ace for
// 19 and pushes, and 8c draws 2h and hits 13d to 20 and wins. The 10 back for the push plus 20 for
// the win make 30, taking 970 back to 1000.
TEST_F(TableTest, ResplitPlaysKeptHandThenEachSplitOffHandInOrder)
{
    start();
    // Dealer 19. Pair of eights, another eight on the kept hand, split again.
    stack({"13s", "8h", "9d", "8c", "8s", "13h", "5c", "1d", "2h", "13d"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    EXPECT_EQ(credits(), "990") << "no stake is taken at the split";
    EXPECT_EQ(ui().lblCurrentBet.caption, "10");
    EXPECT_TRUE(ui().cmdSplit.visible) << "the kept eight drew another eight";
    EXPECT_FALSE(ui().cmdSurrender.enabled);
    EXPECT_TRUE(ui().cmdHit.enabled && ui().cmdStand.enabled && ui().cmdDoubleDown.enabled);
    table.cmdSplit_Click();
    EXPECT_EQ(table.waitingSplitHands(), 2);
    // Card pictures count thirteen per suit from spades: 8s is 7 and 13h is 13 + 12.
    EXPECT_EQ(ui().playerCard[0].picture, (Picture{PictureRole::Card, 7}));      // 8s
    EXPECT_EQ(ui().playerCard[1].picture, (Picture{PictureRole::Card, 13 + 12})); // 13h
    EXPECT_FALSE(ui().cmdSplit.visible);

    table.cmdHit_Click(); // 18 + 5: busted
    // While the deal goes on a busted frame says "Busted!"; at settlement it reads "Busted".
    EXPECT_EQ(ui().frmSmallHand[0].caption, "Busted!");
    EXPECT_TRUE(ui().frmSmallHand[0].visible);
    EXPECT_EQ(ui().splitTotal[0].caption, "23");
    // The third card of the first frame, the 5 of clubs as a small card.
    EXPECT_EQ(ui().splitPic[2].picture, (Picture{PictureRole::SmallCard, 3 * 13 + 4}));
    EXPECT_FALSE(ui().picBonus.visible);
    EXPECT_TRUE(ui().lblSplitHeader.visible);
    // The first split-off eight (8h) comes into play with its own card and its own stake.
    EXPECT_EQ(ui().playerCard[0].picture, (Picture{PictureRole::Card, 13 + 7}));
    EXPECT_FALSE(ui().playerCard[2].visible);
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "19");
    // The 8h hand's stake is taken as it comes into play: 990 less 10.
    EXPECT_EQ(credits(), "980");
    EXPECT_EQ(ui().lblCurrentBet.caption, "20");
    EXPECT_FALSE(ui().cmdSplit.visible);

    table.cmdStand_Click();
    EXPECT_EQ(ui().playerCard[0].picture, (Picture{PictureRole::Card, 3 * 13 + 7})); // 8c
    EXPECT_EQ(credits(), "970");
    table.cmdHit_Click(); // 10 + 13d = 20
    table.cmdStand_Click();

    // Frame 0 holds the bust and frame 1 the pushed 19. The last hand, 20, settles in the main
    // display as a win.
    EXPECT_EQ(ui().frmSmallHand[0].caption, "Busted");
    EXPECT_EQ(ui().frmSmallHand[1].caption, "Push");
    EXPECT_FALSE(ui().frmSmallHand[2].visible);
    EXPECT_EQ(result(), PictureRole::Win);
    EXPECT_EQ(lastWin(), "30");
    EXPECT_EQ(credits(), "1000");
    EXPECT_EQ(ui().lblDealerTotal.caption, "19");
    expectBettingState();

    // The next Play clears the split display and shows the pay table again.
    stack({"9s", "13h", "13d", "12c"});
    table.cmdPlay_Click();
    for (const auto& frame : ui().frmSmallHand) {
        EXPECT_FALSE(frame.visible);
        EXPECT_EQ(frame.caption, "");
    }
    for (const auto& place : ui().splitPic)
        EXPECT_FALSE(place.visible);
    EXPECT_TRUE(ui().picBonus.visible);
    EXPECT_FALSE(ui().lblSplitHeader.visible);
}

TEST_F(TableTest, LaterSplitHandsPayTheirStakeUncheckedWhenTheyComeIntoPlay)
{
    // A balance of 10 leaves 0 after the bet. The waiting hand still takes its stake when it comes
    // into play at Stand, going to -10. Both 18s lose to 19, so nothing comes back.
    start(10);
    stack({"13s", "8h", "9d", "8c", "13h", "13c"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    EXPECT_EQ(credits(), "0");
    table.cmdStand_Click();
    EXPECT_EQ(credits(), "-10");
    table.cmdStand_Click();
    EXPECT_EQ(ui().frmSmallHand[0].caption, "Lose");
    EXPECT_EQ(result(), PictureRole::Lose);
    EXPECT_EQ(credits(), "-10");
}

TEST_F(TableTest, SplitAcesKeptTwentyOneFinishesAtOnceLaterTwentyOneWaits)
{
    start();
    // Dealer 19. The kept ace draws 13h for 21 and finishes without a press; the second ace draws
    // 12c, also 21, but waits for Stand.
    stack({"13s", "1h", "9d", "1c", "13h", "12c"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    // The kept ace drew a king: 21, moved to the first frame, and the second ace is in play.
    EXPECT_EQ(ui().splitTotal[0].caption, "21");
    EXPECT_TRUE(ui().frmSmallHand[0].visible);
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "21");
    EXPECT_TRUE(table.isDealInProgress()) << "a later hand's 21 waits for Stand";
    EXPECT_TRUE(ui().cmdStand.enabled);
    EXPECT_EQ(ui().focus, FocusTarget::cmdStand);
    table.cmdStand_Click();
    EXPECT_EQ(ui().frmSmallHand[0].caption, "Win! 20");
    EXPECT_EQ(result(), PictureRole::Win);
    EXPECT_EQ(lastWin(), "40") << "split 21s are paid 2 x stake, not as blackjacks";
    // 1000 less two stakes of 10, plus 40.
    EXPECT_EQ(credits(), "1020");
}

TEST_F(TableTest, DoubledSplitHandRecordsTwiceTheStake)
{
    start();
    // Dealer 19. The kept eight draws 3h for 11 and doubles.
    stack({"13s", "8h", "9d", "8c", "3h", "13h", "13c"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    table.cmdDoubleDown_Click(); // 8 + 3 = 11, draws a king: 21, ends this hand only
    EXPECT_TRUE(table.isDealInProgress());
    // The first 10, 10 more for the double, and 10 for the waiting hand as it came into play.
    EXPECT_EQ(ui().lblCurrentBet.caption, "30");
    EXPECT_EQ(credits(), "970");
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "18");
    table.cmdStand_Click();
    // The doubled 21 returns 40, twice its 20 stake. The 18 in the main display loses to 19, so
    // the main result is Lose while lastWin is 40.
    EXPECT_EQ(ui().frmSmallHand[0].caption, "Win! 40");
    EXPECT_EQ(result(), PictureRole::Lose);
    EXPECT_EQ(lastWin(), "40");
    EXPECT_EQ(credits(), "1010");
}

TEST_F(TableTest, EveryHandBustingStillLetsTheDealerDraw)
{
    start();
    // Dealer 16 with a 6 hole card and a king up. Both eights bust at 28, and the dealer still
    // draws 5d to 21.
    stack({"6s", "8h", "13d", "8c", "13h", "13c", "12s", "12h", "5d"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    table.cmdHit_Click(); // 8 + 13 + 13
    table.cmdHit_Click(); // 8 + 12 + 12
    EXPECT_EQ(table.getDealerHand().numberOfCardsInHand(), 3);
    EXPECT_EQ(ui().lblDealerTotal.caption, "21");
    EXPECT_EQ(ui().frmSmallHand[0].caption, "Busted");
    EXPECT_EQ(result(), PictureRole::Busted);
    EXPECT_EQ(lastWin(), "0");
    // Two stakes of 10 lost.
    EXPECT_EQ(credits(), "980");
}

TEST_F(TableTest, ThreeWinningSplitHandsAskForBigWinAndThreeDoubledForSuper)
{
    start(1000, 1);
    // Dealer 17. Each of three eights gets a king for 18 and returns 20. That is 60 on a bet of
    // 10, which in the SettlementSound bands is big win.
    stack({"13s", "8h", "7d", "8c", "8s", "13h", "13c", "13d"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    table.cmdSplit_Click();
    table.cmdStand_Click();
    table.cmdStand_Click();
    table.cmdStand_Click();
    EXPECT_EQ(lastWin(), "60");
    EXPECT_EQ(sound.requests, std::vector<std::string>{"big win"});

    sound.requests.clear();
    // A fresh laying and a shuffle, so the next stack starts a clean shoe order.
    stacked.newLaying();
    table.getShoe().shuffle();
    // Each eight draws a 2 for 10, doubles and draws an ace for 21. Three returns of 40 make 120
    // on a bet of 10, which falls in the super band.
    stack({"13s", "8h", "7d", "8c", "8s", "2h", "1h", "2c", "1c", "2d", "1d"});
    table.cmdPlay_Click();
    table.cmdSplit_Click();
    table.cmdSplit_Click();
    for (int hand = 0; hand < 3; ++hand)
        table.cmdDoubleDown_Click(); // 8 + 2 doubled draws an ace: 21
    EXPECT_EQ(lastWin(), "120");
    EXPECT_EQ(sound.requests, std::vector<std::string>{"super"});
}

TEST_F(TableTest, SplitIsOfferedOnlyWhileTheDealHoldsFewerThanFiveHands)
{
    start();
    // The kept hand draws 8s, 8d, 8h and 8c, staying a pair through four splits until 13h. Each
    // waiting eight then draws a ten-value card for 18 against 19.
    stack({"13s", "8h", "9d", "8c", "8s", "8d", "8h", "8c", "13h", "13c", "13d", "12s", "12h"});
    table.cmdPlay_Click();
    for (int split = 1; split <= 4; ++split) {
        ASSERT_TRUE(ui().cmdSplit.visible) << "split " << split;
        table.cmdSplit_Click();
    }
    EXPECT_FALSE(ui().cmdSplit.visible) << "a fifth hand in the deal: no further split";
    EXPECT_EQ(table.waitingSplitHands(), 4);
    for (int hand = 0; hand < 5; ++hand)
        table.cmdStand_Click();
    for (int f = 0; f < 4; ++f) {
        EXPECT_TRUE(ui().frmSmallHand[f].visible);
        EXPECT_EQ(ui().frmSmallHand[f].caption, "Lose") << f;
    }
    // Five stakes of 10, all lost.
    EXPECT_EQ(credits(), "950");
    expectBettingState();
}

// Whether a waiting pair coming into play may split depends on the hands in the deal. With four
// hands a fifth fits; with five no split is offered, and the focus goes to Hit.
TEST_F(TableTest, AWaitingPairComingIntoPlayIsOfferedASplitOnlyBelowFiveHands)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> cards;
        int splits;
        bool offered;
    };
    const Case cases[] = {
        // Three splits make four hands; the first split-off eight then draws another eight.
        {"four hands: one more split fits", {"13s", "8h", "9d", "8c", "8s", "8d", "13h", "8c"}, 3, true},
        // Four splits make five hands: the waiting 8h, 8c, 8s, 8d and the kept 8h + 13h. A
        // sixth hand would have no frame to go to.
        {"five hands: refused", {"13s", "8h", "9d", "8c", "8s", "8d", "8h", "13h", "8c"}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StackedTable s;
        s.start();
        s.stack(c.cards);
        s.table.cmdPlay_Click();
        for (int split = 0; split < c.splits; ++split)
            s.table.cmdSplit_Click();
        ASSERT_EQ(s.table.waitingSplitHands(), c.splits);
        // The kept hand drew 13h.
        EXPECT_FALSE(s.ui().cmdSplit.visible); // the kept hand is no pair
        s.table.cmdStand_Click();
        EXPECT_EQ(s.ui().lblPlayerTotal1.caption, "16"); // 8h + 8c, a pair
        EXPECT_EQ(s.ui().cmdSplit.visible, c.offered);
        if (!c.offered) {
            EXPECT_EQ(s.ui().focus, FocusTarget::cmdHit);
        }
    }
}

// When a Hit ends a hand, the next waiting hand gets its own choices. A pair there is offered a
// split with the focus on it, while surrender and insurance stay off.
TEST_F(TableTest, AHitThatEndsASplitHandLeavesTheNextHandItsOwnSplitOffer)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> cards;
        int splits;
        const char* actions; // before the hit that ends a hand: S stand, H hit
    };
    const Case cases[] = {
        // The kept 8c + 13h busts; the waiting 8h draws 8s.
        {"kept hand busts", {"13s", "8h", "9d", "8c", "13h", "12d", "8s"}, 1, ""},
        // Split twice; the kept hand stands, the first split-off eight reaches 21 by a hit and
        // the second draws 8h.
        {"later hand hits to 21",
         {"13s", "8h", "9d", "8c", "8s", "13h", "5d", "8d", "8h"}, 2, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StackedTable s;
        s.start();
        s.stack(c.cards);
        s.table.cmdPlay_Click();
        for (int i = 0; i < c.splits; ++i)
            s.table.cmdSplit_Click();
        for (const char* a = c.actions; *a; ++a)
            *a == 'S' ? s.table.cmdStand_Click() : s.table.cmdHit_Click();
        ASSERT_FALSE(s.ui().cmdSplit.visible);
        // getSplitIndex counts hands moved into frames; the hit must move exactly one more.
        const int frames = s.table.getSplitIndex();
        s.table.cmdHit_Click();
        EXPECT_EQ(s.table.getSplitIndex(), frames + 1) << "the hand went into its frame";
        EXPECT_EQ(s.ui().lblPlayerTotal1.caption, "16");
        EXPECT_TRUE(s.ui().cmdSplit.visible);
        EXPECT_EQ(s.ui().focus, FocusTarget::cmdSplit);
        EXPECT_FALSE(s.ui().cmdSurrender.enabled);
        EXPECT_FALSE(s.ui().cmdInsurance.visible);
        EXPECT_TRUE(s.ui().cmdHit.enabled && s.ui().cmdStand.enabled);
        // Every stacked card was used, so no unstacked card entered the deal.
        EXPECT_TRUE(s.stacked.exhausted());
    }
}
