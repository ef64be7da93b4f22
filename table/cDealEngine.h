#pragma once

#include "DealEvent.h"
#include "model/RandomSource.h"
#include "model/TableRules.h"
#include "model/cHand.h"
#include "model/cShoe.h"

#include <array>
#include <cstdint>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

// The rules of the table as one state machine: the phase of the deal, the hands, the shoe and the
// money, with one operation per player action. Each operation records what happened as typed
// events (events()), and the deal's outcome is kept for whoever tallies it (outcome()). No
// captions, no pictures, no focus.
class cDealEngine {
public:
    using Phase = DealPhase;

    // How the last deal ended, for tallies.
    struct Outcome {
        HandOutcome hand = HandOutcome::None; // the last hand played (the only one unless split)
        TableRules::BonusKind bonus = TableRules::BonusKind::None;
        bool dealerBlackjack = false; // the dealer showed a blackjack
        int16_t frames = 0;           // earlier split hands, each in a frame
        std::array<HandOutcome, TableRules::splitFrames> frame{};
    };

    // `random` deals the shoe and draws the settlement's sound gate, from one stream.
    explicit cDealEngine(RandomSource random);

    // Enough cards for any line of play of one deal. Every card counts at least 1; a hand draws
    // only while its cards (aces as 1) count 20 or less, so a hand's cards count at most 30 (its
    // last card 10), the dealer's at most 26 (drawing at 16 or less). Five hands and the dealer:
    // at most 176, and the fewest cards that count that much are the shoe's 24 aces, 24 twos,
    // 24 threes and 8 fours: 80 cards.
    static constexpr int cardsForAnyLine = 80;

    // With `on`, each Play (after the reshuffle) draws ahead the cards of any line of play
    // (cardsForAnyLine, or every card left) from the shoe's source, and keeps them as
    // nextCards(); the cards dealt are those, whatever the player presses. For the live game,
    // whose source cannot be replayed: a seeded or stacked source deals as it always has.
    void setDrawAhead(bool on) { drawAhead = on; }
    // The shoe's next cards at the last deal's start, as drawn ahead; empty without drawing ahead.
    const std::vector<cCard>& nextCards() const { return dealtAhead; }

    // Lays the shoe and sets the balance and the sound level from what the store holds (an empty
    // store reads as 0), and the default bet.
    void startUp(int16_t storedBalance, int16_t storedSoundLevel);

    // Each operation clears the events and, when done, records its own. An operation that is not
    // on offer (offers()) is refused: it changes nothing and records nothing.
    ActionResult play(); // also TooFewCredits when the balance is below the bet
    ActionResult hit();
    ActionResult stand();
    ActionResult doubleDown();
    ActionResult split();
    ActionResult insurance();
    ActionResult surrender();
    ActionResult raiseBet(); // one step up; not on offer at the largest bet or during a deal
    ActionResult lowerBet();
    ActionResult setCredits(int16_t balance); // between deals only (Play on offer)
    void setSoundLevel(int16_t level) { soundLevel = level; }

    const std::vector<DealEvent>& events() const { return recorded; }
    // A tally that reads only the state and outcome() can turn the recording of events off.
    void setRecording(bool on) { recording = on; }
    const Outcome& outcome() const { return result; }

    Phase phase() const { return dealPhase; }
    bool isDealInProgress() const
    {
        return dealPhase == Phase::PlayerTurn || dealPhase == Phase::DealerTurn;
    }
    const Offers& offers() const { return offered; }

    int16_t getCredits() const { return credits; }
    int16_t getBetSize() const { return betSize; }
    int16_t getTotalBet() const { return totalBet; }
    int16_t getLastWin() const { return lastWin; }
    int16_t getSoundLevel() const { return soundLevel; }
    int16_t getLiveHands() const { return liveHands; }
    int16_t getSplitIndex() const { return splitIndex; }
    bool isDealerPeekPending() const { return dealerPeekPending; }
    const cHand& getDealerHand() const { return dealerHand; }
    const cHand& getPlayerHand() const { return playerHand; }
    const cHand& getCurrentHand() const { return *currentHand; }
    int waitingSplitHands() const { return static_cast<int>(handsMade - handsTaken); }
    const cShoe& getShoe() const { return shoe; }
    cShoe& getShoe() { return shoe; }

private:
    DealEvent& record(DealEventKind kind);
    void offerBetweenDeals();
    void addToBalance(long amount);
    void reportUnheldReturn();
    void withdrawEarlyOffers();
    void withdrawPlayerOffers();
    bool pendingDealerBlackjack();
    void dealerBlackjackFound();
    int16_t hitSteps();
    void settleDeal(bool surrendered);
    void startNextSplitHand();
    void dealerPlays();
    void settleHand();
    void payBonus(TableRules::BonusKind kind);
    void settleSplitHands();
    std::optional<SoundCategoryId> chooseSettlementSound();
    void endDeal();
    bool isPair(const cHand& hand) const;
    bool splitAllowed() const;
    cHand* makeHand();

    cShoe shoe; // its source also draws the sound gate
    bool drawAhead = false;
    std::vector<cCard> dealtAhead;
    Phase dealPhase = Phase::Betting;
    Offers offered;
    std::vector<DealEvent> recorded;
    bool recording = true;
    DealEvent unrecorded; // filled in and dropped while recording is off
    Outcome result;

    int16_t credits = 0;
    int16_t betSize = TableRules::defaultBet;
    int16_t totalBet = 0;
    int16_t lastWin = 0;
    int16_t soundLevel = TableRules::defaultSoundLevel;

    cHand dealerHand;
    cHand playerHand;
    cHand* currentHand = &playerHand;
    // Every split hand made during a deal, in the order made, which is the order they come into
    // play: those from handsTaken on are waiting. A finished hand stays valid until the next deal
    // opens; the hands are reused from deal to deal.
    std::vector<std::unique_ptr<cHand>> madeHands;
    size_t handsMade = 0;
    size_t handsTaken = 0;
    // Hands still to be settled against the dealer: counted up by a stand, a split and each split
    // hand coming into play, down by a bust and a surrender. The dealer plays while it is above 0.
    int16_t liveHands = 0;
    int16_t splitIndex = 0; // finished split hands, each shown in a frame
    std::array<int16_t, TableRules::maxHands + 1> splitTotals{};
    std::array<int16_t, TableRules::maxHands + 1> splitBets{};
    bool splitHandAdvanced = false; // a later split hand has come into play
    bool dealerPeekPending = false; // the dealer's ace is up and the hole card not yet looked at
    long unheldReturn = 0; // credits of this deal's returns lost at the top of the range
};
