#include "cTableController.h"

#include "SettlementSound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

namespace R = TableRules;
using R::saturate; // a large bonus on a large balance must never turn it negative

std::string text(long number) { return std::to_string(number); }

Picture cardPicture(const cCard& card) { return {PictureRole::Card, card.getDeckValue()}; }

void setEnabled(bool enabled, std::initializer_list<ButtonControl*> buttons)
{
    for (ButtonControl* button : buttons)
        button->enabled = enabled;
}

} // namespace

namespace {

// The shoe and the sound gate must draw from one stream: a seeded source copied into each would
// give both the same numbers.
RandomSource sharedSource(RandomSource random)
{
    auto source = std::make_shared<RandomSource>(std::move(random));
    return [source](int16_t n) { return (*source)(n); };
}

} // namespace

cTableController::cTableController(RandomSource random, ITableHost& host, ISoundRequests& sound,
                                   ISettingsStore& store)
    : random(sharedSource(std::move(random))), host(host), sound(sound), store(store),
      shoe(this->random)
{
}

cHand* cTableController::makeHand()
{
    madeHands.push_back(std::make_unique<cHand>());
    return madeHands.back().get();
}

void cTableController::startUp()
{
    shoe.init();

    int16_t level = store.readSoundLevel();
    if (level < R::minSoundLevel || level > R::maxSoundLevel) // a hand-edited store
        level = R::defaultSoundLevel;
    soundLevel = level;
    sound.setPlayStatus(soundLevel > 0);
    sound.pumpTheJam("startup");

    credits = store.readBalance();
    if (credits == 0)
        credits = R::startingBalance;
    showCredits();

    showShoeMeter();
    hideTableCards();
    for (auto* row : {&ui.dealerCard, &ui.playerCard}) {
        (*row)[0].picture = {PictureRole::Back};
        (*row)[1].picture = {PictureRole::Back};
    }
    for (auto* row : {&ui.dealerCard, &ui.playerCard}) {
        (*row)[0].visible = true;
        (*row)[1].visible = true;
    }
    host.repaintNow();

    betSize = R::defaultBet;
    ui.lblBet.caption = text(betSize);
    ui.giveFocus(FocusTarget::cmdBetUp);
}

// ---------------------------------------------------------------------------------------------
// Deal start

void cTableController::cmdPlay_Click()
{
    for (auto& place : ui.splitPic)
        place.visible = false;
    for (int f = 0; f < TableControls::smallFrames; ++f) {
        ui.splitPicExtra[f].clear();
        splitTotals[f] = 0;
        ui.frmSmallHand[f].visible = false;
        ui.frmSmallHand[f].caption.clear();
    }
    ui.picBonus.visible = true;

    if (credits < betSize) {
        host.messageBox("You don't have enough credits!  Time to hit the ATM!\r\n\r\n"
                        "Please add some funds to your balance.");
        cmdReset_Click();
        return;
    }

    ui.lblCurrentBet.caption = text(betSize);
    credits = saturate(credits - betSize);
    showCredits();

    ui.picResults.visible = false;
    ui.picDealerResults.visible = false;
    ui.cmdPlay.visible = false;
    ui.cmdCashOut.enabled = false;
    ui.cmdReset.enabled = false;
    ui.lblSplitHeader.visible = false;
    ui.cmdInsurance.visible = false;

    totalBet = betSize;
    lastWin = 0;
    dealNewHand();
}

