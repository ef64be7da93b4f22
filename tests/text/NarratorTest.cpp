/*
 * Presses the table window's buttons on a stacked shoe and checks the sentence cTableNarrator
 * gives after each press. ToldTable wraps the StackedTable fixture: begin starts the table and has
 * the narrator observe its engine. act then clicks one button and returns what the narrator says
 * about that action. The tests cover whole deals, bet and balance changes told only when they
 * move, a reshuffle told with the deal it starts, and wholeTable, which describes the entire table
 * on demand rather than one action.
 */
#include "TableFixture.h"

#include "text/cTableNarrator.h"

#include <string>
#include <vector>

namespace {

using Action = cTableNarrator::Action;

// A stacked table whose every action is told: `act` presses the button and answers the sentence.
struct ToldTable : StackedTable {
    // Fed the engine after every press through act; tests call observe on it again whenever they
    // change the table outside a button press.
    cTableNarrator narrator;

    // The default of 1000 is the balance every sentence below counts from, e.g. a lost 10-credit
    // deal ends on "Balance 990."
    void begin(int16_t balance = 1000)
    {
        // The table is started before the narrator observes it, so the narrator's first view is of
        // the started table.
        start(balance);
        narrator.observe(table.engine());
    }

    std::string act(Action action)
    {
        // Each action calls the same click handler the window's button would, so the sentence
        // comes through the same path as a real click.
        switch (action) {
        case Action::Play: table.cmdPlay_Click(); break;
        case Action::Hit: table.cmdHit_Click(); break;
        case Action::Stand: table.cmdStand_Click(); break;
        case Action::DoubleDown: table.cmdDoubleDown_Click(); break;
        case Action::Split: table.cmdSplit_Click(); break;
        case Action::Insurance: table.cmdInsurance_Click(); break;
        case Action::Surrender: table.cmdSurrender_Click(); break;
        case Action::BetUp: table.cmdBetUp_Click(); break;
        case Action::BetDown: table.cmdBetDown_Click(); break;
        case Action::Reset: table.cmdReset_Click(); break;
        }
        // Only the sentence for this one press is returned; an empty string means the press
        // changed nothing worth telling.
        return narrator.afterAction(action, table.engine()).toStdString();
    }
};

// told pairs each press with the exact sentence expected straight after it, in order.
struct TellCase {
    const char* name;
    std::initializer_list<const char*> cards; // hole, player, up, player, then draws
    std::vector<std::pair<Action, const char*>> told;
};

} // namespace

