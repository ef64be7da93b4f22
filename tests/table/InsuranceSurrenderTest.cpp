/*
 * Checks the dealer's peek behind an ace, insurance and surrender on cTableController. Each check
 * stacks the shoe's next cards, presses the table's buttons and reads the controls, credits and
 * sound requests left behind. Stacked cards go out as the dealer's hole card, the player's first
 * card, the up card and the player's second card, then as draws. So "13s", "8h", "1d", "8c" is a
 * pair of eights against an ace with a king behind it. Card pictures number a card by suit, spades
 * from 0 and hearts from 13, plus its rank less one, so the king of spades is 12.
 */
#include "TableFixture.h"

#include <functional>
#include <string>
#include <vector>

TEST(Table, DealerBlackjackBehindAnAceEndsTheDealBeforeAnyAction)
{
    // The buttons the player could press while the peek is pending. Whichever is pressed, the
    // dealer's blackjack is settled first and the pressed action never runs.
    const std::pair<const char*, std::function<void(cTableController&)>> actions[] = {
        {"hit", [](cTableController& t) { t.cmdHit_Click(); }},
        {"stand", [](cTableController& t) { t.cmdStand_Click(); }},
        {"double down", [](cTableController& t) { t.cmdDoubleDown_Click(); }},
        {"split", [](cTableController& t) { t.cmdSplit_Click(); }},
    };
    for (const auto& [name, act] : actions) {
        // Tags any failure in this pass with the action's name.
        SCOPED_TRACE(name);
        // A fresh table for each action, so nothing from an earlier pass carries over.
        StackedTable s{"13s", "8h", "1d", "8c"};
        cTableController& t = s.table;
        t.startUp();
        t.cmdPlay_Click();
        // The ace up card leaves the peek pending and offers insurance until the next press.
        EXPECT_TRUE(t.isDealerPeekPending());
        EXPECT_TRUE(t.controls().cmdInsurance.visible);
        act(t);
        const TableControls& ui = t.controls();
        EXPECT_EQ(ui.picDealerResults.picture.role, PictureRole::Blackjack);
        EXPECT_TRUE(ui.picDealerResults.visible);
        EXPECT_EQ(ui.picResults.picture.role, PictureRole::Lose);
        EXPECT_TRUE(ui.picResults.visible);
        // The hole king is turned face up.
        EXPECT_EQ(ui.dealerCard[0].picture, (Picture{PictureRole::Card, 12}));
        EXPECT_EQ(ui.lblLastWin.caption, "0");
        EXPECT_EQ(ui.lblDealerTotal.caption, "-");
        // The 990 left after the bet stays as it is: the stake is lost and nothing comes back.
        EXPECT_EQ(ui.lblCredits.caption, "990");
        EXPECT_EQ(t.getPlayerHand().numberOfCardsInHand(), 2) << "no card is drawn";
        // No card leaves the shoe after the four dealt.
        EXPECT_EQ(t.getShoe().getCardsRemaining(), 284);
        EXPECT_EQ(t.waitingSplitHands(), 0);
        // Only the start-up sound was requested; this settlement asks for none.
        EXPECT_EQ(s.sound.requests, std::vector<std::string>{"startup"});
        EXPECT_TRUE(ui.cmdPlay.visible);
        EXPECT_FALSE(ui.cmdHit.enabled || ui.cmdStand.enabled || ui.cmdDoubleDown.enabled ||
                     ui.cmdSurrender.enabled);
        EXPECT_FALSE(ui.cmdInsurance.visible || ui.cmdSplit.visible);
        EXPECT_EQ(ui.focus, FocusTarget::cmdPlay);
    }
}

// An ace sits in the hole behind a king, so the dealer holds 21. Behind a ten-value up card
// nothing checks it before the player acts: the 5 hits to 9 and loses only at settlement.
TEST_F(TableTest, NoPeekBehindATenValueUpCard)
{
    start();
    stack({"1s", "2h", "13d", "3c", "4s"});
    table.cmdPlay_Click();
    EXPECT_FALSE(table.isDealerPeekPending());
    EXPECT_FALSE(ui().cmdInsurance.visible);
    table.cmdHit_Click();
    EXPECT_TRUE(table.isDealInProgress()) << "the dealer's blackjack waits for settlement";
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "9");
    table.cmdStand_Click();
    EXPECT_EQ(result(), PictureRole::Lose);
    EXPECT_EQ(ui().lblDealerTotal.caption, "21");
    // The dealer's blackjack picture appears only when a peek finds the blackjack.
    EXPECT_FALSE(ui().picDealerResults.visible);
}

// Player 17 against an ace with a king behind it. Insurance costs half the bet and on the dealer's
// blackjack returns the whole bet, while the main bet loses.
TEST_F(TableTest, InsuranceAgainstADealerBlackjackReturnsTheBet)
{
    start();
    stack({"13s", "9h", "1d", "8c"});
    table.cmdPlay_Click();
    table.cmdInsurance_Click();
    // The 10 bet plus the 5 of insurance.
    EXPECT_EQ(ui().lblCurrentBet.caption, "15");
    EXPECT_EQ(credits(), "995"); // 990, less 5 for insurance, plus 10
    EXPECT_EQ(lastWin(), "10");
    EXPECT_EQ(ui().picDealerResults.picture.role, PictureRole::Blackjack);
    EXPECT_EQ(result(), PictureRole::Lose);
    expectBettingState();
}

