/*
 * Turns the table's button clicks and the deal engine's events into the state of the table's
 * controls in `ui`, which the host paints. Each player action first tells the recorder, then asks
 * `deal`, and only when the answer is Done calls present(). present() replays every event the deal
 * queued through showEvent, then sets the offers and phase from the deal as it now stands. The
 * host supplies message boxes, immediate repaints and the pause between dealer cards. startUp must
 * run before any click, since it hands the stored balance and sound level to the deal.
 */
#include "cTableController.h"

#include "model/TranslationMark.h"

namespace R = TableRules;

namespace {

// Every number reaches a caption as plain decimal text, so -5 becomes "-5".
std::string text(long number) { return std::to_string(number); }

// The picture carries the card's deck value, and the view chooses the image from it.
Picture cardPicture(const cCard& card) { return {PictureRole::Card, card.getDeckValue()}; }

// The result picture of a settled hand.
PictureRole resultPicture(HandOutcome outcome, R::BonusKind bonus)
{
    // A bonus takes its picture from the bonus rule of its kind, and sevens-against-seven takes
    // its own rule's picture. Any other outcome, BlackjackTie for one, gets PictureRole::None.
    switch (outcome) {
    case HandOutcome::Win: return PictureRole::Win;
    case HandOutcome::Lose: return PictureRole::Lose;
    case HandOutcome::Push: return PictureRole::Push;
    case HandOutcome::Busted: return PictureRole::Busted;
    case HandOutcome::Bonus: return R::bonus(bonus).picture;
    case HandOutcome::SevensAgainstSeven: return R::sevensAgainstSeven.picture;
    default: return PictureRole::None;
    }
}

} // namespace

// The random source moves into the deal. Host, sound and store are held by reference, so they must
// outlive the controller.
cTableController::cTableController(RandomSource random, ITableHost& host, ISoundRequests& sound,
                                   ISettingsStore& store)
    : host(host), sound(sound), store(store), deal(std::move(random))
{
}

void cTableController::startUp()
{
    const int16_t storedLevel = store.readSoundLevel();
    const int16_t storedBalance = store.readBalance();
    deal.startUp(storedBalance, storedLevel);
    // The play status follows the level the deal holds after startUp, not the stored value, so the
    // sound gate matches what the deal took.
    sound.setPlayStatus(deal.getSoundLevel() > 0);
    sound.pumpTheJam(SoundCategoryId::Startup);
    showCredits(deal.getCredits());

    showShoeMeter();
    hideTableCards();
    // Before the first deal both rows show two card backs. The pictures are set first, then the
    // places are shown, and repaintNow paints them at once.
    for (auto* row : {&ui.dealerCard, &ui.playerCard}) {
        (*row)[0].picture = {PictureRole::Back};
        (*row)[1].picture = {PictureRole::Back};
    }
    for (auto* row : {&ui.dealerCard, &ui.playerCard}) {
        (*row)[0].visible = true;
        (*row)[1].visible = true;
    }
    host.repaintNow();

    // Focus on Bet Up, so the first key press raises the bet.
    ui.lblBet.caption = text(deal.getBetSize());
    ui.giveFocus(FocusTarget::cmdBetUp);
}

// ---------------------------------------------------------------------------------------------
// Deal start

void cTableController::cmdPlay_Click()
{
    // NotOffered leaves the table as it is. TooFewCredits still clears the split leftovers, then
    // shows the message and the reset dialog, without recording or presenting a deal.
    const ActionResult answer = deal.play();
    if (answer == ActionResult::NotOffered)
        return;
    // Leftovers of the last split are cleared. The small pictures are hidden, the extra pictures
    // dropped, and the frames hidden with caption and wording emptied, so a retranslation cannot
    // bring back an old "Win! %1".
    for (auto& place : ui.splitPic)
        place.visible = false;
    for (int f = 0; f < TableControls::smallFrames; ++f) {
        ui.splitPicExtra[f].clear();
        ui.frmSmallHand[f].visible = false;
        ui.frmSmallHand[f].caption.clear();
        ui.frmSmallHand[f].wording = nullptr;
    }
    // showSplitHandSummary hides the bonus picture, so each deal shows it again.
    ui.picBonus.visible = true;

    if (answer == ActionResult::TooFewCredits) {
        host.messageBox(QT_TRANSLATE_NOOP("cTableController",
                                          "You don't have enough credits!  Time to hit the ATM!\r\n\r\n"
                                          "Please add some funds to your balance."));
        cmdReset_Click();
        return;
    }
    // The deal start is recorded before present(), which then has the recorder observe the deal.
    recorder.dealStarted(deal);
    present();
}

