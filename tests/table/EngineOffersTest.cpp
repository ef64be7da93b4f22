#include "StackedSource.h"
#include "table/cDealEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The deal engine alone, driven directly: every operation checks its own offer, and one that is
// not on offer is refused and leaves money, cards, shoe and offers exactly as they were.

namespace {

// Operations by letter: P play, H hit, S stand, D double down, L split, I insurance, R surrender,
// U bet up, W bet down, C set the balance.
const std::string allActions = "PHSDLIRUWC";

ActionResult act(cDealEngine& engine, char action)
{
    switch (action) {
    case 'P': return engine.play();
    case 'H': return engine.hit();
    case 'S': return engine.stand();
    case 'D': return engine.doubleDown();
    case 'L': return engine.split();
    case 'I': return engine.insurance();
    case 'R': return engine.surrender();
    case 'U': return engine.raiseBet();
    case 'W': return engine.lowerBet();
    case 'C': return engine.setCredits(500);
    }
    throw std::invalid_argument(std::string("no action ") + action);
}

// What the engine holds, as far as a refused operation could change it.
struct Snapshot {
    int16_t credits, betSize, totalBet, lastWin, liveHands, splitIndex;
    int waiting;
    std::string dealer, player, current;
    int16_t shoeLeft;
    DealPhase phase;
    Offers offers;
    HandOutcome outcome;
    bool peekPending;

    explicit Snapshot(const cDealEngine& e)
        : credits(e.getCredits()), betSize(e.getBetSize()), totalBet(e.getTotalBet()),
          lastWin(e.getLastWin()), liveHands(e.getLiveHands()), splitIndex(e.getSplitIndex()),
          waiting(e.waitingSplitHands()), dealer(e.getDealerHand().toString()),
          player(e.getPlayerHand().toString()), current(e.getCurrentHand().toString()),
          shoeLeft(e.getShoe().getCardsRemaining()), phase(e.phase()), offers(e.offers()),
          outcome(e.outcome().hand), peekPending(e.isDealerPeekPending())
    {
    }
    bool operator==(const Snapshot&) const = default;
};

std::string offered(const Offers& o)
{
    std::string s;
    for (char a : allActions) {
        const bool on = a == 'P' ? o.play
                        : a == 'H' ? o.hit
                        : a == 'S' ? o.stand
                        : a == 'D' ? o.doubleDown
                        : a == 'L' ? o.split
                        : a == 'I' ? o.insurance
                        : a == 'R' ? o.surrender
                        : a == 'U' ? o.betUp
                        : a == 'W' ? o.betDown
                                   : o.play; // the balance is set between deals
        if (on)
            s += a;
    }
    return s;
}

struct OfferCase {
    const char* name;
    std::vector<const char*> cards; // hole, player, up, player, then every later draw
    int16_t bet;                    // the bet, set before the first action
    std::string steps;              // actions taken to reach the state
    std::string onOffer;            // every action on offer there, in allActions order
};

const OfferCase offerCases[] = {
    {"before the first deal", {}, 10, "", "PUWC"},
    {"at the largest bet", {}, 100, "", "PWC"},
    {"at the smallest bet", {}, 5, "", "PUC"},
    {"just after the deal", {"9h", "13s", "6d", "5c", "3h"}, 10, "P", "HSDR"},
    {"a pair against an ace, the peek pending", {"9h", "8s", "1d", "8c", "3h", "2s"}, 10, "P",
     "HSDLIR"},
    {"after a hit", {"9h", "13s", "6d", "2c", "3h", "2s"}, 10, "PH", "HSD"},
    {"after a hit against an ace", {"9h", "13s", "1d", "2c", "3h", "2s"}, 10, "PH", "HSD"},
    {"after insurance bought and lost (the peek)", {"9h", "8s", "1d", "8c", "3h", "2s"}, 10, "PI",
     "HSDLR"},
    {"after a split", {"9h", "8s", "6d", "8c", "3h", "2s"}, 10, "PL", "HSD"},
    {"after a split that pairs again", {"9h", "8s", "6d", "8c", "8h", "2s"}, 10, "PL", "HSDL"},
    {"the next split hand in play", {"9h", "8s", "6d", "8c", "3h", "8d", "2s"}, 10, "PLS",
     "HSDL"},
    {"at five hands a pair is not split again",
     {"9h", "8s", "6d", "8c", "8h", "8d", "8s", "8c", "8h"}, 10, "PLLLL", "HSD"},
    {"after the deal is settled", {"9h", "13s", "6d", "5c", "3h"}, 10, "PS", "PUWC"},
    {"after an opening blackjack", {"9h", "1s", "6d", "13c"}, 10, "P", "PUWC"},
    {"after the dealer's blackjack", {"13h", "9s", "1d", "8c", "3h"}, 10, "PH", "PUWC"},
    {"after a surrender", {"9h", "13s", "6d", "6c"}, 100, "PR", "PWC"},
    {"after a double down", {"9h", "5s", "6d", "6c", "9c", "13d"}, 10, "PD", "PUWC"},
};

struct StackedEngine {
    explicit StackedEngine(const OfferCase& c) : engine(stacked.source())
    {
        for (const char* card : c.cards)
            stacked.stack(card);
        engine.startUp(1000, 1);
        while (engine.getBetSize() < c.bet && engine.raiseBet() == ActionResult::Done) {
        }
        while (engine.getBetSize() > c.bet && engine.lowerBet() == ActionResult::Done) {
        }
        for (char step : c.steps) {
            EXPECT_EQ(act(engine, step), ActionResult::Done) << "step " << step;
        }
    }
    StackedSource stacked;
    cDealEngine engine;
};

} // namespace