void cTableController::dealNewHand()
{
    liveHands = 1;
    lastWin = 0;

    ui.cmdBetUp.enabled = false;
    ui.cmdBetDown.enabled = false;
    ui.lblLastWin.caption = "--";

    hideTableCards();

    if (shoe.needToShuffle())
        shoe.shuffle();

    dealerHand.resetHand();
    playerHand.resetHand();
    playerHand.setBet(betSize);

    dealerHand.addCard(shoe.getNextCard());
    playerHand.addCard(shoe.getNextCard());
    dealerHand.addCard(shoe.getNextCard());
    playerHand.addCard(shoe.getNextCard());

    ui.dealerCard[0].picture = {PictureRole::Back};
    ui.dealerCard[1].picture = cardPicture(dealerHand.getCard(2));
    ui.dealerCard[0].visible = true;
    ui.dealerCard[1].visible = true;
    showCard(ui.playerCard, 0, playerHand.getCard(1));
    showCard(ui.playerCard, 1, playerHand.getCard(2));

    // The hands of the previous deal are no longer needed once the new deal has its own.
    splitHands.clear();
    currentHand = &playerHand;
    madeHands.clear();
    currentHand->setBet(betSize);

    ui.lblPlayerTotal1.caption = text(currentHand->handValue());
    ui.lblDealerTotal.caption = "-";

    if (isPair(*currentHand) && splitAllowed())
        ui.cmdSplit.visible = true;

    dealerPeekPending = dealerHand.getCard(2).isAce();
    if (dealerPeekPending)
        ui.cmdInsurance.visible = true;

    if (!currentHand->isBlackJack()) {
        setEnabled(true, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown, &ui.cmdSurrender});
        focusSuggestedAction();
        return;
    }

    // A player blackjack ends the deal at once: no insurance, no settlement.
    ui.cmdInsurance.visible = false;
    if (dealerHand.isBlackJack()) {
        ui.picDealerResults = {{PictureRole::Blackjack}, true};
        ui.picResults.picture = {PictureRole::Win};
        lastWin = saturate(R::returned(R::blackjackTieReturn, betSize));
    } else {
        ui.picResults.picture = {PictureRole::Blackjack};
        lastWin = saturate(R::returned(R::blackjackReturn, betSize));
    }
    ui.picResults.visible = true;
    ui.lblLastWin.caption = text(lastWin);
    addToBalance(lastWin);
    showCredits();
    ui.dealerCard[0].picture = cardPicture(dealerHand.getCard(1));
    ui.lblDealerTotal.caption = text(dealerHand.handValue());
    returnToBettingState();
    tellUnheldReturn();
}

void cTableController::hideTableCards()
{
    // Places added for a long hand go; the eight of each row stay with their pictures.
    ui.dealerCard.resize(TableControls::cardPlaces);
    ui.playerCard.resize(TableControls::cardPlaces);
    for (auto& place : ui.dealerCard)
        place.visible = false;
    for (auto& place : ui.playerCard)
        place.visible = false;
}

// ---------------------------------------------------------------------------------------------
// Hit, stand, double down

bool cTableController::pendingDealerBlackjack()
{
    if (dealerPeekPending && dealerHand.isBlackJack()) {
        showDealerBlackjack();
        return true;
    }
    return false;
}

void cTableController::cmdHit_Click()
{
    if (!pendingDealerBlackjack())
        hitSteps();
}

int16_t cTableController::hitSteps()
{
    const cCard card = shoe.getNextCard();
    currentHand->addCard(card);
    const int16_t n = currentHand->numberOfCardsInHand();
    showCard(ui.playerCard, n - 1, card);
    const int16_t total = currentHand->handValue();
    ui.lblPlayerTotal1.caption = text(total);
    ui.picDealerResults.visible = false;

    if (total > R::blackjackTotal) {
        --liveHands;
        setEnabled(false, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown});
        ui.picResults.picture = {PictureRole::Busted};
        withdrawOffers(); // before the dealer's drawing paints the table
        settleDeal();
    } else if (total == R::blackjackTotal) {
        setEnabled(false, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown});
        withdrawOffers();
        host.repaintNow();
        settleDeal();
    } else {
        ui.cmdSplit.visible = false;
    }

    // The first hit withdraws the early offers; once a later split hand has come into play, a
    // hit that ended a hand leaves the next hand's offers alone.
    if (!splitHandAdvanced)
        withdrawOffers();
    return total;
}

void cTableController::withdrawOffers()
{
    ui.cmdSplit.visible = false;
    ui.cmdInsurance.visible = false;
    ui.cmdSurrender.enabled = false;
}

