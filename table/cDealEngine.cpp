/*
 * Carries out each player action on the deal state. Every action method, though not startUp, first
 * clears the events, then refuses if its offer flag is off, and otherwise changes the hands, shoe
 * and balance and records typed events. Play deals two cards each and either opens the player's
 * turn or settles a blackjack at once. Hit, stand, double down and split all lead into settleDeal,
 * which either brings the next waiting split hand into play or lets the dealer draw and then
 * settles the hand in play and any finished split hands. Sums pass through saturate to fit
 * int16_t, and any credit lost at the top is kept in unheldReturn and reported once.
 */
#include "cDealEngine.h"

#include "SettlementSound.h"


namespace R = TableRules;
using R::saturate;

namespace {

// The one comparison of a finished hand of `total` with the dealer's final total: its outcome and
// what it returns on `stake`.
[[gnu::always_inline]] inline std::pair<HandOutcome, long> compareHand(int total, int dealerTotal,
                                                                     int stake)
{
    switch (R::showdown(total, dealerTotal)) {
    case R::Showdown::Busted: return {HandOutcome::Busted, 0};
    case R::Showdown::Win: return {HandOutcome::Win, R::returned(R::winReturn, stake)};
    case R::Showdown::Push: return {HandOutcome::Push, R::returned(R::pushReturn, stake)};
    case R::Showdown::Lose: break;
    }
    // Lose falls out of the switch so that every path returns; a lost hand gets nothing of its
    // stake back.
    return {HandOutcome::Lose, 0};
}

} // namespace

cDealEngine::cDealEngine(RandomSource random) : shoe(std::move(random))
{
    // Room for 32 events up front; more still grow the vector.
    recorded.reserve(32);
    // Puts Play and the bet buttons on offer before startUp has run.
    offerBetweenDeals();
}

void cDealEngine::startUp(int16_t storedBalance, int16_t storedSoundLevel)
{
    shoe.init();
    // Stored values are mapped through the rules, so a stored 0 from an empty store still gives a
    // usable level and balance.
    soundLevel = R::soundLevelFrom(storedSoundLevel);
    credits = R::startingBalanceFrom(storedBalance);
    betSize = R::defaultBet;
    // Recomputed because Bet Up and Bet Down depend on the bet just reset.
    offerBetweenDeals();
}

// Callers fill an event's details only while recording, so a tally that turned it off pays
// nothing for them.
DealEvent& cDealEngine::record(DealEventKind kind)
{
    // While not recording, every call hands back the same scratch event, which callers overwrite
    // and nothing reads.
    if (!recording)
        return unrecorded;
    // Snapshots phase, offers, credits, total bet and last win as they stand now, so where a call
    // to record sits decides what its event shows.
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
    // Example, if the top of the range is 32767: credits 32760 plus 20 leaves 32767, a gain of 7,
    // and the other 13 go to unheldReturn.
    credits = saturate(credits + amount);
    unheldReturn += amount - (credits - before);
}

void cDealEngine::reportUnheldReturn()
{
    // Only a positive shortfall is reported. It is cleared once reported, so each deal reports its
    // own.
    if (unheldReturn <= 0)
        return;
    // Saturated again because the sum is a long and may be larger than the field.
    record(DealEventKind::UnheldReturn).amount = saturate(unheldReturn);
    unheldReturn = 0;
}

void cDealEngine::offerBetweenDeals()
{
    // Every field not set below keeps Offers' default, so each in-deal offer from the last deal is
    // replaced.
    Offers between;
    between.play = true;
    // Bet Up shows only below maxBet and Bet Down only above minBet.
    between.betUp = betSize < R::maxBet;
    between.betDown = betSize > R::minBet;
    offered = between;
}

void cDealEngine::withdrawEarlyOffers()
{
    // Split, insurance and surrender are the early offers, which a first hit takes away.
    offered.split = offered.insurance = offered.surrender = false;
}

void cDealEngine::withdrawPlayerOffers()
{
    offered.hit = offered.stand = offered.doubleDown = false;
    withdrawEarlyOffers();
}

