#include "cDealEngine.h"

#include "SettlementSound.h"


namespace R = TableRules;
using R::saturate;

namespace {

// The settlement's minor comments are let through when a draw of 1..4 is below the sound level.
constexpr int16_t soundGateRange = 4;

} // namespace

cDealEngine::cDealEngine(RandomSource random) : shoe(std::move(random))
{
    recorded.reserve(32);
}

void cDealEngine::startUp(int16_t balance, int16_t level)
{
    shoe.init();
    soundLevel = level;
    credits = balance;
    betSize = R::defaultBet;
}

DealEvent& cDealEngine::record(DealEventKind kind)
{
    if (!recording)
        return unrecorded;
    DealEvent& e = recorded.emplace_back();
    e.kind = kind;
    e.phase = dealPhase;
    e.offers = offered;
    e.credits = credits;
    e.totalBet = totalBet;
    e.lastWin = lastWin;
    return e;
}

void cDealEngine::addToBalance(long amount)
{
    const int16_t before = credits;
    credits = saturate(credits + amount);
    unheldReturn += amount - (credits - before);
}

void cDealEngine::reportUnheldReturn()
{
    if (unheldReturn <= 0)
        return;
    record(DealEventKind::UnheldReturn).amount = saturate(unheldReturn);
    unheldReturn = 0;
}

void cDealEngine::withdrawEarlyOffers()
{
    offered.split = offered.insurance = offered.surrender = false;
}

cHand* cDealEngine::makeHand()
{
    if (handsMade == madeHands.size())
        madeHands.push_back(std::make_unique<cHand>());
    cHand* hand = madeHands[handsMade++].get();
    hand->resetHand();
    return hand;
}

bool cDealEngine::isPair(const cHand& hand) const
{
    return hand.numberOfCardsInHand() == 2 && hand.getCard(1).rank() == hand.getCard(2).rank();
}

bool cDealEngine::splitAllowed() const
{
    // Every finished hand needs one of the split frames: offer a split only while the deal holds
    // fewer than the most hands in all (finished, waiting and in play).
    const int hands = splitIndex + waitingSplitHands() + 1;
    return hands < R::maxHands;
}

// ---------------------------------------------------------------------------------------------
// Deal start