TEST_F(TableTest, InsuranceWithoutADealerBlackjackLetsPlayGoOn)
{
    start();
    // Dealer 9 under the ace is a soft 20, not a blackjack. The player's 11 goes on to hit the 5.
    stack({"9s", "9h", "1d", "2c", "5s"});
    table.cmdPlay_Click();
    table.cmdInsurance_Click();
    // 990 less the 5 lost on insurance.
    EXPECT_EQ(credits(), "985");
    EXPECT_EQ(ui().picDealerResults.picture.role, PictureRole::NoBlackjack);
    EXPECT_TRUE(ui().picDealerResults.visible);
    EXPECT_FALSE(ui().cmdInsurance.visible);
    EXPECT_TRUE(ui().cmdSurrender.enabled) << "insurance does not withdraw surrender";
    // The peek flag stays set after insurance has been answered.
    EXPECT_TRUE(table.isDealerPeekPending());
    table.cmdHit_Click();
    EXPECT_FALSE(ui().picDealerResults.visible) << "the next action clears the picture";
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "16");
}

// Insurance takes half the bet, and the new balance and the total bet are each rounded once,
// halves to the even neighbour. 1000 less 5 less 2.5 is 992.5, shown as 992, where rounding the
// 2.5 alone would give 993. 1000 less 22.5 is 977.5, shown as 978. Totals of 7.5 and 22.5 show as
// 8 and 22.
TEST(Table, InsuranceStakeRoundsEachSumAsAWhole)
{
    struct Row {
        int16_t balance, bet;
        const char* after;
        const char* totalBet;
    };
    for (const Row& row : {Row{1000, 5, "992", "8"}, Row{999, 5, "992", "8"},
                           Row{1000, 15, "978", "22"}, Row{999, 15, "976", "22"}}) {
        StackedTable s{"9s", "9h", "1d", "2c"};
        // Set before startUp so the table starts from this balance.
        s.store.balance = row.balance;
        cTableController& t = s.table;
        t.startUp();
        s.setBet(row.bet);
        t.cmdPlay_Click();
        t.cmdInsurance_Click();
        EXPECT_EQ(t.controls().lblCredits.caption, row.after) << row.balance << "/" << row.bet;
        EXPECT_EQ(t.controls().lblCurrentBet.caption, row.totalBet);
    }
}

// Surrender returns half the bet, halves rounded to the even neighbour: 15 gives 7.5 and so 8, 25
// gives 12.5 and so 12, 95 gives 47.5 and so 48.
TEST(Table, SurrenderRefundsHalfTheBetAndNothingElse)
{
    struct Row {
        int16_t bet;
        int refund;
    };
    for (const Row& row : {Row{5, 2}, Row{10, 5}, Row{15, 8}, Row{25, 12}, Row{35, 18},
                           Row{45, 22}, Row{95, 48}, Row{100, 50}}) {
        // The player's 20 beats the dealer's 12, and still only the refund comes back.
        StackedTable s{"2s", "13h", "13d", "12c"};
        s.store.soundLevel = 5;
        cTableController& t = s.table;
        t.startUp();
        // Clears the start-up request so only the deal's requests are compared.
        s.sound.requests.clear();
        s.setBet(row.bet);
        t.cmdPlay_Click();
        t.cmdSurrender_Click();
        const TableControls& ui = t.controls();
        EXPECT_EQ(ui.lblLastWin.caption, std::to_string(row.refund)) << row.bet;
        EXPECT_EQ(ui.lblCredits.caption, std::to_string(1000 - row.bet + row.refund));
        EXPECT_EQ(ui.picResults.picture.role, PictureRole::Surrender);
        EXPECT_TRUE(ui.picResults.visible);
        EXPECT_EQ(s.sound.requests, std::vector<std::string>{"surrender"});
        EXPECT_EQ(t.getDealerHand().numberOfCardsInHand(), 2) << "the dealer draws nothing";
        EXPECT_EQ(ui.lblDealerTotal.caption, "-");
        // The hole card shows the 2 of spades, picture 1.
        EXPECT_EQ(ui.dealerCard[0].picture, (Picture{PictureRole::Card, 1}));
        // The bet buttons come back except at the limits: up stays off at 100, down at 5.
        EXPECT_EQ(ui.cmdBetUp.enabled, row.bet != 100);
        EXPECT_EQ(ui.cmdBetDown.enabled, row.bet != 5);
        EXPECT_TRUE(ui.cmdPlay.visible);
        EXPECT_FALSE(ui.cmdHit.enabled || ui.cmdSurrender.enabled);
    }
}

// Surrender is taken before the peek. Against an ace with a king behind it, half of the 10 still
// comes back and no dealer blackjack picture appears.
TEST_F(TableTest, SurrenderWithAPairHidesSplitAndAgainstAnAceDoesNotPeek)
{
    start();
    stack({"13s", "8h", "1d", "8c"}); // dealer blackjack behind the ace
    table.cmdPlay_Click();
    table.cmdSurrender_Click();
    EXPECT_EQ(lastWin(), "5");
    EXPECT_EQ(credits(), "995");
    EXPECT_EQ(result(), PictureRole::Surrender);
    EXPECT_FALSE(ui().picDealerResults.visible);
    expectBettingState();
}
