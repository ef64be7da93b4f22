/*
 * Builds one DealRecord per deal from the engine and sends it to the sink. dealStarted opens a
 * record, and does so only when there is a sink. beforeAction snapshots the decision position
 * before the engine acts, and observe adds that snapshot and folds in the action's events. Once
 * the phase is Settled, finish adds the last hand, the dealer's cards and the totals. Balance
 * resets are sent as records of their own.
 */
#include "cDealRecorder.h"

#include "DecisionPosition.h"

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

// With no clock given, times are system milliseconds since the epoch.
cDealRecorder::cDealRecorder(Clock clock) : clock(clock ? std::move(clock) : systemMilliseconds) {}

void cDealRecorder::dealStarted(const cDealEngine& deal)
{
    if (!sink)
        return;
    open = true;
    current = {};
    current.betSize = deal.getBetSize();
    // Copied at the start of the deal; it is empty without drawing ahead.
    current.nextCards = deal.nextCards();
    pending.reset();
    lastHandReturn = 0;
}

void cDealRecorder::beforeAction(PlayerAction action, const cDealEngine& deal)
{
    // Reset first, so a snapshot from an earlier action can never be added for this one.
    pending.reset();
    if (!open)
        return;
    auto seen = DecisionPosition::of(deal);
    // A position that DecisionPosition::of declines records no decision.
    if (!seen)
        return;
    DecisionRecord d;
    d.action = action;
    d.handIndex = seen->handIndex;
    d.hand = std::move(seen->hand);
    d.fromSplit = seen->fromSplit;
    d.up = seen->up;
    d.offers = seen->offers;
    d.blackjackUnknown = seen->blackjackUnknown;
    d.hands = seen->hands;
    pending = std::move(d); // kept once the engine has carried the action out
}

void cDealRecorder::observe(const cDealEngine& deal)
{
    if (!open)
        return;
    // The decision is added after the engine acts and before that action's events are folded in.
    if (pending) {
        current.decisions.push_back(std::move(*pending));
        pending.reset();
    }
    for (const DealEvent& e : deal.events()) {
        switch (e.kind) {
        case DealEventKind::SplitHandDone:
            if (e.hand)
                current.hands.push_back(handOf(*e.hand));
            break;
        case DealEventKind::FrameSettled:
            // Slots index the hands pushed by SplitHandDone in frame order; a slot outside them is
            // ignored.
            if (e.slot >= 0 && static_cast<size_t>(e.slot) < current.hands.size()) {
                current.hands[e.slot].outcome = e.outcome;
                current.hands[e.slot].returned = e.amount;
            }
            break;
        case DealEventKind::HandSettled:
        case DealEventKind::BlackjackPaid:
        case DealEventKind::Surrendered:
            lastHandReturn = e.amount; // what the hand in play returned
            break;
        case DealEventKind::InsuranceBought:
            current.insuranceStake = e.amount;
            break;
        case DealEventKind::InsuranceWon:
            current.insuranceReturned = e.amount;
            break;
        default:
            break;
        }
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
    // A dealer blackjack returns nothing, whatever return was last seen.
    last.returned = outcome.hand == HandOutcome::DealerBlackjack ? 0 : lastHandReturn;
    current.hands.push_back(std::move(last));
    current.dealer = cardsOf(deal.getDealerHand());

    // Insurance counts in both sums; they are added as long and saturated once.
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
    // Emptied so that a later record starts clean.
    current = {};
}

void cDealRecorder::balanceReset(int16_t balance)
{
    if (!sink)
        return;
    // A reset record carries only its kind, the balance and the time.
    DealRecord reset;
    reset.kind = DealRecord::Kind::BalanceReset;
    reset.balanceAfter = balance;
    reset.time = clock();
    sink->record(std::move(reset));
}