void cTableController::cmdStand_Click()
{
    setEnabled(false, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown, &ui.cmdSurrender});
    ui.cmdInsurance.visible = false;
    ui.cmdSplit.visible = false;
    ui.picDealerResults.visible = false;
    ++liveHands;
    if (!pendingDealerBlackjack())
        settleDeal();
}

void cTableController::cmdDoubleDown_Click()
{
    if (pendingDealerBlackjack())
        return;
    credits = saturate(credits - betSize);
    totalBet = saturate(totalBet + currentHand->getTotalCreditsBetOnThisHand());
    ui.lblCurrentBet.caption = text(totalBet);
    currentHand->doubleDownBet();
    showCredits();
    setEnabled(false, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown, &ui.cmdSurrender});

    // The pending check above already answered; the hit itself draws exactly one card and ends
    // the hand when it makes 21 or busts, so the hand is ended once either way.
    if (hitSteps() < R::blackjackTotal) {
        host.repaintNow();
        settleDeal();
    }
}

// ---------------------------------------------------------------------------------------------
// Dealer blackjack, insurance, surrender

void cTableController::showDealerBlackjack()
{
    ui.picDealerResults = {{PictureRole::Blackjack}, true};
    ui.picResults = {{PictureRole::Lose}, true};
    ui.dealerCard[0] = {cardPicture(dealerHand.getCard(1)), true};
    ui.lblLastWin.caption = "0";
    dealerPeekPending = false;
    liveHands = 0;
    setEnabled(false, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown, &ui.cmdSurrender});
    ui.cmdInsurance.visible = false;
    ui.cmdSplit.visible = false;
    returnToBettingState();
}

void cTableController::cmdInsurance_Click()
{
    // Each sum is rounded as a whole, so with an odd bet the stake depends on the balance.
    credits = saturate(R::roundHalves(2L * credits - betSize * R::insuranceCost.halves));
    totalBet = saturate(R::roundHalves(betSize * R::insuranceCost.halves + 2L * totalBet));
    ui.lblCurrentBet.caption = text(totalBet);

    if (dealerHand.isBlackJack()) {
        showDealerBlackjack();
        const long back = R::returned(R::insuranceReturn, betSize);
        ui.lblLastWin.caption = text(back);
        addToBalance(back);
    } else {
        ui.picDealerResults = {{PictureRole::NoBlackjack}, true};
        ui.cmdInsurance.visible = false;
        focusSuggestedAction(); // the focused Insurance button has gone
    }
    showCredits();
    tellUnheldReturn();
}

void cTableController::cmdSurrender_Click()
{
    const auto refund = saturate(R::returned(R::surrenderReturn, betSize));
    addToBalance(refund);
    --liveHands;

    surrendered = true;
    settleDeal();
    surrendered = false;

    ui.lblLastWin.caption = text(refund);
    ui.picResults.picture = {PictureRole::Surrender};
    setEnabled(false, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown, &ui.cmdSurrender});
    ui.cmdInsurance.visible = false;
    ui.cmdSplit.visible = false;
    sound.pumpTheJam("surrender");
}

// ---------------------------------------------------------------------------------------------
// Splits

bool cTableController::isPair(const cHand& hand) const
{
    return hand.numberOfCardsInHand() == 2 && hand.getCard(1).getValue() == hand.getCard(2).getValue();
}

bool cTableController::splitAllowed() const
{
    // Every finished hand needs one of the split frames: offer a split only while the deal holds
    // fewer than the most hands in all (finished, waiting and in play).
    const int hands = splitIndex + static_cast<int>(splitHands.size()) + 1;
    return hands < R::maxHands;
}

