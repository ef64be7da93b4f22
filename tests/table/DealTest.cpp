/*
 * Drives cTableController through its click handlers, with cards stacked in deal order (hole card,
 * player, up card, player, then every later draw) by the StackedTable and TableTest helpers. Each
 * case runs startUp, stacks cards and clicks Play, then clicks player actions. It then checks the
 * controls' captions, pictures, visibility and focus, along with what the fake host, sound and
 * store recorded. Money is read from captions as strings. An unchanged StackedTable starts each
 * deal with a bet of 10 and 1000 credits.
 */
#include "TableFixture.h"

#include "model/cSeededRandom.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One settlement row: the stacked cards, the clicks after Play, and the expected result picture,
// captions and dealer card count. A lastWin of "20" on the bet of 10 means the stake comes back
// plus 10, so credits end at 1000 - 10 + 20 = 1010.
struct SettleCase {
    const char* name;
    std::initializer_list<const char*> cards; // hole, player, up, player, then draws
    std::string actions;                      // H hit, S stand, D double down
    PictureRole picture;
    const char* lastWin;
    const char* credits;
    // "-" is expected when the dealer never plays out the hand, as after a player bust.
    const char* dealerTotal;
    int dealerCards;
};

} // namespace

TEST(Table, SettlementOfTheHandInPlay)
{
    // Example trace for "20 beats 19": the hole card is 9s, the player gets 13h and 12c for 20,
    // and the up card 13d gives the dealer 19, so the player stands and wins. A double down stakes
    // 20 and is paid 40, which takes the credits to 1020.
    const SettleCase cases[] = {
        {"20 beats 19", {"9s", "13h", "13d", "12c"}, "S", PictureRole::Win, "20", "1010", "19", 2},
        {"18 ties 18", {"8s", "9h", "13d", "9c"}, "S", PictureRole::Push, "10", "1000", "18", 2},
        {"17 loses to 20", {"13s", "7h", "12d", "13c"}, "S", PictureRole::Lose, "0", "990", "20", 2},
        {"three-card 21 beats a dealer blackjack behind a king",
         {"1s", "5h", "13d", "6c", "13h"}, "H", PictureRole::Win, "20", "1010", "21", 2},
        {"dealer busts", {"6s", "13h", "13d", "2c", "12s"}, "S", PictureRole::Win, "20", "1010",
         "26", 3},
        {"player busts: no dealer draw", {"6s", "13h", "13d", "2c", "13s"}, "H",
         PictureRole::Busted, "0", "990", "-", 2},
        {"21 against 21", {"5s", "13h", "6d", "5c", "6h", "13c"}, "H", PictureRole::Win, "20",
         "1010", "21", 3},
        {"doubled 11 draws to 21 and is paid once", {"9s", "5h", "13d", "6c", "13h"}, "D",
         PictureRole::Win, "40", "1020", "19", 2},
        {"dealer hits soft 17 and stands on soft 18", {"1s", "13h", "6d", "9c", "1h"}, "S",
         PictureRole::Win, "20", "1010", "18", 3},
        {"dealer stands on hard 17", {"7s", "13h", "13d", "6c"}, "S", PictureRole::Lose, "0",
         "990", "17", 2},
        {"hit to 21 with four cards ends the hand", {"13s", "5h", "7d", "6c", "2s", "8d"}, "HH",
         PictureRole::Win, "20", "1010", "17", 2},
        {"double down on three cards", {"13s", "2h", "7d", "3c", "4s", "13h"}, "HD",
         PictureRole::Win, "40", "1020", "17", 2},
    };
    // A fresh StackedTable per case keeps balance, shoe and controls from leaking between rows.
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        StackedTable s;
        // The balance is set before startUp so that startUp loads it from the store.
        s.store.balance = 1000;
        cTableController& t = s.table;
        t.startUp();
        for (const char* card : c.cards)
            s.stacked.stack(card);
        t.cmdPlay_Click();
        // Any letter other than H or S is taken as a double down.
        for (char action : c.actions) {
            if (action == 'H')
                t.cmdHit_Click();
            else if (action == 'S')
                t.cmdStand_Click();
            else
                t.cmdDoubleDown_Click();
        }
        const TableControls& ui = t.controls();
        EXPECT_EQ(ui.picResults.picture.role, c.picture);
        EXPECT_TRUE(ui.picResults.visible);
        EXPECT_EQ(ui.lblLastWin.caption, c.lastWin);
        EXPECT_EQ(ui.lblCredits.caption, c.credits);
        EXPECT_EQ(ui.lblDealerTotal.caption, c.dealerTotal);
        EXPECT_EQ(t.getDealerHand().numberOfCardsInHand(), c.dealerCards);
        // An exhausted stack shows the dealer drew exactly the listed cards, no more and no fewer.
        EXPECT_TRUE(s.stacked.exhausted()) << "every stacked card is dealt";
        // The hole card is face up once the deal is over.
        EXPECT_EQ(ui.dealerCard[0].picture,
                  (Picture{PictureRole::Card, t.getDealerHand().getCard(1).getDeckValue()}));
        EXPECT_TRUE(ui.dealerCard[0].visible);
        // After settlement the running bet and win are zeroed, while lblLastWin keeps the amount
        // just paid.
        EXPECT_FALSE(t.isDealInProgress());
        EXPECT_EQ(t.getTotalBet(), 0);
        EXPECT_EQ(t.getLastWin(), 0);
    }
}

