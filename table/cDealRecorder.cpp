#include "cDealRecorder.h"

#include <algorithm>
#include <chrono>

namespace {

int64_t systemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<cCard> cardsOf(const cHand& hand)
{
    std::vector<cCard> cards;
    cards.reserve(static_cast<size_t>(hand.numberOfCardsInHand()));
    for (int16_t i = 1; i <= hand.numberOfCardsInHand(); ++i)
        cards.push_back(hand.getCard(i));
    return cards;
}

HandRecord handOf(const cHand& hand)
{
    HandRecord h;
    h.cards = cardsOf(hand);
    h.stake = hand.getTotalCreditsBetOnThisHand();
    h.doubled = hand.wasBetDoubled();
    return h;
}

} // namespace

cDealRecorder::cDealRecorder(Clock clock) : clock(clock ? std::move(clock) : systemMilliseconds) {}

void cDealRecorder::dealStarted(const cDealEngine& deal)
{
    if (!sink)
        return;
    open = true;
    current = {};
    current.betSize = deal.getBetSize();
    beforeInsurance = -1;
    lastHandReturn = 0;
    observe(deal);
}

void cDealRecorder::beforeAction(PlayerAction action, const cDealEngine& deal)
{
    if (!open || deal.phase() != DealPhase::PlayerTurn)
        return;
    const cHand& hand = deal.getCurrentHand();
    const cHand& dealer = deal.getDealerHand();
    if (hand.numberOfCardsInHand() < 2 || dealer.numberOfCardsInHand() < 2)
        return;
    DecisionRecord d;
    d.action = action;
    d.handIndex = deal.getSplitIndex();
    d.hand = cardsOf(hand);
    d.fromSplit = hand.isFromSplit();
    d.up = dealer.getCard(2);
    d.offers = deal.offers();
    // Insurance stays on offer until the first action or until it is bought; either shows the
    // dealer's blackjack or its absence.
    d.blackjackUnknown = deal.isDealerPeekPending() && d.up.isAce() && d.offers.insurance;
    d.hands = static_cast<int16_t>(deal.getSplitIndex() + deal.waitingSplitHands() + 1);
    current.decisions.push_back(std::move(d));
    if (action == PlayerAction::Insurance)
        beforeInsurance = deal.getCredits();
}

void cDealRecorder::observe(const cDealEngine& deal)
{
    if (!open)
        return;
    for (const DealEvent& e : deal.events()) {
        switch (e.kind) {
        case DealEventKind::SplitHandDone:
            if (e.hand)
                current.hands.push_back(handOf(*e.hand));
            break;
        case DealEventKind::FrameSettled:
            if (e.slot >= 0 && static_cast<size_t>(e.slot) < current.hands.size()) {
                current.hands[e.slot].outcome = e.outcome;
                current.hands[e.slot].returned = e.amount;
            }
            break;
        case DealEventKind::HandSettled:
            // The hand in play is settled before the frames, so the deal's return so far is its own.
            lastHandReturn = e.lastWin;
            break;
        case DealEventKind::Surrendered:
            lastHandReturn = e.amount;
            break;
        case DealEventKind::DealerBlackjack:
            current.insuranceReturned = e.amount; // paid back by insurance, else nothing
            break;
        default:
            break;
        }
    }
    if (beforeInsurance >= 0) {
        // What left the balance: with an odd bet the table rounds the cost by the balance.
        current.insuranceStake =
            static_cast<int16_t>(beforeInsurance - (deal.getCredits() - current.insuranceReturned));
        beforeInsurance = -1;
    }
    if (deal.phase() == DealPhase::Settled)
        finish(deal);
}

void cDealRecorder::finish(const cDealEngine& deal)
{
    open = false;
    const cDealEngine::Outcome& outcome = deal.outcome();
    HandRecord last = handOf(deal.getCurrentHand());
    last.outcome = outcome.hand;
    last.bonus = outcome.bonus;
    switch (outcome.hand) {
    case HandOutcome::Blackjack:
    case HandOutcome::BlackjackTie:
        last.returned = deal.getLastWin(); // paid at once, with no settlement
        break;
    case HandOutcome::DealerBlackjack:
        last.returned = 0;
        break;
    default:
        last.returned = lastHandReturn;
        break;
    }
    current.hands.push_back(std::move(last));
    current.dealer = cardsOf(deal.getDealerHand());

    long returned = current.insuranceReturned;
    long staked = current.insuranceStake;
    for (const HandRecord& h : current.hands) {
        returned += h.returned;
        staked += h.stake;
    }
    current.returned = TableRules::saturate(returned);
    current.staked = TableRules::saturate(staked);
    current.balanceAfter = deal.getCredits();
    current.time = clock();
    sink->record(std::move(current));
    current = {};
}

void cDealRecorder::balanceReset(int16_t balance)
{
    if (!sink)
        return;
    DealRecord reset;
    reset.kind = DealRecord::Kind::BalanceReset;
    reset.balanceAfter = balance;
    reset.time = clock();
    sink->record(std::move(reset));
}