void cTableController::cmdSplit_Click()
{
    if (pendingDealerBlackjack())
        return;
    ui.cmdInsurance.visible = false;
    ui.cmdSurrender.enabled = false;

    cHand* newHand = makeHand();
    newHand->resetHand();
    newHand->addCard(currentHand->splitHand());
    newHand->yourASplit();
    newHand->setBet(betSize);
    ++liveHands;
    currentHand->yourASplit();
    currentHand->setBet(betSize);
    splitHands.push_back(newHand);

    currentHand->addCard(shoe.getNextCard());
    showCard(ui.playerCard, 0, currentHand->getCard(1));
    showCard(ui.playerCard, 1, currentHand->getCard(2));
    ui.lblPlayerTotal1.caption = text(currentHand->handValue());

    ui.cmdSplit.visible = isPair(*currentHand) && splitAllowed();
    if (currentHand->handValue() == R::blackjackTotal)
        settleDeal();
    else
        focusSuggestedAction();
}

void cTableController::startNextSplitHand()
{
    showSplitHandSummary();
    const int16_t finishedCards = currentHand->numberOfCardsInHand();
    for (int slot = 0; slot < finishedCards && slot < static_cast<int>(ui.playerCard.size()); ++slot)
        ui.playerCard[slot].visible = false;
    ui.playerCard.resize(TableControls::cardPlaces);

    currentHand = splitHands.front();
    splitHands.pop_front();
    ++splitIndex;

    currentHand->setBet(betSize);
    ++liveHands;
    const int16_t stake = currentHand->getTotalCreditsBetOnThisHand();
    splitBets[splitIndex] = stake;
    totalBet = saturate(totalBet + stake);
    ui.lblCurrentBet.caption = text(totalBet);
    credits = saturate(credits - stake);
    showCredits();

    currentHand->addCard(shoe.getNextCard());
    showCard(ui.playerCard, 0, currentHand->getCard(1));
    showCard(ui.playerCard, 1, currentHand->getCard(2));
    ui.lblPlayerTotal1.caption = text(currentHand->handValue());

    setEnabled(true, {&ui.cmdHit, &ui.cmdStand, &ui.cmdDoubleDown});
    splitHandAdvanced = true;
    ui.cmdSplit.visible = isPair(*currentHand) && splitAllowed();
    focusSuggestedAction();
}

void cTableController::showSplitHandSummary()
{
    const int f = splitIndex;
    ui.picBonus.visible = false;
    splitBets[f] = currentHand->getTotalCreditsBetOnThisHand();
    ui.lblCurrentBet.caption = text(totalBet);
    ui.lblSplitHeader.visible = true;
    const int16_t total = currentHand->handValue();
    ui.splitTotal[f].caption = text(total);
    splitTotals[f] = total;
    ui.frmSmallHand[f].visible = true;
    if (total > R::blackjackTotal)
        ui.frmSmallHand[f].caption = "Busted!";
    for (int16_t k = 1; k <= currentHand->numberOfCardsInHand(); ++k) {
        const PicturePlace place{{PictureRole::SmallCard, currentHand->getCard(k).getDeckValue()},
                                 true};
        if (k <= TableControls::smallPlaces)
            ui.splitPic[TableControls::smallPlaces * f + k - 1] = place;
        else
            ui.splitPicExtra[f].push_back(place);
    }
}

// ---------------------------------------------------------------------------------------------
// Dealer

void cTableController::dealerPlays()
{
    ui.dealerCard[0] = {cardPicture(dealerHand.getCard(1)), true};
    size_t slot = 2;
    for (;;) {
        if (dealerHand.handValue() >= R::dealerStandsFrom &&
            !(R::dealerHitsSoft17 && dealerHand.isSoft17())) {
            ui.lblDealerTotal.caption = text(dealerHand.handValue());
            return;
        }
        const cCard card = shoe.getNextCard();
        dealerHand.addCard(card);
        showCard(ui.dealerCard, slot, card);
        if (dealSpeed > 0)
            host.sleepMs(2 * dealSpeed);
        host.repaintNow();
        ++slot;
    }
}

void cTableController::cmdSpeed_Click()
{
    dealSpeed = static_cast<int16_t>(dealSpeed - 100);
    if (dealSpeed < 0)
        dealSpeed = 200;
    switch (dealSpeed) {
    case 0: ui.cmdSpeed.caption = "Speed >>>"; break;
    case 100: ui.cmdSpeed.caption = "Speed >>   "; break;
    default: ui.cmdSpeed.caption = "Speed >    "; break;
    }
}