// Pays 2.5 times the bet. A half credit goes to the even whole number, as the rows show: 5 gives
// 12.5 and is shown as 12, 15 gives 37.5 and is shown as 38, 25 gives 62.5 and is shown as 62.
TEST(Table, ImmediateBlackjackPaysTwoAndAHalfTimesTheBet)
{
    struct Row {
        int16_t bet;
        const char* lastWin;
    };
    for (const Row& row : {Row{5, "12"}, Row{10, "25"}, Row{15, "38"}, Row{25, "62"},
                           Row{35, "88"}, Row{100, "250"}}) {
        // The player holds 1h and 12c, and the dealer 9s under 13d, which makes the dealer's 19 in
        // lblDealerTotal.
        StackedTable s{"9s", "1h", "13d", "12c"};
        cTableController& t = s.table;
        t.startUp();
        s.setBet(row.bet);
        t.cmdPlay_Click();
        const TableControls& ui = t.controls();
        EXPECT_EQ(ui.picResults.picture.role, PictureRole::Blackjack);
        EXPECT_TRUE(ui.picResults.visible);
        EXPECT_FALSE(ui.picDealerResults.visible);
        EXPECT_EQ(ui.lblLastWin.caption, row.lastWin);
        // For example, a bet of 15: 1000 - 15 + 38 = 1023.
        EXPECT_EQ(ui.lblCredits.caption, std::to_string(1000 - row.bet + std::stoi(row.lastWin)));
        EXPECT_EQ(ui.lblDealerTotal.caption, "19");
        EXPECT_TRUE(ui.cmdPlay.visible);
        EXPECT_EQ(ui.focus, FocusTarget::cmdPlay);
        EXPECT_TRUE(s.sound.requests.size() == 1 && s.sound.requests[0] == "startup")
            << "a blackjack at the opening asks for no sound";
    }
}

// Both hands are blackjacks. The result counts as a Win that returns only the stake, so 10 comes
// back and the credits stay at 1000.
TEST_F(TableTest, BlackjackAgainstDealerBlackjackGetsTheBetBack)
{
    start();
    stack({"1s", "1h", "13d", "12c"}); // dealer: ace in the hole behind a king
    table.cmdPlay_Click();
    EXPECT_EQ(result(), PictureRole::Win);
    EXPECT_EQ(ui().picDealerResults.picture.role, PictureRole::Blackjack);
    EXPECT_TRUE(ui().picDealerResults.visible);
    EXPECT_EQ(lastWin(), "10");
    EXPECT_EQ(credits(), "1000");
    EXPECT_FALSE(ui().cmdHit.enabled) << "the player never acts";
    expectBettingState();
}

