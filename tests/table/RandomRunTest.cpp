#include "TableFakes.h"
#include "model/cSeededRandom.h"
#include "table/cTableController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Plays many seeded deals with random legal actions and checks every deal against a reference
// worked out from what the table shows: the cards in each place, the dealer's hand, and the
// actions taken. The balance must move by exactly the returns minus the stakes.

namespace {

cCard cardOf(const Picture& picture)
{
    cCard card;
    card.setValue(static_cast<int16_t>(picture.deckValue % 13 + 1));
    card.setSuit(static_cast<int16_t>(picture.deckValue / 13 + 1));
    card.setDeckValue(picture.deckValue);
    return card;
}

long half(double amount) { return std::lrint(amount); }

// The whole return of a compared hand, stake included.
int compared(int total, int dealer, int stake)
{
    if (total >= 22)
        return 0;
    if (dealer >= 22 || total == 21 || total > dealer)
        return 2 * stake;
    return total == dealer ? stake : 0;
}

int bonusReturn(const std::string& name, int stake, int bet, bool dealerSevenUp)
{
    if (name == "777suited" && dealerSevenUp)
        return bet < 25 ? 1000 : 5000;
    if (name == "678" || name == "777" || name == "5card21")
        return static_cast<int>(half(stake * 1.5));
    if (name == "678spades" || name == "777spades" || name == "6card21")
        return 3 * stake;
    return 2 * stake; // 678suited, 777suited, 7card21
}

bool hasTen(const std::vector<PicturePlace>& places)
{
    for (const PicturePlace& p : places)
        if (p.visible && (p.picture.role == PictureRole::Card ||
                          p.picture.role == PictureRole::SmallCard) &&
            p.picture.deckValue % 13 == 9)
            return true;
    return false;
}

struct RunTotals {
    long deals = 0, splits = 0, doubles = 0, insured = 0, surrendered = 0, bonuses = 0,
         dealerPeekEnds = 0, blackjacks = 0, resets = 0;
};

void playRandomDeals(uint64_t seed, long deals, RunTotals& totals)
{
    FakeHost host;
    FakeSound sound;
    FakeStore store;
    store.balance = 1000;
    host.onResetDialog = [&store] {
        store.balance = 1000;
        return true;
    };
    cTableController table(cSeededRandom(seed), host, sound, store);
    cSeededRandom choose(seed ^ 0xABCDEFull);
    table.startUp();
    const TableControls& ui = table.controls();

    for (long deal = 0; deal < deals; ++deal) {
        // Move the bet now and then, and top the balance up when it runs short or high.
        for (int presses = choose(3) - 1; presses > 0; --presses) {
            if (choose(2) == 1 && ui.cmdBetUp.enabled)
                table.cmdBetUp_Click();
            else if (ui.cmdBetDown.enabled)
                table.cmdBetDown_Click();
        }
        if (table.getCredits() < table.getBetSize() || table.getCredits() > 20000) {
            table.cmdReset_Click();
            ++totals.resets;
            ASSERT_EQ(table.getCredits(), 1000);
        }

        const int bet = table.getBetSize();
        const int before = table.getCredits();
        table.cmdPlay_Click();
        if (table.isDealInProgress())
            ASSERT_EQ(table.getCredits(), before - bet);

        int insuranceStake = 0;
        bool insured = false, surrendered = false, doubledInPlay = false;
        int doubles = 0, handsBroughtIn = 0;
        std::vector<bool> frameDoubled;
        bool actedAtAll = false;

        while (table.isDealInProgress()) {
            std::vector<char> options;
            if (ui.cmdHit.enabled)
                options.insert(options.end(), 3, 'H');
            if (ui.cmdStand.enabled)
                options.insert(options.end(), 3, 'S');
            if (ui.cmdDoubleDown.enabled)
                options.push_back('D');
            if (ui.cmdSurrender.enabled)
                options.push_back('U');
            if (ui.cmdSplit.visible)
                options.insert(options.end(), 3, 'P');
            if (ui.cmdInsurance.visible)
                options.insert(options.end(), 2, 'I');
            ASSERT_FALSE(options.empty()) << "a deal in progress always offers an action";
            const char action = options[choose(static_cast<int16_t>(options.size())) - 1];
            const int creditsBefore = table.getCredits();
            const int framesBefore = table.getSplitIndex();
            actedAtAll = true;
            switch (action) {
            case 'H': table.cmdHit_Click(); break;
            case 'S': table.cmdStand_Click(); break;
            case 'D':
                table.cmdDoubleDown_Click();
                ++doubles;
                doubledInPlay = true;
                break;
            case 'U':
                table.cmdSurrender_Click();
                surrendered = true;
                break;
            case 'P': table.cmdSplit_Click(); break;
            case 'I':
                insuranceStake = creditsBefore - static_cast<int>(half(creditsBefore - bet / 2.0));
                insured = true;
                table.cmdInsurance_Click();
                break;
            }
            if (table.isDealInProgress() && table.getSplitIndex() > framesBefore) {
                frameDoubled.push_back(doubledInPlay);
                doubledInPlay = false;
                ++handsBroughtIn;
            }
        }

        // Work out the deal's stakes and return from what is on the table.
        const cHand& dealer = table.getDealerHand();
        const int dealerTotal = dealer.handValue();
        const bool dealerSevenUp = dealer.getCard(2).getValue() == 7;
        cHand lastHand;
        lastHand.resetHand();
        for (const PicturePlace& place : ui.playerCard)
            if (place.visible)
                lastHand.addCard(cardOf(place.picture));

        int stakes = bet + insuranceStake;
        int expected = 0;
        std::string expectedLastWin;
        if (!actedAtAll) {
            ASSERT_TRUE(lastHand.isBlackJack());
            expected = dealer.isBlackJack() ? bet : static_cast<int>(half(bet * 2.5));
            expectedLastWin = std::to_string(expected);
            ++totals.blackjacks;
        } else if (surrendered) {
            expected = static_cast<int>(half(bet / 2.0));
            expectedLastWin = std::to_string(expected);
            ++totals.surrendered;
        } else if (dealer.getCard(2).isAce() && dealer.isBlackJack()) {
            // The peek ended the deal before the action took any further stake.
            expected = insured ? bet : 0;
            expectedLastWin = std::to_string(insured ? bet : 0);
            ++totals.dealerPeekEnds;
        } else {
            stakes += bet * (doubles + handsBroughtIn);
            for (size_t f = 0; f < frameDoubled.size(); ++f) {
                cHand frame;
                frame.resetHand();
                for (int k = 0; k < TableControls::smallPlaces; ++k) {
                    const PicturePlace& place = ui.splitPic[TableControls::smallPlaces * f + k];
                    if (place.visible)
                        frame.addCard(cardOf(place.picture));
                }
                for (const PicturePlace& place : ui.splitPicExtra[f])
                    frame.addCard(cardOf(place.picture));
                const int stake = bet * (frameDoubled[f] ? 2 : 1);
                const int r = compared(frame.handValue(), dealerTotal, stake);
                expected += r;
                const std::string caption = frame.handValue() >= 22 ? "Busted"
                                            : r == 2 * stake   ? "Win! " + std::to_string(r)
                                            : r == stake       ? "Push"
                                                               : "Lose";
                EXPECT_EQ(ui.frmSmallHand[f].caption, caption) << "deal " << deal;
            }
            const int stake = bet * (doubledInPlay ? 2 : 1);
            const bool split = handsBroughtIn > 0;
            const std::string bonus =
                (split || doubledInPlay) ? std::string() : lastHand.isBonusHand();
            if (!bonus.empty()) {
                expected += bonusReturn(bonus, stake, bet, dealerSevenUp);
                ++totals.bonuses;
            } else {
                expected += compared(lastHand.handValue(), dealerTotal, stake);
            }
            expectedLastWin = std::to_string(expected);
            if (insured)
                ++totals.insured;
        }
        if (insured && dealer.isBlackJack())
            ++totals.insured;
        totals.splits += handsBroughtIn;
        totals.doubles += doubles;
        ++totals.deals;

        ASSERT_EQ(table.getCredits() - before, expected - stakes)
            << "deal " << deal << " seed " << seed << ": balance moved by the wrong amount";
        ASSERT_EQ(ui.lblLastWin.caption, expectedLastWin) << "deal " << deal;
        ASSERT_EQ(ui.lblCredits.caption, std::to_string(table.getCredits()));
        ASSERT_FALSE(hasTen(ui.dealerCard) || hasTen(ui.playerCard) ||
                     hasTen(std::vector<PicturePlace>(ui.splitPic.begin(), ui.splitPic.end())))
            << "a ten was dealt in deal " << deal;
        for (int k = 1; k <= dealer.numberOfCardsInHand(); ++k)
            ASSERT_NE(dealer.getCard(k).getValue(), 10);

        // Back in the betting state.
        ASSERT_TRUE(ui.cmdPlay.visible);
        ASSERT_EQ(ui.focus, FocusTarget::cmdPlay);
        ASSERT_FALSE(ui.cmdHit.enabled || ui.cmdStand.enabled || ui.cmdDoubleDown.enabled ||
                     ui.cmdSurrender.enabled);
        ASSERT_FALSE(ui.cmdSplit.visible || ui.cmdInsurance.visible);
        ASSERT_TRUE(ui.cmdCashOut.enabled && ui.cmdReset.enabled);
        ASSERT_EQ(ui.cmdBetUp.enabled, bet != 100);
        ASSERT_EQ(ui.cmdBetDown.enabled, bet != 5);
        if (actedAtAll) // the opening blackjack leaves the counter for the next Play to set
            ASSERT_EQ(table.getLiveHands(), 0);
        ASSERT_EQ(table.getSplitIndex(), 0);
        ASSERT_EQ(table.waitingSplitHands(), 0);
    }
}

} // namespace

TEST(RandomRun, EveryDealMovesTheBalanceByExactlyItsReturnsLessItsStakes)
{
    RunTotals totals;
    playRandomDeals(20261212, 120000, totals);
    // The run must really have exercised every action, or it proves little.
    EXPECT_EQ(totals.deals, 120000);
    EXPECT_GT(totals.splits, 1000);
    EXPECT_GT(totals.doubles, 1000);
    EXPECT_GT(totals.insured, 100);
    EXPECT_GT(totals.surrendered, 1000);
    EXPECT_GT(totals.bonuses, 100);
    EXPECT_GT(totals.dealerPeekEnds, 100);
    EXPECT_GT(totals.blackjacks, 100);
}