void cTableController::showOpening(const DealEvent& e)
{
    // The opening shows the dealer's up card from e.card with a back at place 0, and the player's
    // cards taken from opening[1] and opening[3]. The dealer total stays "-" until a reveal.
    ui.lblCurrentBet.caption = text(e.amount);
    ui.picResults.visible = false;
    ui.picDealerResults.visible = false;
    ui.lblSplitHeader.visible = false;
    ui.lblLastWin.caption = "--";

    hideTableCards();
    ui.dealerCard[0].picture = {PictureRole::Back};
    ui.dealerCard[1].picture = cardPicture(e.card);
    ui.dealerCard[0].visible = true;
    ui.dealerCard[1].visible = true;
    showCard(ui.playerCard, 0, e.opening[1]);
    showCard(ui.playerCard, 1, e.opening[3]);
    ui.lblPlayerTotal1.caption = text(e.total);
    ui.lblDealerTotal.caption = "-";
    showCredits(e.credits);
    // Focus is only suggested when the opening leaves the player to act. A deal settled at once
    // leaves focus to the settlement handlers.
    if (e.phase == DealPhase::PlayerTurn)
        focusSuggestedAction(e.total);
}

void cTableController::showBlackjackPaid(const DealEvent& e)
{
    // On a blackjack tie the dealer's blackjack picture and a Win result both show. Otherwise only
    // the player's Blackjack picture shows.
    if (e.outcome == HandOutcome::BlackjackTie) {
        ui.picDealerResults = {{PictureRole::Blackjack}, true};
        ui.picResults.picture = {PictureRole::Win};
    } else {
        ui.picResults.picture = {PictureRole::Blackjack};
    }
    ui.picResults.visible = true;
    ui.lblLastWin.caption = text(e.amount);
    // The dealer's hole card at place 0 is turned up and the dealer's total shown, because the
    // deal is already over.
    ui.dealerCard[0].picture = cardPicture(e.card);
    ui.lblDealerTotal.caption = text(e.total);
    showCredits(e.credits);
    ui.giveFocus(FocusTarget::cmdPlay);
}

void cTableController::hideTableCards()
{
    // Places added for a long hand go; the eight of each row stay with their pictures.
    ui.dealerCard.resize(TableControls::cardPlaces);
    // Resizing first drops places that were added for long hands. Later shows of the kept places
    // only switch their visibility.
    ui.playerCard.resize(TableControls::cardPlaces);
    for (auto& place : ui.dealerCard)
        place.visible = false;
    for (auto& place : ui.playerCard)
        place.visible = false;
}

// ---------------------------------------------------------------------------------------------
// Player actions

void cTableController::cmdHit_Click()
{
    // beforeAction is called even when the engine turns the action down.
    recorder.beforeAction(PlayerAction::Hit, deal);
    if (deal.hit() == ActionResult::Done)
        present();
}

void cTableController::cmdStand_Click()
{
    recorder.beforeAction(PlayerAction::Stand, deal);
    if (deal.stand() != ActionResult::Done)
        return;
    // Standing clears the dealer result picture, such as NoBlackjack after lost insurance, before
    // the dealer's play is shown.
    ui.picDealerResults.visible = false;
    present();
}

void cTableController::cmdDoubleDown_Click()
{
    recorder.beforeAction(PlayerAction::Double, deal);
    if (deal.doubleDown() == ActionResult::Done)
        present();
}

void cTableController::cmdSplit_Click()
{
    recorder.beforeAction(PlayerAction::Split, deal);
    if (deal.split() == ActionResult::Done)
        present();
}

void cTableController::cmdSurrender_Click()
{
    recorder.beforeAction(PlayerAction::Surrender, deal);
    if (deal.surrender() == ActionResult::Done)
        present();
}

void cTableController::cmdInsurance_Click()
{
    recorder.beforeAction(PlayerAction::Insurance, deal);
    if (deal.insurance() == ActionResult::Done)
        present();
}

// ---------------------------------------------------------------------------------------------
// The engine's events

void cTableController::present()
{
    // The recorder observes the deal before its events are replayed.
    recorder.observe(deal);
    for (const DealEvent& e : deal.events())
        showEvent(e);
    // After the replay, the deal's live offers and phase replace the snapshots the last event
    // left.
    showOffers(deal.offers());
    shownPhase = deal.phase();
}