// Each action is told once, in the table's order: cards with their totals, the dealer's play,
// each result with its return, and the balance last.
TEST(Narrator, EachActionIsToldInOneSentence)
{
    // Card codes are rank then suit letter, with 1 the ace, 12 the queen and 13 the king. Worked
    // case one: 7+2 is 9, the hit Nine makes 18. On Stand the dealer's Six and King make 16, and
    // drawing the Queen makes 26. The 10 bet returns 20, so the balance goes 1000, 990, 1010. In
    // the insurance case the bet becomes 15 (10 plus half). The dealer's blackjack loses the 10
    // but insurance returns 10: 1000 − 15 + 10 = 995.
    const TellCase cases[] = {
        {"a hit, then a stand the dealer's draw loses to",
         {"6s", "7h", "13d", "2c", "9h", "12s"},
         {{Action::Play, "You have Seven of hearts and Two of clubs, 9. Dealer shows King of "
                         "diamonds. On offer: Surrender."},
          {Action::Hit, "Nine of hearts, 18."},
          {Action::Stand, "Dealer has Six of spades and King of diamonds, 16. Draws Queen of "
                          "spades, 26. Dealer busts. You win, 20 back. Balance 1010."}}},
        {"an ace up offers insurance; a bust ends the deal with the hole card turned",
         {"9c", "13h", "1s", "6h", "12d"},
         {{Action::Play, "You have King of hearts and Six of hearts, 16. Dealer shows Ace of "
                         "spades. On offer: Insurance and Surrender."},
          {Action::Hit, "Queen of diamonds, 26. Busted. Dealer had Nine of clubs and Ace of "
                        "spades. Balance 990."}}},
        {"an opening blackjack is paid at once",
         {"9c", "1h", "7s", "13c"},
         {{Action::Play, "You have Ace of hearts and King of clubs: blackjack! Dealer shows "
                         "Seven of spades. Dealer had Nine of clubs and Seven of spades. "
                         "Blackjack returns 25. Balance 1015."}}},
        {"insurance against a dealer blackjack pays the bet back",
         {"13c", "9h", "1s", "8h"},
         {{Action::Play, "You have Nine of hearts and Eight of hearts, 17. Dealer shows Ace of "
                         "spades. On offer: Insurance and Surrender."},
          {Action::Insurance, "Insurance taken, bet 15. Dealer has blackjack, King of clubs and "
                              "Ace of spades. Insurance returns 10. Balance 995."}}},
        {"insurance lost, then the peek is over and the hand plays on",
         {"9c", "9h", "1s", "8h"},
         {{Action::Play, "You have Nine of hearts and Eight of hearts, 17. Dealer shows Ace of "
                         "spades. On offer: Insurance and Surrender."},
          {Action::Insurance, "Insurance taken, bet 15. Dealer has no blackjack."},
          {Action::Stand, "Dealer has Nine of clubs and Ace of spades, 20. You lose. Balance 985."}}},
        {"the dealer's blackjack found at the first action",
         {"12c", "9h", "1s", "8h"},
         {{Action::Play, "You have Nine of hearts and Eight of hearts, 17. Dealer shows Ace of "
                         "spades. On offer: Insurance and Surrender."},
          {Action::Stand, "Dealer has blackjack, Queen of clubs and Ace of spades. You lose. "
                          "Balance 990."}}},
        {"double down draws one card",
         {"13s", "5h", "9d", "6c", "13h"},
         {{Action::Play, "You have Five of hearts and Six of clubs, 11. Dealer shows Nine of "
                         "diamonds. On offer: Surrender."},
          {Action::DoubleDown, "Doubled down, bet 20. King of hearts, 21. Dealer has King of "
                               "spades and Nine of diamonds, 19. You win, 40 back. Balance 1020."}}},
        {"surrender returns half",
         {"13s", "13h", "9d", "6c"},
         {{Action::Play, "You have King of hearts and Six of clubs, 16. Dealer shows Nine of "
                         "diamonds. On offer: Surrender."},
          {Action::Surrender, "Surrendered, 5 back. Dealer had King of spades and Nine of "
                              "diamonds. Balance 995."}}},
        {"a split plays each hand and settles each",
         {"13s", "8h", "9d", "8c", "3s", "13h", "2h", "13d"},
         {{Action::Play, "You have Eight of hearts and Eight of clubs, 16. Dealer shows Nine of "
                         "diamonds. On offer: Split and Surrender."},
          {Action::Split, "Split. Hand 1: Eight of clubs and Three of spades, 11."},
          {Action::Hit, "King of hearts, 21. Hand 1 stands on 21. Hand 2: Eight of hearts and "
                        "Two of hearts, 10."},
          {Action::Hit, "King of diamonds, 20."},
          {Action::Stand, "Dealer has King of spades and Nine of diamonds, 19. "
                          "Hand 2 wins, 20 back. Hand 1 wins, 20 back. Balance 1020."}}},
        {"a bonus hand is named with what it returns",
         {"13s", "6h", "9d", "7h", "8h"},
         {{Action::Play, "You have Six of hearts and Seven of hearts, 13. Dealer shows Nine of "
                         "diamonds. On offer: Surrender."},
          {Action::Hit, "Eight of hearts, 21. Dealer has King of spades and Nine of diamonds, "
                        "19. Bonus hand: suited 6-7-8, returns 20. Balance 1010."}}},
        {"the prize for a suited 7-7-7 against the dealer's seven",
         {"13s", "7h", "7d", "7h", "7h"},
         {{Action::Play, "You have Seven of hearts and Seven of hearts, 14. Dealer shows Seven of "
                         "diamonds. On offer: Split and Surrender."},
          {Action::Hit, "Seven of hearts, 21. Dealer has King of spades and Seven of diamonds, "
                        "17. Prize! suited 7-7-7 against the dealer's seven returns 1000. "
                        "Balance 1990."}}},
    };
    // A fresh table per case keeps balance, bet and shoe from one case out of the next.
    for (const TellCase& c : cases) {
        // Labels every failure inside the loop with the case name.
        SCOPED_TRACE(c.name);
        ToldTable t;
        t.begin();
        t.stack(c.cards);
        for (const auto& [action, sentence] : c.told)
            EXPECT_EQ(t.act(action), sentence);
    }
}