// ---------------------------------------------------------------------------------------------
// Settlement

void cTableController::settleDeal()
{
    if (currentHand->isFromSplit() && !splitHands.empty()) {
        startNextSplitHand();
        return;
    }
    if (liveHands > 0)
        dealerPlays();
    if (currentHand->handValue() == 0)
        return; // the deal was already settled

    if (!surrendered) {
        const R::BonusKind bonus = currentHand->bonusKind();
        if (bonus != R::BonusKind::None) {
            payBonus(bonus);
        } else {
            const int p = currentHand->handValue();
            const int d = dealerHand.handValue();
            const int stake = currentHand->getTotalCreditsBetOnThisHand();
            PictureRole result;
            int won = 0;
            if (p > R::blackjackTotal) {
                result = PictureRole::Busted;
            } else if (d > R::blackjackTotal || (p == R::blackjackTotal && d == R::blackjackTotal) ||
                       p > d) {
                result = PictureRole::Win;
                won = R::returned(R::winReturn, stake);
            } else if (p == d) {
                result = PictureRole::Push;
                won = R::returned(R::pushReturn, stake);
            } else {
                result = PictureRole::Lose;
            }
            lastWin = saturate(lastWin + won);
            ui.picResults.picture = {result};
        }
    }
    if (splitIndex > 0)
        settleSplitHands();

    ui.picResults.visible = true;
    ui.lblLastWin.caption = text(lastWin);
    addToBalance(lastWin);
    showCredits();
    applyBetButtonRule();
    if (!surrendered)
        chooseSettlementSound();
    totalBet = 0;
    lastWin = 0;
    ui.cmdPlay.visible = true;
    ui.giveFocus(FocusTarget::cmdPlay);
    ui.cmdCashOut.enabled = true;
    ui.cmdReset.enabled = true;
    showShoeMeter();
    resetAfterDeal();
    tellUnheldReturn();
}

void cTableController::settleSplitHands()
{
    const int d = dealerHand.handValue();
    for (int i = 0; i < splitIndex; ++i) {
        const int t = splitTotals[i];
        const int stake = splitBets[i];
        std::string& caption = ui.frmSmallHand[i].caption;
        if (t > R::blackjackTotal) {
            caption = "Busted";
        } else if (d > R::blackjackTotal || t == R::blackjackTotal || t > d) {
            const long won = R::returned(R::winReturn, stake);
            lastWin = saturate(lastWin + won);
            caption = "Win! " + text(won);
        } else if (t == d) {
            lastWin = saturate(lastWin + R::returned(R::pushReturn, stake));
            caption = "Push";
        } else {
            caption = "Lose";
        }
    }
}

void cTableController::chooseSettlementSound()
{
    const std::string_view category =
        settlementSound(lastWin, betSize, [this] { return random(4) < soundLevel; });
    if (!category.empty())
        sound.pumpTheJam(std::string(category));
}

void cTableController::resetAfterDeal()
{
    splitIndex = 0;
    currentHand = &emptyHand;
    currentHand->resetHand();
    currentHand->setBet(betSize);
    liveHands = 0;
    splitHandAdvanced = false;
    dealerPeekPending = false;
    ui.dealerCard[0] = {cardPicture(dealerHand.getCard(1)), true};
    for (int i = 0; i < R::maxHands; ++i) {
        splitTotals[i] = 0;
        splitBets[i] = 0;
    }
}

void cTableController::payBonus(R::BonusKind kind)
{
    const int stake = currentHand->getTotalCreditsBetOnThisHand();
    const R::SevensAgainstSeven& jackpot = R::sevensAgainstSeven;
    if (kind == jackpot.hand && dealerHand.getCard(2).rank() == jackpot.dealerUpCard) {
        ui.picResults.picture = {jackpot.picture};
        lastWin = saturate(lastWin + jackpot.prize(betSize));
        return;
    }
    const R::Bonus& row = R::bonus(kind);
    lastWin = saturate(R::roundHalves(2L * lastWin + static_cast<long>(stake) * row.pays.halves));
    ui.picResults.picture = {row.picture};
}