TEST_F(TableTest, BlackjackBehindAnAceOffersNoInsurance)
{
    start();
    // The player's 1h and 13c make a blackjack against an ace up card. It is paid 25 at once,
    // without an insurance offer.
    stack({"9s", "1h", "1d", "13c"});
    table.cmdPlay_Click();
    EXPECT_FALSE(ui().cmdInsurance.visible);
    EXPECT_EQ(lastWin(), "25");
    expectBettingState();
}

TEST_F(TableTest, ShortBalanceShowsTheMessageThenTheResetDialogAndDealsNothing)
{
    // A balance of 9 is below the default bet of 10, so Play shows a message and opens the reset
    // dialog.
    start(9);
    table.cmdPlay_Click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "You don't have enough credits!  Time to hit the ATM!\r\n\r\n"
                                "Please add some funds to your balance.");
    EXPECT_EQ(host.resetDialogs, 1);
    EXPECT_EQ(credits(), "9");
    // The shoe count is unchanged, which shows that no card left the shoe.
    EXPECT_EQ(table.getShoe().getCardsRemaining(), 288);
    EXPECT_TRUE(ui().cmdPlay.visible);

    // Accepting a new balance in the dialog does not start a deal either.
    host.onResetDialog = [this] {
        store.balance = 250;
        return true;
    };
    table.cmdPlay_Click();
    EXPECT_EQ(credits(), "250");
    EXPECT_EQ(sound.requests, std::vector<std::string>{"reset creds"});
    EXPECT_EQ(table.getShoe().getCardsRemaining(), 288);

    // A balance equal to the bet is enough, and leaves 0.
    host.onResetDialog = [this] {
        store.balance = 10;
        return true;
    };
    // A balance of exactly 10 against a bet of 10 passes the check and leaves 0 once the stake is
    // taken.
    table.cmdReset_Click();
    stack({"9s", "13h", "13d", "12c"});
    table.cmdPlay_Click();
    EXPECT_EQ(credits(), "0");
    EXPECT_TRUE(table.isDealInProgress());
}

TEST_F(TableTest, DoubleDownWithTheBalanceShortGoesNegative)
{
    // The player's 5h and 6c make 11 and draw 5s to 16. Doubling stakes another 10 from the 5 left
    // after the first bet, so the balance goes to -5.
    start(15);
    stack({"13s", "5h", "13d", "6c", "5s"});
    table.cmdPlay_Click();
    table.cmdDoubleDown_Click();
    EXPECT_EQ(result(), PictureRole::Lose); // 16 against 20
    EXPECT_EQ(credits(), "-5");
    // With -5 against a bet of 10, the next Play goes down the short-balance path again.
    table.cmdPlay_Click();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.resetDialogs, 1);
}

TEST(Table, DealerPacingSleepsPerDrawnCardAtEachSpeed)
{
    struct Row {
        int presses;
        const char* caption;
        int pause;
    };
    // One press gives the slowest pace (400 per drawn card) and two presses give 200. A third
    // press wraps back to the unpaced setting.
    for (const Row& row : {Row{0, "Speed >>>", 0}, Row{1, "Speed >    ", 400},
                           Row{2, "Speed >>   ", 200}, Row{3, "Speed >>>", 0}}) {
        // The dealer's 2s and 3d make 5, and the dealer draws 4h, 5h and 13s to 24. That is three
        // draws, so three sleeps and three repaints.
        StackedTable s{"2s", "13h", "3d", "12c", "4h", "5h", "13s"};
        cTableController& t = s.table;
        t.startUp();
        for (int i = 0; i < row.presses; ++i)
            t.cmdSpeed_Click();
        EXPECT_EQ(t.controls().cmdSpeed.caption, row.caption);
        t.cmdPlay_Click();
        // Repaints are zeroed after Play so that only those made while the dealer draws are
        // counted.
        s.host.repaints = 0;
        t.cmdStand_Click();
        EXPECT_EQ(t.getDealerHand().numberOfCardsInHand(), 5);
        const std::vector<int> expected = row.pause ? std::vector<int>(3, row.pause)
                                                    : std::vector<int>{};
        EXPECT_EQ(s.host.sleeps, expected);
        EXPECT_EQ(s.host.repaints, 3) << "one repaint per drawn card";
        EXPECT_EQ(t.controls().lblDealerTotal.caption, "24");
        for (int slot = 2; slot < 5; ++slot)
            EXPECT_TRUE(t.controls().dealerCard[slot].visible);
    }
}