cHand* cDealEngine::makeHand()
{
    // The pool grows only when every hand in it is in use. unique_ptr keeps each hand at a fixed
    // address as the vector grows, so currentHand and the hand pointers held in events stay valid.
    if (handsMade == madeHands.size())
        madeHands.push_back(std::make_unique<cHand>());
    cHand* hand = madeHands[handsMade++].get();
    // A reused hand still holds the cards and bet of an earlier deal until it is reset.
    hand->resetHand();
    return hand;
}

bool cDealEngine::isPair(const cHand& hand) const
{
    // Cards are numbered from 1. A pair is exactly two cards of equal rank; the comparison uses
    // rank, not count.
    return hand.numberOfCardsInHand() == 2 && hand.getCard(1).rank() == hand.getCard(2).rank();
}

bool cDealEngine::splitAllowed() const
{
    // Every finished hand needs one of the split frames: offer a split only while the deal holds
    // fewer than the most hands in all (finished, waiting and in play).
    const int hands = splitIndex + waitingSplitHands() + 1;
    // Example: one finished hand, one waiting and the hand in play give 3, so a split is offered
    // only while maxHands exceeds 3.
    return hands < R::maxHands;
}

// ---------------------------------------------------------------------------------------------
// Deal start

ActionResult cDealEngine::play()
{
    // Cleared before the checks, so a refused Play leaves no events behind.
    recorded.clear();
    if (!offered.play)
        return ActionResult::NotOffered;
    if (credits < betSize)
        return ActionResult::TooFewCredits;

    // The bet leaves the balance before any card is dealt.
    credits = saturate(credits - betSize);
    offered.play = offered.betUp = offered.betDown = false;
    totalBet = betSize;
    lastWin = 0;
    liveHands = 1;
    result = {};
    dealPhase = Phase::PlayerTurn;

    // The reshuffle comes first, so cards drawn ahead come from the new shoe.
    if (shoe.needToShuffle()) {
        shoe.shuffle();
        if (recording)
            record(DealEventKind::ShoeReshuffled).amount = shoe.percentageRemainingInShoe();
    }
    if (drawAhead)
        dealtAhead = shoe.drawAhead(cardsForAnyLine);

    // Cards alternate dealer, player, dealer, player. The dealer's card 2 is the up card, used for
    // the peek and the jackpot; card 1 stays hidden until dealerPlays reveals it.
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

    offered.split = isPair(*currentHand) && splitAllowed();
    // Only an ace up leaves a blackjack to look for. pendingDealerBlackjack settles it at the next
    // hit, stand, double or split, and insurance settles it at once.
    dealerPeekPending = dealerHand.getCard(2).isAce();
    const bool blackjack = currentHand->isBlackJack();
    if (!blackjack) {
        offered.hit = offered.stand = offered.doubleDown = offered.surrender = true;
        offered.insurance = dealerPeekPending;
    } else {
        // A player blackjack ends the deal at once: no insurance, no settlement.
        offered.split = false;
        dealPhase = Phase::Settled;
        offerBetweenDeals();
    }
    if (recording) {
        DealEvent& opened = record(DealEventKind::DealOpened);
        opened.amount = betSize;
        opened.hand = &playerHand;
        opened.total = playerHand.handValue();
        opened.card = dealerHand.getCard(2);
        opened.opening = {dealerHand.getCard(1), playerHand.getCard(1), dealerHand.getCard(2),
                          playerHand.getCard(2)};
    }
    if (!blackjack)
        return ActionResult::Done;

    // Against a dealer blackjack the player's blackjack is paid at the tie return instead.
    if (dealerHand.isBlackJack()) {
        result.hand = HandOutcome::BlackjackTie;
        result.dealerBlackjack = true;
        lastWin = saturate(R::returned(R::blackjackTieReturn, betSize));
    } else {
        result.hand = HandOutcome::Blackjack;
        lastWin = saturate(R::returned(R::blackjackReturn, betSize));
    }
    // lastWin and totalBet are left as set here and show until the next Play.
    addToBalance(lastWin);
    if (recording) {
        DealEvent& paid = record(DealEventKind::BlackjackPaid);
        paid.outcome = result.hand;
        paid.amount = lastWin;
        paid.card = dealerHand.getCard(1);
        paid.total = dealerHand.handValue();
    }
    reportUnheldReturn();
    return ActionResult::Done;
}