void cTableController::showEvent(const DealEvent& e)
{
    // The offers and the phase as they stood at the event, so a repaint shows that moment.
    showOffers(e.offers);
    shownPhase = e.phase;
    switch (e.kind) {
    case DealEventKind::ShoeReshuffled:
        break; // the meter shows it at the end of the deal
    case DealEventKind::DealOpened:
        showOpening(e);
        break;
    case DealEventKind::BlackjackPaid:
        showBlackjackPaid(e);
        break;
    case DealEventKind::PlayerCard:
        // The event slot is the place index. showCard adds a place when a hand runs past the row.
        // The dealer result picture goes with the first hit.
        showCard(ui.playerCard, static_cast<size_t>(e.slot), e.card);
        ui.lblPlayerTotal1.caption = text(e.total);
        ui.picDealerResults.visible = false;
        break;
    case DealEventKind::HandBusted:
        ui.picResults.picture = {PictureRole::Busted};
        break;
    case DealEventKind::HandReached21:
        host.repaintNow();
        break;
    case DealEventKind::DoubledDown:
        ui.lblCurrentBet.caption = text(e.totalBet);
        showCredits(e.credits);
        break;
    case DealEventKind::DoubledHandStands:
        host.repaintNow();
        break;
    case DealEventKind::EarlyOffersGone:
        break;
    case DealEventKind::InsuranceBought:
        ui.lblCurrentBet.caption = text(e.totalBet);
        showCredits(e.credits);
        break;
    case DealEventKind::InsuranceLost:
        ui.picDealerResults = {{PictureRole::NoBlackjack}, true};
        focusSuggestedAction(e.total); // the focused Insurance has gone
        break;
    case DealEventKind::InsuranceWon:
        ui.lblLastWin.caption = text(e.amount);
        showCredits(e.credits);
        break;
    case DealEventKind::SplitMade:
        // The split hand's first two cards are shown. Focus stays put when that hand totals
        // R::blackjackTotal.
        showHand(*e.hand, e.total);
        if (e.total != R::blackjackTotal)
            focusSuggestedAction(e.total);
        break;
    case DealEventKind::SplitHandDone:
        showSplitHandSummary(e);
        break;
    case DealEventKind::NextSplitHand:
        showNextSplitHand(e);
        break;
    case DealEventKind::DealerReveals:
        // The hole card at place 0 is turned face up.
        ui.dealerCard[0] = {cardPicture(e.card), true};
        break;
    case DealEventKind::DealerCard:
        showCard(ui.dealerCard, static_cast<size_t>(e.slot), e.card);
        // Each dealer card waits 2 × dealSpeed given to sleepMs before the forced repaint. A
        // dealSpeed of 0 skips the wait.
        if (dealSpeed > 0)
            host.sleepMs(2 * dealSpeed);
        host.repaintNow();
        break;
    case DealEventKind::DealerStands:
        ui.lblDealerTotal.caption = text(e.total);
        break;
    case DealEventKind::DealerBlackjack:
        showDealerBlackjack(e);
        break;
    case DealEventKind::HandSettled:
        ui.picResults.picture = {resultPicture(e.outcome, e.bonus)};
        break;
    case DealEventKind::FrameSettled: {
        // The frame index is the event slot. Wording and argument are cleared, so fixed outcomes
        // keep a plain caption. A win keeps "Win! %1" with its amount for retranslation, and an
        // English caption, for example amount 20 gives "Win! 20". Any outcome other than Busted,
        // Win or Push reads Lose.
        CaptionControl& frame = ui.frmSmallHand[e.slot];
        frame.wording = nullptr;
        frame.argument.clear();
        switch (e.outcome) {
        case HandOutcome::Busted: frame.caption = QT_TRANSLATE_NOOP("TableControls", "Busted"); break;
        case HandOutcome::Win:
            frame.wording = QT_TRANSLATE_NOOP("TableControls", "Win! %1");
            frame.argument = text(e.amount);
            frame.caption = "Win! " + frame.argument;
            break;
        case HandOutcome::Push: frame.caption = QT_TRANSLATE_NOOP("TableControls", "Push"); break;
        default: frame.caption = QT_TRANSLATE_NOOP("TableControls", "Lose"); break;
        }
        break;
    }
    case DealEventKind::SoundAsked:
        sound.pumpTheJam(e.sound);
        break;
    case DealEventKind::DealSettled:
        showSettlement(e);
        break;
    case DealEventKind::UnheldReturn:
        // Said once the deal is over, so the player knows why the balance did not take the whole
        // return.
        host.messageBox(QT_TRANSLATE_NOOP("cTableController",
                                          "Your balance is at the table's limit of %1 credits, so "
                                          "%2 credits of this deal's return could not be added to it."),
                        {text(R::creditsMax), text(e.amount)});
        break;
    case DealEventKind::Surrendered:
        ui.lblLastWin.caption = text(e.amount);
        ui.picResults.picture = {PictureRole::Surrender};
        break;
    case DealEventKind::BetChanged:
        ui.lblBet.caption = text(e.amount);
        break;
    case DealEventKind::BalanceSet:
        showCredits(e.credits);
        break;
    }
}