TEST(Table, SuggestedActionTakesTheFocus)
{
    struct Row {
        const char* first;
        const char* second;
        FocusTarget focus;
    };
    // The dealer's up card is always 9d. Pairs suggest Split; hard 20 and soft 17 or 19 suggest
    // Stand; 10 and 11 suggest Double Down; 12 and 9 suggest Hit.
    for (const Row& row : {Row{"13h", "13c", FocusTarget::cmdSplit},
                           Row{"1h", "1c", FocusTarget::cmdSplit},
                           Row{"13h", "12c", FocusTarget::cmdStand},
                           Row{"4h", "6c", FocusTarget::cmdDoubleDown},
                           Row{"5h", "6c", FocusTarget::cmdDoubleDown},
                           Row{"1h", "6c", FocusTarget::cmdStand},
                           Row{"9h", "3c", FocusTarget::cmdHit},
                           Row{"1h", "8c", FocusTarget::cmdStand},
                           Row{"2h", "7c", FocusTarget::cmdHit}}) {
        StackedTable s;
        s.stacked.stack("9s");
        s.stacked.stack(row.first);
        s.stacked.stack("9d");
        s.stacked.stack(row.second);
        cTableController& t = s.table;
        t.startUp();
        t.cmdPlay_Click();
        EXPECT_EQ(t.controls().focus, row.focus) << row.first << " " << row.second;
        // Split is shown only for a pair.
        EXPECT_EQ(t.controls().cmdSplit.visible, row.focus == FocusTarget::cmdSplit);
    }
}

TEST_F(TableTest, OpeningADealShowsBackAndUpCardAndTheTotals)
{
    start();
    stack({"9s", "13h", "7d", "5c", "2s"});
    table.cmdPlay_Click();
    EXPECT_EQ(ui().dealerCard[0].picture.role, PictureRole::Back);
    // A card picture number is suit * 13 + rank - 1, with d counted as 2, h as 1 and c as 3. So 7d
    // gives 2 * 13 + 6 = 32, 13h gives 25, and 5c gives 43.
    EXPECT_EQ(ui().dealerCard[1].picture, (Picture{PictureRole::Card, 2 * 13 + 6}));
    EXPECT_EQ(ui().playerCard[0].picture, (Picture{PictureRole::Card, 13 + 12}));
    EXPECT_EQ(ui().playerCard[1].picture, (Picture{PictureRole::Card, 3 * 13 + 4}));
    EXPECT_FALSE(ui().playerCard[2].visible);
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "15");
    // The dealer's total stays hidden as "-" during the deal, and lastWin shows "--" before any
    // settlement.
    EXPECT_EQ(ui().lblDealerTotal.caption, "-");
    EXPECT_EQ(ui().lblLastWin.caption, "--");
    EXPECT_EQ(ui().lblCurrentBet.caption, "10");
    EXPECT_EQ(credits(), "990");
    EXPECT_FALSE(ui().cmdBetUp.enabled);
    EXPECT_FALSE(ui().cmdBetDown.enabled);
    EXPECT_FALSE(ui().cmdCashOut.enabled);
    EXPECT_FALSE(ui().cmdReset.enabled);
    EXPECT_TRUE(ui().cmdHit.enabled && ui().cmdStand.enabled && ui().cmdDoubleDown.enabled &&
                ui().cmdSurrender.enabled);
    EXPECT_FALSE(ui().cmdInsurance.visible);
    EXPECT_FALSE(table.isDealerPeekPending());

    table.cmdHit_Click(); // 15 + 2 = 17
    EXPECT_FALSE(ui().cmdSurrender.enabled) << "the first hit withdraws surrender";
    EXPECT_TRUE(ui().cmdHit.enabled);
}