TEST(Narrator, BetAndBalanceAreToldOnlyWhenTheyChange)
{
    ToldTable t;
    t.begin();
    // One BetUp from the default 10 reaches 15, so each step is 5.
    EXPECT_EQ(t.act(Action::BetUp), "Bet 15.");
    EXPECT_EQ(t.act(Action::BetDown), "Bet 10.");
    // setBet moves the bet outside any button press, so the narrator observes again before the
    // next act. At 100 BetUp changes nothing and is told as an empty string.
    t.setBet(100);
    t.narrator.observe(t.table.engine());
    EXPECT_EQ(t.act(Action::BetUp), "") << "at the limit nothing changes";

    // A deal the balance cannot pay for deals nothing: the message box and the dialog speak.
    ToldTable poor;
    // A balance of 5 cannot cover the 10 bet, so Play deals nothing and tells nothing; instead the
    // host opens the reset dialog once.
    poor.begin(5);
    EXPECT_EQ(poor.act(Action::Play), "");
    EXPECT_EQ(poor.host.resetDialogs, 1);
    // The stubbed dialog sets the stored balance to 500 and accepts, so the following Reset is
    // told as a new balance.
    poor.host.onResetDialog = [&] {
        poor.store.balance = 500;
        return true;
    };
    EXPECT_EQ(poor.act(Action::Reset), "Balance 500.");
    // Resetting to the same 500 is no change, so nothing is told.
    EXPECT_EQ(poor.act(Action::Reset), "") << "the same balance again";
}

TEST(Narrator, AReshuffleIsToldWithTheDealItStarts)
{
    ToldTable t;
    t.begin();
    t.stack({"13s", "9h", "9d", "12c"});
    // rfind at position 0 tests that the sentence begins with "You have", i.e. carries no
    // reshuffle notice.
    EXPECT_EQ(t.act(Action::Play).rfind("You have", 0), 0u) << "a fresh shoe is not reshuffled";
    t.act(Action::Stand);
    // Empty the shoe below the reshuffle point, then deal.
    cShoe& shoe = t.table.getShoe();
    // Draws until the shoe reports it needs shuffling, so the next Play must reshuffle first.
    while (!shoe.needToShuffle())
        shoe.getNextCard();
    t.narrator.observe(t.table.engine());
    // The cards stacked after this are dealt from the newly laid shoe, so the deal after the
    // reshuffle is still known.
    t.stacked.newLaying();
    t.stack({"13s", "9h", "9d", "12c"});
    EXPECT_EQ(t.act(Action::Play),
              "Shoe reshuffled. You have Nine of hearts and Queen of clubs, 19. Dealer shows Nine "
              "of diamonds. On offer: Surrender.");
    // Dealer 10+9 is 19 against the player's 19: a push returns the 10 staked, leaving 1000.
    EXPECT_EQ(t.act(Action::Stand), "Dealer has King of spades and Nine of diamonds, 19. Push, "
                                    "10 back. Balance 1000.");
}

TEST(Narrator, TheWholeTableOnDemand)
{
    ToldTable t;
    t.begin();
    // Between deals only the bet and balance are described.
    EXPECT_EQ(t.narrator.wholeTable(t.table.engine()), "Between deals. Bet 10. Balance 1000.");
    t.stack({"13s", "8h", "9d", "8c", "8s", "13h", "5c", "5d"});
    t.act(Action::Play);
    // Mid-deal the sentence adds the dealer's up card, the hand and total, stake, balance and
    // every press on offer; two eights bring Split.
    EXPECT_EQ(t.narrator.wholeTable(t.table.engine()),
              "Dealer shows Nine of diamonds. You have Eight of hearts and Eight of clubs, 16. "
              "Bet 10. Balance 990. On offer: Hit, Stand, Double Down, Surrender and Split.");
    t.act(Action::Split); // the kept eight draws another eight
    t.act(Action::Split); // and a king
    t.act(Action::Hit);   // 18 + 5: busted; the first split-off eight comes into play with a five
    // Two hands are in play at 10 each, so the told bet is 20 and balance 980. The waiting split
    // hand's stake appears in neither yet.
    EXPECT_EQ(t.narrator.wholeTable(t.table.engine()),
              "Dealer shows Nine of diamonds. Hand 2: Eight of hearts and Five of diamonds, 13. "
              "Hand 1 busted. 1 split hand waiting. Bet 20. Balance 980. On offer: Hit, Stand "
              "and Double Down.");
}