// ---------------------------------------------------------------------------------------------
// Hit, stand, double down

bool cDealEngine::pendingDealerBlackjack()
{
    // The peek happens only when an ace is up. If it finds a blackjack, the action that asked for
    // it does nothing further.
    if (dealerPeekPending && dealerHand.isBlackJack()) {
        dealerBlackjackFound();
        return true;
    }
    return false;
}

void cDealEngine::dealerBlackjackFound()
{
    dealerPeekPending = false;
    // With no live hand the dealer draws nothing; the bet is simply not returned, since nothing is
    // added to the balance.
    liveHands = 0;
    result.hand = HandOutcome::DealerBlackjack;
    result.dealerBlackjack = true;
    dealPhase = Phase::Settled;
    offerBetweenDeals();
    if (recording) {
        DealEvent& found = record(DealEventKind::DealerBlackjack);
        found.outcome = HandOutcome::DealerBlackjack;
        found.card = dealerHand.getCard(1);
        found.total = dealerHand.handValue();
        found.amount = betSize; // the opening bet: nothing was doubled or split before the peek
    }
}

ActionResult cDealEngine::hit()
{
    recorded.clear();
    if (!offered.hit)
        return ActionResult::NotOffered;
    // The action still returns Done when the peek ended the deal.
    if (!pendingDealerBlackjack())
        hitSteps();
    return ActionResult::Done;
}

int16_t cDealEngine::hitSteps()
{
    const cCard card = shoe.getNextCard();
    currentHand->addCard(card);
    const int16_t total = currentHand->handValue();
    if (recording) {
        DealEvent& dealt = record(DealEventKind::PlayerCard);
        // Slot is the 0-based place of the new card in the hand.
        dealt.slot = static_cast<int16_t>(currentHand->numberOfCardsInHand() - 1);
        dealt.card = card;
        dealt.total = total;
    }

    if (total > R::blackjackTotal) {
        // A bust leaves one hand fewer to compare. settleDeal then either brings in the next split
        // hand or settles the deal.
        --liveHands;
        offered.hit = offered.stand = offered.doubleDown = false;
        withdrawEarlyOffers(); // before the dealer's drawing is shown
        record(DealEventKind::HandBusted).total = total;
        settleDeal(false);
    } else if (total == R::blackjackTotal) {
        offered.hit = offered.stand = offered.doubleDown = false;
        withdrawEarlyOffers();
        record(DealEventKind::HandReached21).total = total;
        settleDeal(false);
    } else {
        // Below 21 the hand goes on; with three cards it can no longer be split.
        offered.split = false;
    }

    // The first hit withdraws the early offers; once a later split hand has come into play, a
    // hit that ended a hand leaves the next hand's offers alone.
    if (!splitHandAdvanced) {
        withdrawEarlyOffers();
        record(DealEventKind::EarlyOffersGone);
    }
    // The total lets doubleDown tell whether the hand was already ended here.
    return total;
}

ActionResult cDealEngine::stand()
{
    recorded.clear();
    if (!offered.stand)
        return ActionResult::NotOffered;
    withdrawPlayerOffers();
    ++liveHands;
    // If the peek finds a blackjack, the deal is already settled and the stand settles nothing.
    if (!pendingDealerBlackjack())
        settleDeal(false);
    return ActionResult::Done;
}

ActionResult cDealEngine::doubleDown()
{
    recorded.clear();
    if (!offered.doubleDown)
        return ActionResult::NotOffered;
    // The extra stake is never taken when the peek ends the deal.
    if (pendingDealerBlackjack())
        return ActionResult::Done;
    credits = saturate(credits - betSize);
    // Read before doubleDownBet, so this is the hand's stake as it was before doubling.
    const int16_t added = currentHand->getTotalCreditsBetOnThisHand();
    totalBet = saturate(totalBet + added);
    currentHand->doubleDownBet();
    offered.hit = offered.stand = offered.doubleDown = offered.surrender = false;
    record(DealEventKind::DoubledDown).amount = added;

    // The pending check above already answered; the hit itself draws exactly one card and ends
    // the hand when it makes 21 or busts, so the hand is ended once either way.
    const int16_t total = hitSteps();
    // At 21 or over, hitSteps has already ended the hand, so only a lower total is ended here.
    if (total < R::blackjackTotal) {
        record(DealEventKind::DoubledHandStands).total = total;
        settleDeal(false);
    }
    return ActionResult::Done;
}