TEST_F(TableTest, ReshufflesSilentlyBeforeDealingWhenTheShoeIsLow)
{
    start();
    // Draw the shoe down to 86 counted cards between deals.
    cShoe& shoe = table.getShoe();
    // The shoe is run down directly, outside any deal, so that the next Play must reshuffle first.
    while (shoe.getCardsRemaining() > 86)
        shoe.getNextCard();
    stacked.newLaying();
    stack({"9s", "13h", "13d", "12c"});
    table.cmdPlay_Click();
    // After the reshuffle the shoe holds 288, the count of a fresh shoe seen in the short-balance
    // test, and the four opening cards bring it to 284.
    EXPECT_EQ(shoe.getCardsRemaining(), 284);
    EXPECT_EQ(table.getDealerHand().getCard(1).toString(), "9s");
    EXPECT_EQ(ui().frmShoe.caption, "Remaining Shoe %: 100") << "the meter waits for settlement";
    table.cmdStand_Click();
    // 284 of 288 cards is about 98.6 percent, shown as 99.
    EXPECT_EQ(ui().frmShoe.caption, "Remaining Shoe %: 99");
    EXPECT_EQ(ui().pbShoe, 99);
}

TEST(Table, BetButtonRuleAfterADeal)
{
    struct Row {
        int16_t bet;
        bool up, down;
    };
    // Bet Up is off only at 100 and Bet Down only at 5, and a finished deal keeps that same rule.
    for (const Row& row : {Row{5, true, false}, Row{10, true, true}, Row{100, false, true}}) {
        StackedTable s{"13s", "13h", "7d", "12c"};
        cTableController& t = s.table;
        t.startUp();
        s.setBet(row.bet);
        EXPECT_EQ(t.controls().cmdBetUp.enabled, row.up);
        EXPECT_EQ(t.controls().cmdBetDown.enabled, row.down);
        t.cmdPlay_Click();
        t.cmdStand_Click();
        EXPECT_EQ(t.controls().cmdBetUp.enabled, row.up) << row.bet;
        EXPECT_EQ(t.controls().cmdBetDown.enabled, row.down) << row.bet;
        EXPECT_EQ(t.controls().lblBet.caption, std::to_string(row.bet));
    }
}

TEST(Table, StartUpRestoresBalanceAndLevel)
{
    struct Row {
        std::optional<int16_t> balance, level;
        const char* credits;
        int16_t soundLevel;
        bool playing;
    };
    // A missing or zero balance becomes 1000, while 1, -40 and 32767 are kept. A missing level, 9
    // or -1 becomes 1, while 0 and 3 are kept. Only level 0 turns sound off.
    for (const Row& row : {Row{{}, {}, "1000", 1, true}, Row{0, 3, "1000", 3, true},
                           Row{1, 0, "1", 0, false}, Row{-40, 9, "-40", 1, true},
                           Row{32767, -1, "32767", 1, true}}) {
        StackedTable s;
        s.store.balance = row.balance;
        s.store.soundLevel = row.level;
        cTableController& t = s.table;
        t.startUp();
        EXPECT_EQ(t.controls().lblCredits.caption, row.credits);
        EXPECT_EQ(t.getSoundLevel(), row.soundLevel);
        EXPECT_EQ(s.sound.playStatus, std::vector<bool>{row.playing});
        EXPECT_EQ(s.sound.requests, std::vector<std::string>{"startup"});
        EXPECT_EQ(t.controls().lblBet.caption, "10");
        EXPECT_EQ(t.controls().frmShoe.caption, "Remaining Shoe %: 100");
        EXPECT_EQ(t.controls().pbShoe, 100);
        // Eight card places, with only the first two of each row shown.
        for (int slot = 0; slot < 8; ++slot) {
            EXPECT_EQ(t.controls().dealerCard[slot].visible, slot < 2);
            EXPECT_EQ(t.controls().playerCard[slot].visible, slot < 2);
        }
        EXPECT_EQ(t.controls().dealerCard[0].picture.role, PictureRole::Back);
        EXPECT_EQ(t.controls().playerCard[1].picture.role, PictureRole::Back);
    }
}

