#pragma once

#include "ISettingsStore.h"
#include "ISoundRequests.h"
#include "ITableHost.h"
#include "TableControls.h"
#include "model/RandomSource.h"
#include "model/cHand.h"
#include "model/cShoe.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

// The table: its state, and every handler of a deal from the bet to the settlement. It changes
// only its TableControls and reaches the outside through the interfaces it is given, so a whole
// deal runs headless with a stacked shoe.
class cTableController {
public:
    // `random` deals the shoe and draws the settlement's sound gate.
    cTableController(RandomSource random, ITableHost& host, ISoundRequests& sound,
                     ISettingsStore& store);

    const TableControls& controls() const { return ui; }

    // The table's part of start-up: lays the shoe, restores the sound level and the balance, asks
    // for the start-up sound, sets the shoe meter and shows the card backs; the bet size is 10.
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

    // State, for the window and for tests.
    int16_t getCredits() const { return credits; }
    int16_t getBetSize() const { return betSize; }
    int16_t getTotalBet() const { return totalBet; }
    int16_t getLastWin() const { return lastWin; }
    int16_t getSoundLevel() const { return soundLevel; }
    int16_t getDealSpeed() const { return dealSpeed; }
    int16_t getLiveHands() const { return liveHands; }
    int16_t getSplitIndex() const { return splitIndex; }
    bool isDealerPeekPending() const { return dealerPeekPending; }
    const cHand& getDealerHand() const { return dealerHand; }
    const cHand& getPlayerHand() const { return playerHand; }
    const cHand& getCurrentHand() const { return *currentHand; }
    int waitingSplitHands() const { return static_cast<int>(splitHands.size()); }
    const cShoe& getShoe() const { return shoe; }
    cShoe& getShoe() { return shoe; }
    // True between Play and the end of the deal.
    bool isDealInProgress() const { return !ui.cmdPlay.visible; }

private:
    void dealNewHand();
    void hideTableCards();
    void showDealerBlackjack();
    void startNextSplitHand();
    void showSplitHandSummary();
    void dealerPlays();
    void settleDeal();
    void settleSplitHands();
    void resetAfterDeal();
    void payBonus(TableRules::BonusKind kind);

    // Steps shared by several handlers.
    bool pendingDealerBlackjack();
    int16_t hitSteps(); // Hit after its pending check; answers the hand's total after the card
    void withdrawOffers(); // Split, Insurance and Surrender
    cHand* makeHand();
    void focusSuggestedAction();
    void applyBetButtonRule();
    void returnToBettingState();
    void chooseSettlementSound();
    void showCard(std::vector<PicturePlace>& row, size_t slot, const cCard& card);
    void showCredits();
    // Adds a return to the balance; what the 16-bit balance cannot hold is kept to be told.
    void addToBalance(long amount);
    void tellUnheldReturn();
    void showShoeMeter();
    bool isPair(const cHand& hand) const;
    bool splitAllowed() const;

    RandomSource random;
    ITableHost& host;
    ISoundRequests& sound;
    ISettingsStore& store;
    TableControls ui;

    // Table state.
    int16_t credits = 0;
    int16_t betSize = TableRules::defaultBet;
    int16_t totalBet = 0;
    int16_t lastWin = 0;
    int16_t soundLevel = 1;
    int16_t dealSpeed = 0;
    cHand dealerHand;
    cHand playerHand;
    cHand* currentHand = &playerHand;
    std::deque<cHand*> splitHands;
    // Owns every split hand made during a deal, so a finished hand stays valid until the next
    // deal opens.
    std::vector<std::unique_ptr<cHand>> madeHands;
    cHand emptyHand; // the fresh hand left by the end-of-deal reset
    int16_t liveHands = 0;
    int16_t splitIndex = 0;
    std::array<int16_t, TableRules::maxHands + 1> splitTotals{};
    std::array<int16_t, TableRules::maxHands + 1> splitBets{};
    bool splitHandAdvanced = false;
    bool dealerPeekPending = false;
    bool surrendered = false;
    long unheldReturn = 0; // credits of this deal's returns lost at the top of the range
    cShoe shoe;
};