// ---------------------------------------------------------------------------------------------
// Insurance, surrender, splits

ActionResult cDealEngine::insurance()
{
    recorded.clear();
    if (!offered.insurance)
        return ActionResult::NotOffered;
    // Each sum is rounded as a whole, so with an odd bet the stake depends on the balance.
    const int16_t before = credits;
    // Sums are worked in half credits: twice the balance less betSize times insuranceCost.halves,
    // then roundHalves brings them back to credits.
    credits = saturate(R::roundHalves(2L * credits - betSize * R::insuranceCost.halves));
    totalBet = saturate(R::roundHalves(betSize * R::insuranceCost.halves + 2L * totalBet));
    // The stake is the balance's actual change, so it follows whatever rounding applied.
    const auto staked = static_cast<int16_t>(before - credits);
    if (dealerHand.isBlackJack()) {
        record(DealEventKind::InsuranceBought).amount = staked;
        // The main bet is lost to the blackjack; then insuranceReturn on the bet is paid back.
        dealerBlackjackFound();
        const int16_t back = saturate(R::returned(R::insuranceReturn, betSize));
        addToBalance(back);
        record(DealEventKind::InsuranceWon).amount = back;
    } else {
        // Only insurance is withdrawn: its stake is lost and the hand plays on.
        offered.insurance = false;
        record(DealEventKind::InsuranceBought).amount = staked;
        DealEvent& lost = record(DealEventKind::InsuranceLost);
        lost.amount = staked;
        lost.total = currentHand->handValue();
    }
    reportUnheldReturn();
    return ActionResult::Done;
}

ActionResult cDealEngine::surrender()
{
    recorded.clear();
    if (!offered.surrender)
        return ActionResult::NotOffered;
    const int16_t refund = saturate(R::returned(R::surrenderReturn, betSize));
    addToBalance(refund);
    // After Play's count of 1 this leaves no live hand, so settleDeal lets the dealer draw
    // nothing, and with true it skips settleHand and the settlement sound.
    --liveHands;
    settleDeal(true);
    // Set after settleDeal, which did not settle the hand. The surrender sound replaces the
    // skipped settlement sound.
    result.hand = HandOutcome::Surrendered;
    withdrawPlayerOffers();
    DealEvent& surrendered = record(DealEventKind::Surrendered);
    surrendered.amount = refund;
    surrendered.outcome = HandOutcome::Surrendered;
    record(DealEventKind::SoundAsked).sound = SoundCategoryId::Surrender;
    return ActionResult::Done;
}

ActionResult cDealEngine::split()
{
    recorded.clear();
    if (!offered.split)
        return ActionResult::NotOffered;
    if (pendingDealerBlackjack())
        return ActionResult::Done;
    // After a split the deal has several hands, so insurance and surrender go.
    offered.insurance = false;
    offered.surrender = false;

    cHand* newHand = makeHand();
    // The card that splitHand returns starts the new hand, which waits in madeHands until
    // startNextSplitHand takes it; its stake is charged only then.
    newHand->addCard(currentHand->splitHand());
    newHand->yourASplit();
    newHand->setBet(betSize);
    ++liveHands;
    currentHand->yourASplit();
    currentHand->setBet(betSize);

    // Only the hand in play gets its second card now; the waiting hand gets its card when it comes
    // into play.
    const cCard card = shoe.getNextCard();
    currentHand->addCard(card);
    offered.split = isPair(*currentHand) && splitAllowed();
    if (recording) {
        DealEvent& made = record(DealEventKind::SplitMade);
        made.hand = currentHand;
        made.card = card;
        made.total = currentHand->handValue();
    }
    // A split hand that reaches 21 is ended at once.
    if (currentHand->handValue() == R::blackjackTotal)
        settleDeal(false);
    return ActionResult::Done;
}