TEST_F(TableTest, CashOutStoresBalanceThenLevelAndClosesOnlyWhenSaved)
{
    start(500, 4);
    store.writes.clear();
    EXPECT_TRUE(table.cmdCashOut_Click());
    EXPECT_EQ(sound.requests, std::vector<std::string>{"quitting"});
    // The balance is written before the sound level.
    EXPECT_EQ(store.writes, (std::vector<std::string>{"QRNX=500", "Fsound=4"}));
    EXPECT_EQ(store.balance, 500);
    EXPECT_EQ(store.soundLevel, 4);
    EXPECT_EQ(host.closes, 1);

    // With writes failing, cash-out returns false and the window is not closed.
    store.failWrites = true;
    EXPECT_FALSE(table.cmdCashOut_Click());
    EXPECT_EQ(host.closes, 1) << "the window stays open when the balance was not saved";
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("could not be saved"), std::string::npos);
}

TEST_F(TableTest, SoundLevelChangesWhenTheListIsValidated)
{
    start();
    // Level 0 is stored and switches sound play off; level 5 switches it back on.
    table.cboPlaySounds_Validate(0);
    EXPECT_EQ(store.soundLevel, 0);
    EXPECT_EQ(sound.playStatus.back(), false);
    table.cboPlaySounds_Validate(5);
    EXPECT_EQ(table.getSoundLevel(), 5);
    EXPECT_EQ(sound.playStatus.back(), true);
}

TEST_F(TableTest, ANinthCardGetsAPlaceAndTheTotalStaysRight)
{
    start();
    // Player: six twos and then aces, hitting up to 20 with ten cards.
    stack({"13s", "2h", "7d", "2c", "2d", "2s", "2h", "2c", "1s", "1h", "1d", "1c"});
    table.cmdPlay_Click();
    for (int i = 0; i < 8; ++i)
        table.cmdHit_Click();
    ASSERT_TRUE(table.isDealInProgress());
    EXPECT_EQ(ui().lblPlayerTotal1.caption, "16");
    ASSERT_EQ(ui().playerCard.size(), 10u);
    for (const PicturePlace& place : ui().playerCard)
        EXPECT_TRUE(place.visible);
    // The tenth card, 1c, is 3 * 13 + 0 = 39.
    EXPECT_EQ(ui().playerCard[9].picture, (Picture{PictureRole::Card, 3 * 13}));
    table.cmdStand_Click();
    // 16 loses to the dealer's 13s and 7d, which make 17.
    EXPECT_EQ(result(), PictureRole::Lose);
    stack({"9s", "13h", "13d", "12c"});
    table.cmdPlay_Click();
    EXPECT_EQ(ui().playerCard.size(), 8u) << "the next deal starts with eight places";
}

TEST_F(TableTest, BalanceStopsAtTheTopOfTheRangeInsteadOfWrapping)
{
    start(30000);
    setBet(25);
    // Three sevens against a seven up card pay a fixed 5000. 30000 - 25 + 5000 = 34975 is clamped
    // to 32767.
    stack({"13s", "7h", "7d", "7h", "7h"});
    table.cmdPlay_Click();
    table.cmdHit_Click();
    EXPECT_EQ(result(), PictureRole::Bonus7sVs7);
    EXPECT_EQ(lastWin(), "5000");
    EXPECT_EQ(credits(), "32767");
}

TEST(Table, ShoeAndSoundGateDrawFromOneStream)
{
    // A source that keeps its own count by value: were the shoe and the gate each given a copy,
    // the counts seen would start over and repeat.
    auto seen = std::make_shared<std::vector<int>>();
    // calls is captured by value, so each copy of the lambda would count from 0 on its own. Only a
    // single shared instance yields 0, 1, 2 and so on without repeats.
    RandomSource counting = [seen, calls = 0, rng = cSeededRandom(5)](int16_t n) mutable {
        seen->push_back(calls++);
        return rng(n);
    };
    FakeHost host;
    FakeSound sound;
    FakeStore store;
    // A nonzero sound level makes the sound gate draw from the source too.
    store.soundLevel = 5;
    cTableController t(counting, host, sound, store);
    t.startUp();
    for (int deal = 0; deal < 20; ++deal) {
        t.cmdPlay_Click();
        if (t.isDealInProgress())
            t.cmdStand_Click();
    }
    ASSERT_GT(seen->size(), 80u);
    // Each recorded count must equal its position, so no count ever restarts or repeats.
    for (size_t i = 0; i < seen->size(); ++i)
        ASSERT_EQ((*seen)[i], static_cast<int>(i));
}

