#pragma once

#include "ISettingsStore.h"
#include "ISoundRequests.h"
#include "ITableHost.h"
#include "TableControls.h"
#include "cDealEngine.h"
#include "cDealRecorder.h"
#include "model/RandomSource.h"

#include <cstdint>

// The table's presenter: every handler of a deal from the bet to the settlement, played by the
// deal engine and shown as TableControls, repaints, pauses and sound requests. It reaches the
// outside only through the interfaces it is given, so a whole deal runs headless with a stacked
// shoe.
class cTableController {
public:
    // `random` deals the shoe and draws the settlement's sound gate.
    cTableController(RandomSource random, ITableHost& host, ISoundRequests& sound,
                     ISettingsStore& store);

    const TableControls& controls() const { return ui; }

    // Where each finished deal and each balance reset is recorded; none by default.
    void setDealLog(IDealLog* log) { recorder.setLog(log); }
    // Each deal's cards drawn ahead, so that its record can deal it again (cDealEngine).
    void setDrawAhead(bool on) { deal.setDrawAhead(on); }

    // The table's part of start-up: lays the shoe, restores the sound level and the balance (the
    // engine starts an empty store afresh), asks for the start-up sound, sets the shoe meter and
    // shows the card backs; the bet size is the default.
    void startUp();

    // Buttons.
    void cmdPlay_Click();
    void cmdHit_Click();
    void cmdStand_Click();
    void cmdDoubleDown_Click();
    void cmdSurrender_Click();
    void cmdSplit_Click();
    void cmdInsurance_Click();
    void cmdSpeed_Click();
    void cmdBetUp_Click();
    void cmdBetDown_Click();
    void cmdReset_Click();
    // Plays the quitting sound and stores the balance and the level; closes the window only when
    // both were saved, and otherwise tells the player and stays open. Answers whether it closed.
    bool cmdCashOut_Click();
    // The sound list lost the focus with `position` selected (0 to 5).
    void cboPlaySounds_Validate(int16_t position);

    // The engine the table plays by: its offers, hands and events.
    const cDealEngine& engine() const { return deal; }

    // State, for the window and for tests.
    int16_t getCredits() const { return deal.getCredits(); }
    int16_t getBetSize() const { return deal.getBetSize(); }
    int16_t getTotalBet() const { return deal.getTotalBet(); }
    int16_t getLastWin() const { return deal.getLastWin(); }
    int16_t getSoundLevel() const { return deal.getSoundLevel(); }
    int16_t getLiveHands() const { return deal.getLiveHands(); }
    int16_t getSplitIndex() const { return deal.getSplitIndex(); }
    bool isDealerPeekPending() const { return deal.isDealerPeekPending(); }
    const cHand& getDealerHand() const { return deal.getDealerHand(); }
    const cHand& getPlayerHand() const { return deal.getPlayerHand(); }
    const cHand& getCurrentHand() const { return deal.getCurrentHand(); }
    int16_t getDealSpeed() const { return dealSpeed; }
    int waitingSplitHands() const { return deal.waitingSplitHands(); }
    const cShoe& getShoe() const { return deal.getShoe(); }
    cShoe& getShoe() { return deal.getShoe(); }
    // True between Play and the end of the deal as shown: while the dealer's cards are painted
    // one by one, the deal is still in progress.
    bool isDealInProgress() const
    {
        return shownPhase == DealPhase::PlayerTurn || shownPhase == DealPhase::DealerTurn;
    }

private:
    // Shows what the engine's last operation did, event by event.
    void present();
    void showEvent(const DealEvent& e);
    void showOpening(const DealEvent& e);
    void showBlackjackPaid(const DealEvent& e);
    void showDealerBlackjack(const DealEvent& e);
    void showSplitHandSummary(const DealEvent& e);
    void showNextSplitHand(const DealEvent& e);
    void showSettlement(const DealEvent& e);
    void showOffers(const Offers& offers);
    void hideTableCards();
    void focusSuggestedAction(int16_t total);
    void showCard(std::vector<PicturePlace>& row, size_t slot, const cCard& card);
    void showHand(const cHand& hand, int16_t total);
    void showCredits(int16_t credits);
    void showShoeMeter();

    ITableHost& host;
    ISoundRequests& sound;
    ISettingsStore& store;
    TableControls ui;
    cDealEngine deal;
    cDealRecorder recorder;
    DealPhase shownPhase = DealPhase::Betting; // the engine's phase as far as it is shown
    int16_t dealSpeed = TableRules::fastestDealSpeed; // the pause after each card the dealer draws
};
