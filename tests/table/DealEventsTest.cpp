/*
 * Plays stacked deals straight through the deal engine and checks the events each action emits:
 * their kinds in order, and the cards, totals, amounts, balances, phases and offers they carry.
 * The fixture stacks the cards and starts the engine with 1000 credits and sound level 5. It also
 * gives a list of kinds and a first-of-kind lookup. The event list holds only the last action's
 * events, because the kinds seen after each call never include those of earlier calls.
 */
#include "CardFixtures.h"
#include "StackedSource.h"
#include "table/cDealEngine.h"

#include <gtest/gtest.h>

#include <vector>

// The engine says every fact of a deal as an event, so that a listener never reads its state to
// learn what happened: the opening cards and offers, insurance won or lost, the dealer's cards,
// each return and the reshuffle.

namespace {

struct EventsTest : ::testing::Test {
    void start(std::initializer_list<const char*> cards)
    {
        for (const char* card : cards)
            stacked.stack(card);
        engine.startUp(1000, 5); // every gated sound passes
    }
    std::vector<DealEventKind> kinds() const
    {
        std::vector<DealEventKind> k;
        for (const DealEvent& e : engine.events())
            k.push_back(e.kind);
        return k;
    }
    const DealEvent& first(DealEventKind kind) const
    {
        for (const DealEvent& e : engine.events())
            if (e.kind == kind)
                return e;
        // Throwing, rather than handing back a reference to nothing, makes a missing event fail
        // the test at once.
        throw std::runtime_error("no such event");
    }

    StackedSource stacked;
    // The stacked member is declared before engine, so it is built first and its source already
    // exists when this initializer reads it.
    cDealEngine engine{stacked.source()};
};

using K = DealEventKind;

} // namespace

TEST_F(EventsTest, TheOpeningDealCarriesItsFourCardsStakeAndOffers)
{
    // With the ace up and 8-8 in hand, every action is offered, split and insurance included.
    start({"9h", "8s", "1d", "8c"});
    ASSERT_EQ(engine.play(), ActionResult::Done);
    ASSERT_EQ(kinds(), std::vector<K>{K::DealOpened});
    const DealEvent& e = engine.events()[0];
    const std::array<cCard, 4> dealt{makeCard("9h"), makeCard("8s"), makeCard("1d"), makeCard("8c")};
    // The opening holds the four cards in dealing order. The card is the up ace, the total is the
    // player's 8 + 8, and the credits are 1000 less the stake of 10.
    EXPECT_EQ(e.opening, dealt);
    EXPECT_EQ(e.card, makeCard("1d"));
    EXPECT_EQ(e.total, 16);
    EXPECT_EQ(e.amount, 10);
    EXPECT_EQ(e.credits, 990);
    EXPECT_EQ(e.phase, DealPhase::PlayerTurn);
    EXPECT_EQ(e.offers, (Offers{.hit = true, .stand = true, .doubleDown = true, .surrender = true,
                                .split = true, .insurance = true}));
}

TEST_F(EventsTest, InsuranceLostAndWonAreSaid)
{
    // The first deal is surrendered, and the second deal uses the four cards that follow.
    start({"9h", "8s", "1d", "8c", /* second deal */ "13h", "9s", "1c", "8d"});
    engine.play();
    ASSERT_EQ(engine.insurance(), ActionResult::Done);
    ASSERT_EQ(kinds(), (std::vector<K>{K::InsuranceBought, K::InsuranceLost}));
    // Insurance costs half the bet of 10, so the balance drops from 990 to 985 and 15 is at risk.
    EXPECT_EQ(first(K::InsuranceBought).amount, 5);
    EXPECT_EQ(first(K::InsuranceBought).credits, 985);
    EXPECT_EQ(first(K::InsuranceBought).totalBet, 15);
    EXPECT_EQ(first(K::InsuranceLost).amount, 5);
    EXPECT_EQ(first(K::InsuranceLost).total, 16);
    EXPECT_FALSE(first(K::InsuranceLost).offers.insurance);

    engine.surrender();
    engine.play(); // the king in the hole behind the ace
    ASSERT_EQ(engine.insurance(), ActionResult::Done);
    ASSERT_EQ(kinds(), (std::vector<K>{K::InsuranceBought, K::DealerBlackjack, K::InsuranceWon}));
    const DealEvent& found = first(K::DealerBlackjack);
    // The dealer's event carries the hole card and the dealer's 21. By then the deal is settled
    // and Play is offered again.
    EXPECT_EQ(found.card, makeCard("13h"));
    EXPECT_EQ(found.total, 21);
    EXPECT_EQ(found.amount, 10);
    EXPECT_EQ(found.phase, DealPhase::Settled);
    EXPECT_TRUE(found.offers.play);
    // The insurance stake of 5 comes back as 10.
    EXPECT_EQ(first(K::InsuranceWon).amount, 10);
    EXPECT_EQ(first(K::InsuranceWon).credits, engine.getCredits());
}