TEST(Table, AReturnTheBalanceCannotHoldIsToldOnceAfterTheDeal)
{
    struct Row {
        const char* name;
        int16_t balance, bet;
        std::initializer_list<const char*> cards; // a fifth card is the player's one hit
        const char* credits;
        int unheld; // 0: no message
    };
    // The unheld amount is balance - bet + return - 32767. At the cap, 32757 + 20 leaves 10
    // unheld. For the blackjack, 32667 + 250 leaves 150. For the bonus, 34975 leaves 2208.
    const Row rows[] = {
        {"win at the cap", 32767, 10, {"9s", "13h", "13d", "12c"}, "32767", 10},
        {"win that just fits", 32757, 10, {"9s", "13h", "13d", "12c"}, "32767", 0},
        {"push at the cap", 32767, 10, {"8s", "9h", "13d", "9c"}, "32767", 0},
        {"blackjack at the opening", 32767, 100, {"9s", "1h", "13d", "12c"}, "32767", 150},
        {"fixed bonus prize", 30000, 25, {"13s", "7h", "7d", "7h", "7h"}, "32767", 2208},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StackedTable s;
        s.start(row.balance);
        s.setBet(row.bet);
        s.stack(row.cards);
        s.table.cmdPlay_Click();
        if (s.table.isDealInProgress()) {
            // A row with five cards is the one where the player takes a single hit.
            if (row.cards.size() == 5)
                s.table.cmdHit_Click();
            else
                s.table.cmdStand_Click();
        }
        ASSERT_FALSE(s.table.isDealInProgress());
        EXPECT_EQ(s.credits(), row.credits);
        if (row.unheld == 0) {
            EXPECT_TRUE(s.host.messages.empty());
            continue;
        }
        EXPECT_EQ(s.host.messages,
                  std::vector<std::string>{
                      "Your balance is at the table's limit of 32767 credits, so " +
                      std::to_string(row.unheld) +
                      " credits of this deal's return could not be added to it."});

        // The next deal that fits says nothing.
        s.host.messages.clear();
        // The player's 17 loses to the dealer's 20, so nothing is returned and no message should
        // appear.
        s.stack({"13s", "7h", "12d", "13c"});
        s.table.cmdPlay_Click();
        s.table.cmdStand_Click();
        EXPECT_TRUE(s.host.messages.empty());
    }
}

TEST(Table, ABlackjackEndingLeavesTheShoeMeterAlone)
{
    const std::initializer_list<const char*> deals[] = {
        {"9s", "1h", "13d", "12c"},                  // the player's blackjack at the opening
        {"13s", "8h", "1d", "8c"},                   // the dealer's, found by the first action
    };
    for (const auto& cards : deals) {
        StackedTable s;
        s.start();
        // That deal takes four cards and leaves 284 of 288, which shows as 99.
        s.stack({"13s", "7h", "12d", "13c"}); // a settled deal first moves the meter to 99
        s.table.cmdPlay_Click();
        s.table.cmdStand_Click();
        ASSERT_EQ(s.ui().pbShoe, 99);
        s.stack(cards);
        s.table.cmdPlay_Click();
        if (s.table.isDealInProgress())
            s.table.cmdHit_Click();
        ASSERT_FALSE(s.table.isDealInProgress());
        // 284 minus the four stacked cards. In the dealer blackjack case this shows the hit drew
        // no card of its own.
        EXPECT_EQ(s.table.getShoe().getCardsRemaining(), 280);
        EXPECT_EQ(s.ui().pbShoe, 99) << *cards.begin();
        EXPECT_EQ(s.ui().frmShoe.caption, "Remaining Shoe %: 99");
    }
}