void cTableController::showDealerBlackjack(const DealEvent& e)
{
    // A dealer blackjack shows the dealer's picture and Lose, turns up the hole card and shows a
    // last win of 0.
    ui.picDealerResults = {{PictureRole::Blackjack}, true};
    ui.picResults = {{PictureRole::Lose}, true};
    ui.dealerCard[0] = {cardPicture(e.card), true};
    ui.lblLastWin.caption = "0";
    ui.giveFocus(FocusTarget::cmdPlay);
}

void cTableController::showSplitHandSummary(const DealEvent& e)
{
    // The first smallPlaces cards of split hand f go into the flat splitPic at smallPlaces*f + k -
    // 1. With smallPlaces of 5, card 3 of hand 1 lands at index 7. Any further cards go into
    // splitPicExtra[f].
    const int f = e.slot;
    const cHand& hand = *e.hand;
    ui.picBonus.visible = false;
    ui.lblCurrentBet.caption = text(e.totalBet);
    ui.lblSplitHeader.visible = true;
    ui.splitTotal[f].caption = text(e.total);
    ui.frmSmallHand[f].visible = true;
    // A bust replaces the whole frame with a visible "Busted!" caption.
    if (e.total > R::blackjackTotal)
        ui.frmSmallHand[f] = {QT_TRANSLATE_NOOP("TableControls", "Busted!"), true};
    for (int16_t k = 1; k <= hand.numberOfCardsInHand(); ++k) {
        const PicturePlace place{{PictureRole::SmallCard, hand.getCard(k).getDeckValue()}, true};
        if (k <= TableControls::smallPlaces)
            ui.splitPic[TableControls::smallPlaces * f + k - 1] = place;
        else
            ui.splitPicExtra[f].push_back(place);
    }

    // The places the finished hand used are hidden and the row is trimmed back. The next split
    // hand then starts again at places 0 and 1.
    const int16_t finishedCards = hand.numberOfCardsInHand();
    for (int slot = 0; slot < finishedCards && slot < static_cast<int>(ui.playerCard.size()); ++slot)
        ui.playerCard[slot].visible = false;
    ui.playerCard.resize(TableControls::cardPlaces);
}

void cTableController::showNextSplitHand(const DealEvent& e)
{
    // The bet and credits are shown again, because the next hand of a split is staked again.
    ui.lblCurrentBet.caption = text(e.totalBet);
    showCredits(e.credits);
    showHand(*e.hand, e.total);
    focusSuggestedAction(e.total);
}

void cTableController::showSettlement(const DealEvent& e)
{
    // The shoe meter is updated only here, so a reshuffle shows once the deal is over.
    ui.picResults.visible = true;
    ui.lblLastWin.caption = text(e.lastWin);
    showCredits(e.credits);
    ui.giveFocus(FocusTarget::cmdPlay);
    showShoeMeter();
    // The hole card at place 0 is shown again at settlement.
    ui.dealerCard[0] = {cardPicture(e.card), true};
}

// ---------------------------------------------------------------------------------------------
// Offers, bet size, balance

void cTableController::showOffers(const Offers& offers)
{
    // Hit, Stand, Double and Surrender are greyed out when not offered, while Split and Insurance
    // are hidden.
    ui.cmdHit.enabled = offers.hit;
    ui.cmdStand.enabled = offers.stand;
    ui.cmdDoubleDown.enabled = offers.doubleDown;
    ui.cmdSurrender.enabled = offers.surrender;
    ui.cmdSplit.visible = offers.split;
    ui.cmdInsurance.visible = offers.insurance;
    // Between deals: Play, the balance and the bet as far as its limits allow.
    ui.cmdPlay.visible = offers.play;
    // Cash Out and Reset are only enabled when Play is offered, that is between deals.
    ui.cmdCashOut.enabled = offers.play;
    ui.cmdReset.enabled = offers.play;
    ui.cmdBetUp.enabled = offers.betUp;
    ui.cmdBetDown.enabled = offers.betDown;
}