void cDealEngine::startNextSplitHand()
{
    const int f = splitIndex;
    const int16_t finishedTotal = currentHand->handValue();
    // Frame f keeps the finished hand's stake, including a double, and its total for
    // settleSplitHands.
    splitBets[f] = currentHand->getTotalCreditsBetOnThisHand();
    splitTotals[f] = finishedTotal;
    if (recording) {
        DealEvent& done = record(DealEventKind::SplitHandDone);
        done.slot = static_cast<int16_t>(f);
        done.hand = currentHand;
        done.total = finishedTotal;
    }

    // Hands come into play in the order they were made.
    currentHand = madeHands[handsTaken++].get();
    ++splitIndex;

    currentHand->setBet(betSize);
    ++liveHands;
    const int16_t stake = currentHand->getTotalCreditsBetOnThisHand();
    // The new hand's entry is written now and written again with its final stake when it finishes.
    splitBets[splitIndex] = stake;
    totalBet = saturate(totalBet + stake);
    // The split stake is charged only when the hand starts.
    credits = saturate(credits - stake);
    const cCard card = shoe.getNextCard();
    currentHand->addCard(card);

    offered.hit = offered.stand = offered.doubleDown = true;
    // From here on, hitSteps no longer withdraws the early offers, so a resplit on this hand stays
    // on offer.
    splitHandAdvanced = true;
    offered.split = isPair(*currentHand) && splitAllowed();
    if (recording) {
        DealEvent& next = record(DealEventKind::NextSplitHand);
        next.hand = currentHand;
        next.card = card;
        next.amount = stake;
        next.total = currentHand->handValue();
    }
}

// ---------------------------------------------------------------------------------------------
// Dealer and settlement

void cDealEngine::dealerPlays()
{
    dealPhase = Phase::DealerTurn;
    if (recording) {
        DealEvent& reveal = record(DealEventKind::DealerReveals);
        reveal.card = dealerHand.getCard(1);
        reveal.total = dealerHand.handValue();
    }
    // The two opening cards take places 0 and 1, so the first card drawn goes in place 2.
    int16_t slot = 2;
    for (;;) {
        const int16_t total = dealerHand.handValue();
        // The rules decide from the total and whether it is a soft 17. The loop stops only when
        // they say stand.
        if (!R::dealerDraws(total, dealerHand.isSoft17())) {
            record(DealEventKind::DealerStands).total = total;
            return;
        }
        const cCard card = shoe.getNextCard();
        dealerHand.addCard(card);
        if (recording) {
            DealEvent& drawn = record(DealEventKind::DealerCard);
            drawn.slot = slot;
            drawn.card = card;
            drawn.total = dealerHand.handValue();
        }
        ++slot;
    }
}

void cDealEngine::settleDeal(bool surrendered)
{
    // A finished split hand with more waiting only brings the next one into play; nothing is
    // settled yet.
    if (currentHand->isFromSplit() && waitingSplitHands() > 0) {
        startNextSplitHand();
        return;
    }
    // If every hand busted or was surrendered, the dealer draws nothing.
    if (liveHands > 0)
        dealerPlays();
    if (!surrendered)
        settleHand();
    if (splitIndex > 0)
        settleSplitHands();

    // lastWin gathers the hand in play and every frame, and is credited once.
    addToBalance(lastWin);
    dealPhase = Phase::Settled;
    offerBetweenDeals();
    if (recording)
        record(DealEventKind::DealSettled).card = dealerHand.getCard(1);
    if (!surrendered) {
        if (const auto sound = chooseSettlementSound())
            record(DealEventKind::SoundAsked).sound = *sound;
    }
    // The DealSettled event above still holds these values.
    totalBet = 0;
    lastWin = 0;
    // After this call a settled deal has no split state left.
    endDeal();
    reportUnheldReturn();
}