// Every action in every state: the offers are as listed; an action on offer is done, and one that
// is not is refused without changing anything or recording an event.
TEST(EngineOffers, EveryActionInEveryStateIsDoneOnlyWhenOffered)
{
    for (const OfferCase& c : offerCases) {
        SCOPED_TRACE(c.name);
        {
            StackedEngine s(c);
            EXPECT_EQ(offered(s.engine.offers()), c.onOffer);
        }
        for (char action : allActions) {
            SCOPED_TRACE(std::string("action ") + action);
            StackedEngine s(c);
            const Snapshot before(s.engine);
            const ActionResult answer = act(s.engine, action);
            if (c.onOffer.find(action) != std::string::npos) {
                EXPECT_EQ(answer, ActionResult::Done);
                EXPECT_FALSE(Snapshot(s.engine) == before) << "an action done changed nothing";
            } else {
                EXPECT_EQ(answer, ActionResult::NotOffered);
                EXPECT_TRUE(Snapshot(s.engine) == before);
                EXPECT_TRUE(s.engine.events().empty());
            }
        }
    }
}

// Play is on offer with a balance below the bet, and is then refused as too few credits: no
// stake, no card, no event.
TEST(EngineOffers, PlayWithTooFewCreditsChangesNothing)
{
    StackedSource stacked({"9h", "13s", "6d", "5c"});
    cDealEngine engine(stacked.source());
    engine.startUp(5, 1);
    const Snapshot before(engine);
    EXPECT_EQ(engine.play(), ActionResult::TooFewCredits);
    EXPECT_TRUE(Snapshot(engine) == before);
    EXPECT_TRUE(engine.events().empty());
}

// The refusals the buttons used to hide: a surrender after a hit, a split of no pair, insurance
// without an ace and a bet change during a deal each leave the deal as it was, and the deal then
// goes on exactly as it would have.
TEST(EngineOffers, RefusedActionsLeaveTheDealToGoOnUnchanged)
{
    StackedSource stacked({"9h", "13s", "6d", "2c", "3h", "2s"});
    cDealEngine engine(stacked.source());
    engine.startUp(1000, 1);
    ASSERT_EQ(engine.play(), ActionResult::Done);
    EXPECT_EQ(engine.split(), ActionResult::NotOffered);
    EXPECT_EQ(engine.insurance(), ActionResult::NotOffered);
    EXPECT_EQ(engine.raiseBet(), ActionResult::NotOffered);
    EXPECT_EQ(engine.setCredits(5000), ActionResult::NotOffered);
    ASSERT_EQ(engine.hit(), ActionResult::Done);
    EXPECT_EQ(engine.surrender(), ActionResult::NotOffered);
    EXPECT_EQ(engine.getCredits(), 990);
    EXPECT_EQ(engine.getBetSize(), 10);
    EXPECT_EQ(engine.getCurrentHand().handValue(), 15);
    ASSERT_EQ(engine.stand(), ActionResult::Done); // dealer 15 draws the two: 17
    EXPECT_EQ(engine.outcome().hand, HandOutcome::Lose);
    EXPECT_EQ(engine.getCredits(), 990);
}