void cTableController::focusSuggestedAction(int16_t total)
{
    // focusSuggestedAction reads Split's visibility, so showOffers must run first, as showEvent
    // does. The order of checks is Split, then Double on 10 or 11, then Stand at
    // R::dealerStandsFrom or more, and Hit otherwise.
    if (ui.cmdSplit.visible)
        ui.giveFocus(FocusTarget::cmdSplit);
    else if (total == 10 || total == 11)
        ui.giveFocus(FocusTarget::cmdDoubleDown);
    else if (total >= R::dealerStandsFrom)
        ui.giveFocus(FocusTarget::cmdStand);
    else
        ui.giveFocus(FocusTarget::cmdHit);
}

void cTableController::cmdBetUp_Click()
{
    if (deal.raiseBet() == ActionResult::Done)
        present();
}

void cTableController::cmdBetDown_Click()
{
    if (deal.lowerBet() == ActionResult::Done)
        present();
}

void cTableController::cmdSpeed_Click()
{
    // The rules cycle the speed, and the caption is picked by the pace the new speed falls in.
    dealSpeed = R::nextDealSpeed(dealSpeed);
    ui.cmdSpeed.caption = TableControls::speedCaptions[R::dealPace(dealSpeed)];
}

void cTableController::cmdReset_Click()
{
    // The stored balance is only read once the dialog is confirmed. The reset is recorded and
    // sounded only when the deal takes it, while the credits caption is refreshed either way.
    if (host.showResetBalanceDialog() &&
        deal.setCredits(store.readBalance()) == ActionResult::Done) {
        recorder.balanceReset(deal.getCredits());
        sound.pumpTheJam(SoundCategoryId::ResetCreds);
    }
    showCredits(deal.getCredits());
}

bool cTableController::cmdCashOut_Click()
{
    // Both writes are tried before the check. A false return keeps the window open after the
    // message.
    sound.pumpTheJam(SoundCategoryId::Quitting);
    const bool balanceSaved = store.writeBalance(deal.getCredits());
    const bool levelSaved = store.writeSoundLevel(deal.getSoundLevel());
    if (!balanceSaved || !levelSaved) {
        host.messageBox(QT_TRANSLATE_NOOP("cTableController",
                                          "Your balance could not be saved, so the game stays open.\r\n\r\n"
                                          "Check that your settings folder can be written to, then Cash "
                                          "Out again."));
        return false;
    }
    host.closeWindow();
    return true;
}

void cTableController::cboPlaySounds_Validate(int16_t position)
{
    deal.setSoundLevel(position);
    // The level is stored at once, and a failed write is not reported here.
    store.writeSoundLevel(position);
    sound.setPlayStatus(position > 0);
}

// ---------------------------------------------------------------------------------------------
// Small helpers

void cTableController::showCard(std::vector<PicturePlace>& row, size_t slot, const cCard& card)
{
    // A ninth or later card gets a place of its own after the eight.
    if (slot >= row.size())
        row.resize(slot + 1, PicturePlace{{}, false});
    // Setting a place also makes it visible.
    row[slot] = {cardPicture(card), true};
}

void cTableController::showHand(const cHand& hand, int16_t total)
{
    // showHand shows only the first two cards, at places 0 and 1.
    showCard(ui.playerCard, 0, hand.getCard(1));
    showCard(ui.playerCard, 1, hand.getCard(2));
    ui.lblPlayerTotal1.caption = text(total);
}

void cTableController::showCredits(int16_t credits) { ui.lblCredits.caption = text(credits); }

void cTableController::showShoeMeter()
{
    const int16_t p = deal.getShoe().percentageRemainingInShoe();
    // The progress bar takes the percentage. The frame keeps wording and argument for translation,
    // with an English caption as the fallback.
    ui.pbShoe = p;
    ui.frmShoe.wording = QT_TRANSLATE_NOOP("TableControls", "Remaining Shoe %: %1");
    ui.frmShoe.argument = text(p);
    ui.frmShoe.caption = "Remaining Shoe %: " + ui.frmShoe.argument;
}