// ---------------------------------------------------------------------------------------------
// Betting state, bet size, balance

void cTableController::focusSuggestedAction()
{
    const int16_t total = currentHand->handValue();
    if (ui.cmdSplit.visible)
        ui.giveFocus(FocusTarget::cmdSplit);
    else if (total == 10 || total == 11)
        ui.giveFocus(FocusTarget::cmdDoubleDown);
    else if (total >= 17)
        ui.giveFocus(FocusTarget::cmdStand);
    else
        ui.giveFocus(FocusTarget::cmdHit);
}

void cTableController::applyBetButtonRule()
{
    ui.cmdBetUp.enabled = betSize != R::maxBet;
    ui.cmdBetDown.enabled = betSize != R::minBet;
}

void cTableController::returnToBettingState()
{
    ui.cmdPlay.visible = true;
    ui.giveFocus(FocusTarget::cmdPlay);
    ui.cmdCashOut.enabled = true;
    ui.cmdReset.enabled = true;
    applyBetButtonRule();
}

void cTableController::cmdBetUp_Click()
{
    if (betSize >= R::maxBet)
        return;
    betSize = static_cast<int16_t>(betSize + R::betStep);
    ui.lblBet.caption = text(betSize);
    if (betSize == R::maxBet)
        ui.cmdBetUp.enabled = false;
    ui.cmdBetDown.enabled = true;
}

void cTableController::cmdBetDown_Click()
{
    if (betSize <= R::minBet)
        return;
    betSize = static_cast<int16_t>(betSize - R::betStep);
    ui.lblBet.caption = text(betSize);
    if (betSize == R::minBet)
        ui.cmdBetDown.enabled = false;
    ui.cmdBetUp.enabled = true;
}

void cTableController::cmdReset_Click()
{
    if (host.showResetBalanceDialog()) {
        credits = store.readBalance();
        sound.pumpTheJam("reset creds");
    }
    showCredits();
}

bool cTableController::cmdCashOut_Click()
{
    sound.pumpTheJam("quitting");
    const bool balanceSaved = store.writeBalance(credits);
    const bool levelSaved = store.writeSoundLevel(soundLevel);
    if (!balanceSaved || !levelSaved) {
        host.messageBox("Your balance could not be saved, so the game stays open.\r\n\r\n"
                        "Check that your settings folder can be written to, then Cash Out again.");
        return false;
    }
    host.closeWindow();
    return true;
}

void cTableController::cboPlaySounds_Validate(int16_t position)
{
    soundLevel = position;
    store.writeSoundLevel(soundLevel);
    sound.setPlayStatus(soundLevel > 0);
}

// ---------------------------------------------------------------------------------------------
// Small helpers

void cTableController::showCard(std::vector<PicturePlace>& row, size_t slot, const cCard& card)
{
    // A ninth or later card gets a place of its own after the eight.
    if (slot >= row.size())
        row.resize(slot + 1, PicturePlace{{}, false});
    row[slot] = {cardPicture(card), true};
}

void cTableController::showCredits() { ui.lblCredits.caption = text(credits); }

void cTableController::addToBalance(long amount)
{
    const int16_t before = credits;
    credits = saturate(credits + amount);
    unheldReturn += amount - (credits - before);
}

void cTableController::tellUnheldReturn()
{
    // Said once the deal is over, so the player knows why the balance did not move with the win.
    if (unheldReturn <= 0)
        return;
    host.messageBox("Your balance is at the table's limit of " +
                    text(R::creditsMax) + " credits, so " +
                    text(unheldReturn) + " credits of this deal's return could not be added to it.");
    unheldReturn = 0;
}

void cTableController::showShoeMeter()
{
    const int16_t p = shoe.percentageRemainingInShoe();
    ui.pbShoe = p;
    ui.frmShoe.caption = "Remaining Shoe %: " + text(p);
}