TEST_F(EventsTest, AnOpeningBlackjackIsPaidWithTheHoleCardShown)
{
    // The player's ace and king face a 6 up, with a 9 in the hole.
    start({"9h", "1s", "6d", "13c"});
    engine.play();
    ASSERT_EQ(kinds(), (std::vector<K>{K::DealOpened, K::BlackjackPaid}));
    const DealEvent& paid = first(K::BlackjackPaid);
    EXPECT_EQ(paid.outcome, HandOutcome::Blackjack);
    // A blackjack returns two and a half times the bet: 10 × 2.5 = 25, so the credits end at 1000
    // - 10 + 25 = 1015. The card and total are the shown hole card and the dealer's 9 + 6.
    EXPECT_EQ(paid.amount, 25);
    EXPECT_EQ(paid.card, makeCard("9h"));
    EXPECT_EQ(paid.total, 15);
    EXPECT_EQ(paid.credits, 1015);
}

TEST_F(EventsTest, ASettledDealSaysTheDealersCardsAndEveryReturn)
{
    // 8-8 split against a 6 up (hole 9): hands 8+3 stand at 11 and 8+13 stand at 18; the dealer
    // draws a 2 to 17: the first hand loses, the second wins.
    start({"9h", "8s", "6d", "8c", "3h", "13d", "2s"});
    engine.play();
    engine.split();
    ASSERT_EQ(kinds(), std::vector<K>{K::SplitMade});
    // The split event carries the card drawn to the first hand: the 3 that makes 8 + 3.
    EXPECT_EQ(first(K::SplitMade).card, makeCard("3h"));
    engine.stand();
    ASSERT_EQ(kinds(), (std::vector<K>{K::SplitHandDone, K::NextSplitHand}));
    EXPECT_EQ(first(K::NextSplitHand).card, makeCard("13d"));
    EXPECT_EQ(first(K::NextSplitHand).amount, 10);
    EXPECT_EQ(first(K::NextSplitHand).total, 18);
    engine.stand();
    ASSERT_EQ(kinds(), (std::vector<K>{K::DealerReveals, K::DealerCard, K::DealerStands,
                                       K::HandSettled, K::FrameSettled, K::DealSettled,
                                       K::SoundAsked}));
    EXPECT_EQ(first(K::DealerReveals).card, makeCard("9h"));
    EXPECT_EQ(first(K::DealerReveals).total, 15);
    EXPECT_EQ(first(K::DealerCard).card, makeCard("2s"));
    EXPECT_EQ(first(K::DealerCard).total, 17);
    // HandSettled is the hand in play (18, won, 20 back) and FrameSettled is the split-off hand
    // (11, lost). The balance ends where it began: 1000 - 20 + 20.
    EXPECT_EQ(first(K::HandSettled).outcome, HandOutcome::Win);
    EXPECT_EQ(first(K::HandSettled).amount, 20);
    EXPECT_EQ(first(K::FrameSettled).outcome, HandOutcome::Lose);
    EXPECT_EQ(first(K::FrameSettled).total, 11);
    EXPECT_EQ(first(K::FrameSettled).amount, 0);
    EXPECT_EQ(first(K::DealSettled).lastWin, 20);
    EXPECT_EQ(first(K::DealSettled).credits, 1000);
    EXPECT_EQ(first(K::DealSettled).card, makeCard("9h"));
    EXPECT_EQ(first(K::SoundAsked).sound, SoundCategoryId::SmallWin);
}

TEST_F(EventsTest, AReshuffleAndABetChangeAreSaid)
{
    // With nothing stacked, the test burns cards until the shoe asks for a shuffle, so the next
    // Play reshuffles first.
    start({});
    cShoe& shoe = engine.getShoe();
    while (!shoe.needToShuffle())
        shoe.getNextCard();
    ASSERT_EQ(engine.play(), ActionResult::Done);
    ASSERT_FALSE(engine.events().empty());
    EXPECT_EQ(engine.events()[0].kind, K::ShoeReshuffled);
    EXPECT_EQ(engine.events()[0].amount, 100);
    // The cards of this deal are not chosen here, so Stand is pressed until whatever deal came out
    // ends.
    while (engine.isDealInProgress())
        engine.stand();

    // Only the bet change's event is listed, with the bet stepping up from 10 to 15.
    ASSERT_EQ(engine.raiseBet(), ActionResult::Done);
    ASSERT_EQ(kinds(), std::vector<K>{K::BetChanged});
    EXPECT_EQ(engine.events()[0].amount, 15);
}