bool cDealEngine::play()
{
    recorded.clear();
    if (isDealInProgress())
        return true;
    if (credits < betSize)
        return false;

    credits = saturate(credits - betSize);
    offered.insurance = false;
    totalBet = betSize;
    lastWin = 0;
    liveHands = 1;
    result = {};
    dealPhase = Phase::PlayerTurn;

    if (shoe.needToShuffle())
        shoe.shuffle();

    dealerHand.resetHand();
    playerHand.resetHand();
    playerHand.setBet(betSize);
    dealerHand.addCard(shoe.getNextCard());
    playerHand.addCard(shoe.getNextCard());
    dealerHand.addCard(shoe.getNextCard());
    playerHand.addCard(shoe.getNextCard());

    // The hands of the previous deal are no longer needed once the new deal has its own.
    handsMade = 0;
    handsTaken = 0;
    currentHand = &playerHand;
    currentHand->setBet(betSize);

    if (isPair(*currentHand) && splitAllowed())
        offered.split = true;
    dealerPeekPending = dealerHand.getCard(2).isAce();
    if (dealerPeekPending)
        offered.insurance = true;

    if (!currentHand->isBlackJack()) {
        offered.hit = offered.stand = offered.doubleDown = offered.surrender = true;
        return true;
    }

    // A player blackjack ends the deal at once: no insurance, no settlement.
    offered.insurance = false;
    if (dealerHand.isBlackJack()) {
        result.hand = HandOutcome::BlackjackTie;
        result.dealerBlackjack = true;
        lastWin = saturate(R::returned(R::blackjackTieReturn, betSize));
    } else {
        result.hand = HandOutcome::Blackjack;
        lastWin = saturate(R::returned(R::blackjackReturn, betSize));
    }
    addToBalance(lastWin);
    dealPhase = Phase::Settled;
    reportUnheldReturn();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Hit, stand, double down

bool cDealEngine::pendingDealerBlackjack()
{
    if (dealerPeekPending && dealerHand.isBlackJack()) {
        dealerBlackjackFound();
        return true;
    }
    return false;
}

void cDealEngine::dealerBlackjackFound()
{
    dealerPeekPending = false;
    liveHands = 0;
    offered.hit = offered.stand = offered.doubleDown = offered.surrender = false;
    offered.insurance = false;
    offered.split = false;
    result.hand = HandOutcome::DealerBlackjack;
    result.dealerBlackjack = true;
    dealPhase = Phase::Settled;
    record(DealEventKind::DealerBlackjack);
}

void cDealEngine::hit()
{
    recorded.clear();
    if (dealPhase != Phase::PlayerTurn)
        return;
    if (!pendingDealerBlackjack())
        hitSteps();
}

int16_t cDealEngine::hitSteps()
{
    const cCard card = shoe.getNextCard();
    currentHand->addCard(card);
    const int16_t total = currentHand->handValue();
    DealEvent& dealt = record(DealEventKind::PlayerCard);
    dealt.slot = static_cast<int16_t>(currentHand->numberOfCardsInHand() - 1);
    dealt.card = card;
    dealt.total = total;

    if (total > R::blackjackTotal) {
        --liveHands;
        offered.hit = offered.stand = offered.doubleDown = false;
        withdrawEarlyOffers(); // before the dealer's drawing is shown
        record(DealEventKind::HandBusted);
        settleDeal(false);
    } else if (total == R::blackjackTotal) {
        offered.hit = offered.stand = offered.doubleDown = false;
        withdrawEarlyOffers();
        record(DealEventKind::HandReached21);
        settleDeal(false);
    } else {
        offered.split = false;
    }

    // The first hit withdraws the early offers; once a later split hand has come into play, a
    // hit that ended a hand leaves the next hand's offers alone.
    if (!splitHandAdvanced) {
        withdrawEarlyOffers();
        record(DealEventKind::EarlyOffersGone);
    }
    return total;
}

void cDealEngine::stand()
{
    recorded.clear();
    if (dealPhase != Phase::PlayerTurn)
        return;
    offered.hit = offered.stand = offered.doubleDown = offered.surrender = false;
    offered.insurance = offered.split = false;
    ++liveHands;
    if (!pendingDealerBlackjack())
        settleDeal(false);
}

void cDealEngine::doubleDown()
{
    recorded.clear();
    if (dealPhase != Phase::PlayerTurn || pendingDealerBlackjack())
        return;
    credits = saturate(credits - betSize);
    totalBet = saturate(totalBet + currentHand->getTotalCreditsBetOnThisHand());
    currentHand->doubleDownBet();
    offered.hit = offered.stand = offered.doubleDown = offered.surrender = false;
    record(DealEventKind::DoubledDown);

    // The pending check above already answered; the hit itself draws exactly one card and ends
    // the hand when it makes 21 or busts, so the hand is ended once either way.
    if (hitSteps() < R::blackjackTotal) {
        record(DealEventKind::DoubledHandStands);
        settleDeal(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Insurance, surrender, splits

void cDealEngine::insurance()
{
    recorded.clear();
    if (dealPhase != Phase::PlayerTurn)
        return;
    // Each sum is rounded as a whole, so with an odd bet the stake depends on the balance.
    credits = saturate(R::roundHalves(2L * credits - betSize * R::insuranceCost.halves));
    totalBet = saturate(R::roundHalves(betSize * R::insuranceCost.halves + 2L * totalBet));
    if (dealerHand.isBlackJack()) {
        dealerBlackjackFound();
        const int16_t back = saturate(R::returned(R::insuranceReturn, betSize));
        addToBalance(back);
        recorded.back().amount = back;
        recorded.back().credits = credits;
    } else {
        offered.insurance = false;
    }
    reportUnheldReturn();
}

void cDealEngine::surrender()
{
    recorded.clear();
    if (dealPhase != Phase::PlayerTurn)
        return;
    const int16_t refund = saturate(R::returned(R::surrenderReturn, betSize));
    addToBalance(refund);
    --liveHands;
    settleDeal(true);
    result.hand = HandOutcome::Surrendered;
    offered.hit = offered.stand = offered.doubleDown = offered.surrender = false;
    offered.insurance = offered.split = false;
    record(DealEventKind::Surrendered).amount = refund;
    record(DealEventKind::SoundAsked).sound = "surrender";
}

void cDealEngine::split()
{
    recorded.clear();
    if (dealPhase != Phase::PlayerTurn || pendingDealerBlackjack())
        return;
    offered.insurance = false;
    offered.surrender = false;

    cHand* newHand = makeHand();
    newHand->addCard(currentHand->splitHand());
    newHand->yourASplit();
    newHand->setBet(betSize);
    ++liveHands;
    currentHand->yourASplit();
    currentHand->setBet(betSize);

    currentHand->addCard(shoe.getNextCard());
    offered.split = isPair(*currentHand) && splitAllowed();
    DealEvent& made = record(DealEventKind::SplitMade);
    made.hand = currentHand;
    made.total = currentHand->handValue();
    if (made.total == R::blackjackTotal)
        settleDeal(false);
}

void cDealEngine::startNextSplitHand()
{
    const int f = splitIndex;
    const int16_t finishedTotal = currentHand->handValue();
    splitBets[f] = currentHand->getTotalCreditsBetOnThisHand();
    splitTotals[f] = finishedTotal;
    DealEvent& done = record(DealEventKind::SplitHandDone);
    done.slot = static_cast<int16_t>(f);
    done.hand = currentHand;
    done.total = finishedTotal;

    currentHand = madeHands[handsTaken++].get();
    ++splitIndex;

    currentHand->setBet(betSize);
    ++liveHands;
    const int16_t stake = currentHand->getTotalCreditsBetOnThisHand();
    splitBets[splitIndex] = stake;
    totalBet = saturate(totalBet + stake);
    credits = saturate(credits - stake);
    currentHand->addCard(shoe.getNextCard());

    offered.hit = offered.stand = offered.doubleDown = true;
    splitHandAdvanced = true;
    offered.split = isPair(*currentHand) && splitAllowed();
    DealEvent& next = record(DealEventKind::NextSplitHand);
    next.hand = currentHand;
    next.total = currentHand->handValue();
}

// ---------------------------------------------------------------------------------------------
// Dealer and settlement

void cDealEngine::dealerPlays()
{
    dealPhase = Phase::DealerTurn;
    record(DealEventKind::DealerReveals);
    int16_t slot = 2;
    for (;;) {
        const int16_t total = dealerHand.handValue();
        if (total >= R::dealerStandsFrom && !(R::dealerHitsSoft17 && dealerHand.isSoft17())) {
            record(DealEventKind::DealerStands).total = total;
            return;
        }
        const cCard card = shoe.getNextCard();
        dealerHand.addCard(card);
        DealEvent& drawn = record(DealEventKind::DealerCard);
        drawn.slot = slot++;
        drawn.card = card;
    }
}

void cDealEngine::settleDeal(bool surrendered)
{
    if (currentHand->isFromSplit() && waitingSplitHands() > 0) {
        startNextSplitHand();
        return;
    }
    if (liveHands > 0)
        dealerPlays();
    if (!surrendered)
        settleHand();
    if (splitIndex > 0)
        settleSplitHands();

    addToBalance(lastWin);
    dealPhase = Phase::Settled;
    record(DealEventKind::DealSettled);
    if (!surrendered) {
        const std::string_view sound = chooseSettlementSound();
        if (!sound.empty())
            record(DealEventKind::SoundAsked).sound = sound;
    }
    totalBet = 0;
    lastWin = 0;
    endDeal();
    reportUnheldReturn();
}

void cDealEngine::settleHand()
{
    const R::BonusKind bonus = currentHand->bonusKind();
    if (bonus != R::BonusKind::None) {
        payBonus(bonus);
    } else {
        const int p = currentHand->handValue();
        const int d = dealerHand.handValue();
        const int stake = currentHand->getTotalCreditsBetOnThisHand();
        HandOutcome outcome;
        long won = 0;
        if (p > R::blackjackTotal) {
            outcome = HandOutcome::Busted;
        } else if (d > R::blackjackTotal || (p == R::blackjackTotal && d == R::blackjackTotal) ||
                   p > d) {
            outcome = HandOutcome::Win;
            won = R::returned(R::winReturn, stake);
        } else if (p == d) {
            outcome = HandOutcome::Push;
            won = R::returned(R::pushReturn, stake);
        } else {
            outcome = HandOutcome::Lose;
        }
        lastWin = saturate(lastWin + won);
        result.hand = outcome;
    }
    DealEvent& settled = record(DealEventKind::HandSettled);
    settled.outcome = result.hand;
    settled.bonus = result.bonus;
}

void cDealEngine::payBonus(R::BonusKind kind)
{
    result.bonus = kind;
    const int stake = currentHand->getTotalCreditsBetOnThisHand();
    const R::SevensAgainstSeven& jackpot = R::sevensAgainstSeven;
    if (kind == jackpot.hand && dealerHand.getCard(2).rank() == jackpot.dealerUpCard) {
        result.hand = HandOutcome::SevensAgainstSeven;
        lastWin = saturate(lastWin + jackpot.prize(betSize));
        return;
    }
    result.hand = HandOutcome::Bonus;
    lastWin = saturate(R::roundHalves(2L * lastWin + static_cast<long>(stake) * R::bonus(kind).pays.halves));
}

void cDealEngine::settleSplitHands()
{
    const int d = dealerHand.handValue();
    result.frames = splitIndex;
    for (int i = 0; i < splitIndex; ++i) {
        const int t = splitTotals[i];
        const int stake = splitBets[i];
        HandOutcome outcome;
        long won = 0;
        if (t > R::blackjackTotal) {
            outcome = HandOutcome::Busted;
        } else if (d > R::blackjackTotal || t == R::blackjackTotal || t > d) {
            outcome = HandOutcome::Win;
            won = R::returned(R::winReturn, stake);
        } else if (t == d) {
            outcome = HandOutcome::Push;
            won = R::returned(R::pushReturn, stake);
        } else {
            outcome = HandOutcome::Lose;
        }
        lastWin = saturate(lastWin + won);
        if (i < R::splitFrames)
            result.frame[i] = outcome;
        DealEvent& frame = record(DealEventKind::FrameSettled);
        frame.slot = static_cast<int16_t>(i);
        frame.outcome = outcome;
        frame.amount = static_cast<int16_t>(won);
    }
}

std::string_view cDealEngine::chooseSettlementSound()
{
    return settlementSound(lastWin, betSize,
                           [this] { return shoe.draw(soundGateRange) < soundLevel; });
}

void cDealEngine::endDeal()
{
    splitIndex = 0;
    liveHands = 0;
    splitHandAdvanced = false;
    dealerPeekPending = false;
    splitTotals.fill(0);
    splitBets.fill(0);
    dealPhase = Phase::Settled;
}

// ---------------------------------------------------------------------------------------------
// Bet size

bool cDealEngine::raiseBet()
{
    if (betSize >= R::maxBet)
        return false;
    betSize = static_cast<int16_t>(betSize + R::betStep);
    return true;
}

bool cDealEngine::lowerBet()
{
    if (betSize <= R::minBet)
        return false;
    betSize = static_cast<int16_t>(betSize - R::betStep);
    return true;
}