void cDealEngine::settleHand()
{
    // The event reports only the difference, this hand's share.
    const int16_t before = lastWin;
    const R::BonusKind bonus = currentHand->bonusKind();
    // A bonus hand is paid from the bonus table in place of the comparison with the dealer.
    if (bonus != R::BonusKind::None) {
        payBonus(bonus);
    } else {
        const auto [outcome, won] = compareHand(currentHand->handValue(), dealerHand.handValue(),
                                                currentHand->getTotalCreditsBetOnThisHand());
        result.hand = outcome;
        lastWin = saturate(lastWin + won);
    }
    if (recording) {
        DealEvent& settled = record(DealEventKind::HandSettled);
        settled.outcome = result.hand;
        settled.bonus = result.bonus;
        settled.total = currentHand->handValue();
        settled.amount = static_cast<int16_t>(lastWin - before);
        settled.hand = currentHand;
    }
}

void cDealEngine::payBonus(R::BonusKind kind)
{
    result.bonus = kind;
    const int stake = currentHand->getTotalCreditsBetOnThisHand();
    const R::SevensAgainstSeven& jackpot = R::sevensAgainstSeven;
    if (kind == jackpot.hand && dealerHand.getCard(2).rank() == jackpot.dealerUpCard) {
        result.hand = HandOutcome::SevensAgainstSeven;
        // The jackpot needs the hand's bonus kind and the dealer's up card; it is paid on betSize,
        // not on the hand's stake.
        lastWin = saturate(lastWin + jackpot.prize(betSize));
        return;
    }
    result.hand = HandOutcome::Bonus;
    // In half credits: twice lastWin plus the stake times the bonus's pay in halves, rounded back
    // to credits.
    lastWin = saturate(R::roundHalves(2L * lastWin + static_cast<long>(stake) * R::bonus(kind).pays.halves));
}

void cDealEngine::settleSplitHands()
{
    result.frames = splitIndex;
    const int dealerTotal = dealerHand.handValue();
    for (int i = 0; i < splitIndex; ++i) {
        const auto [outcome, won] = compareHand(splitTotals[i], dealerTotal, splitBets[i]);
        lastWin = saturate(lastWin + won);
        // Every frame's money is counted, but only the first splitFrames outcomes fit in
        // result.frame.
        if (i < R::splitFrames)
            result.frame[i] = outcome;
        if (recording) {
            DealEvent& frame = record(DealEventKind::FrameSettled);
            frame.slot = static_cast<int16_t>(i);
            frame.outcome = outcome;
            frame.total = splitTotals[i];
            frame.amount = static_cast<int16_t>(won);
        }
    }
}

std::optional<SoundCategoryId> cDealEngine::chooseSettlementSound()
{
    // When settlementSound asks, the gate draws from the same source that deals the shoe.
    return settlementSound(lastWin, betSize,
                           [this] { return shoe.draw(R::soundGateRange) < soundLevel; });
}

void cDealEngine::endDeal()
{
    // handsMade is left alone, so finished hands stay valid until the next Play.
    splitIndex = 0;
    liveHands = 0;
    splitHandAdvanced = false;
    dealerPeekPending = false;
    splitTotals.fill(0);
    splitBets.fill(0);
    dealPhase = Phase::Settled;
}

// ---------------------------------------------------------------------------------------------
// Bet size and balance

ActionResult cDealEngine::raiseBet()
{
    recorded.clear();
    if (!offered.betUp)
        return ActionResult::NotOffered;
    // Offers are recomputed after the step, so Bet Up goes away when the bet reaches maxBet.
    betSize = static_cast<int16_t>(betSize + R::betStep);
    offerBetweenDeals();
    record(DealEventKind::BetChanged).amount = betSize;
    return ActionResult::Done;
}

ActionResult cDealEngine::lowerBet()
{
    recorded.clear();
    if (!offered.betDown)
        return ActionResult::NotOffered;
    betSize = static_cast<int16_t>(betSize - R::betStep);
    offerBetweenDeals();
    record(DealEventKind::BetChanged).amount = betSize;
    return ActionResult::Done;
}

ActionResult cDealEngine::setCredits(int16_t balance)
{
    recorded.clear();
    if (!offered.play)
        return ActionResult::NotOffered;
    // The balance is set as given, with no saturate and no recompute of the offers.
    credits = balance;
    record(DealEventKind::BalanceSet);
    return ActionResult::Done;
}
