#pragma once

#include "TableFakes.h"
#include "model/cSeededRandom.h"
#include "table/cTableController.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Plays seeded deals through the real table controller with random legal actions (every action,
// insurance, surrender and splits included) and checks each deal against a reference worked out
// from what the table shows: the cards in each place, the dealer's hand and the actions taken.
// The balance must move by exactly the returns minus the stakes, no ten may be dealt, and the
// table must be back in its betting state. Shared by the random-run test and the soak program.
//
// The returns, prizes and limits below are written out here a second time on purpose, not read
// from model/TableRules.h: a reference that read the rules table would agree with any mistake
// made in it.
class cRandomDealPlayer {
public:
    struct Totals {
        long deals = 0, splits = 0, doubles = 0, insured = 0, surrendered = 0, bonuses = 0,
             dealerPeekEnds = 0, blackjacks = 0, resets = 0;
    };

    explicit cRandomDealPlayer(uint64_t seed)
        : seed(seed), table(cSeededRandom(seed), host, sound, store), choose(seed ^ 0xABCDEFull)
    {
        store.balance = 1000;
        host.onResetDialog = [this] {
            store.balance = 1000;
            return true;
        };
        table.startUp();
    }

    // Plays one deal. Answers an empty text when it kept every rule, else what went wrong.
    std::string playDeal()
    {
        std::string fault = playAndCheck();
        ++totals.deals;
        // The fakes record every request; a long run must not grow with them.
        host.sleeps.clear();
        host.messages.clear();
        sound.requests.clear();
        store.writes.clear();
        if (!fault.empty())
            fault = "deal " + std::to_string(totals.deals - 1) + " of seed " +
                    std::to_string(seed) + ": " + fault;
        return fault;
    }

    const Totals& runTotals() const { return totals; }
    const cTableController& controller() const { return table; }
    void setDealLog(IDealLog* log) { table.setDealLog(log); }

    // Called at every decision, before the action is chosen (a benchmark asks for hints there).
    std::function<void(const cTableController&)> beforeEachAction;

private:
    static cCard cardOf(const Picture& picture)
    {
        return cardFromDeckValue(picture.deckValue);
    }

    static long half(double amount) { return std::lrint(amount); }

    // The whole return of a compared hand, stake included.
    static int compared(int total, int dealer, int stake)
    {
        if (total >= 22)
            return 0;
        if (dealer >= 22 || total == 21 || total > dealer)
            return 2 * stake;
        return total == dealer ? stake : 0;
    }

    static int bonusReturn(const std::string& name, int stake, int bet, bool dealerSevenUp)
    {
        if (name == "777suited" && dealerSevenUp)
            return bet < 25 ? 1000 : 5000;
        if (name == "678" || name == "777" || name == "5card21")
            return static_cast<int>(half(stake * 1.5));
        if (name == "678spades" || name == "777spades" || name == "6card21")
            return 3 * stake;
        return 2 * stake; // 678suited, 777suited, 7card21
    }

    template <typename Places>
    static bool hasTen(const Places& places)
    {
        for (const PicturePlace& p : places)
            if (p.visible &&
                (p.picture.role == PictureRole::Card || p.picture.role == PictureRole::SmallCard) &&
                p.picture.deckValue % 13 == 9)
                return true;
        return false;
    }

    std::string playAndCheck()
    {
        const TableControls& ui = table.controls();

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
            if (table.getCredits() != 1000)
                return "the reset left " + std::to_string(table.getCredits()) + ", not 1000";
        }

        const int bet = table.getBetSize();
        const int before = table.getCredits();
        table.cmdPlay_Click();
        if (table.isDealInProgress() && table.getCredits() != before - bet)
            return "Play did not take the stake";

        int insuranceStake = 0;
        bool insured = false, surrendered = false, doubledInPlay = false, actedAtAll = false;
        int doubles = 0, handsBroughtIn = 0;
        std::vector<bool> frameDoubled;

        for (int actions = 0; table.isDealInProgress(); ++actions) {
            if (actions > 200)
                return "the deal never ends";
            if (beforeEachAction)
                beforeEachAction(table);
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
            if (options.empty())
                return "a deal in progress offers no action";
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
        if (!actedAtAll) {
            if (!lastHand.isBlackJack())
                return "the deal ended before any action without a player blackjack";
            expected = dealer.isBlackJack() ? bet : static_cast<int>(half(bet * 2.5));
            ++totals.blackjacks;
        } else if (surrendered) {
            expected = static_cast<int>(half(bet / 2.0));
            ++totals.surrendered;
        } else if (dealer.getCard(2).isAce() && dealer.isBlackJack()) {
            // The peek ended the deal before the action took any further stake.
            expected = insured ? bet : 0;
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
                if (ui.frmSmallHand[f].caption != caption)
                    return "split hand " + std::to_string(f + 1) + " is captioned \"" +
                           ui.frmSmallHand[f].caption + "\", not \"" + caption + "\"";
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
            if (insured)
                ++totals.insured;
        }
        if (insured && dealer.isBlackJack())
            ++totals.insured;
        totals.splits += handsBroughtIn;
        totals.doubles += doubles;

        if (table.getCredits() - before != expected - stakes)
            return "the balance moved by " + std::to_string(table.getCredits() - before) +
                   ", not by " + std::to_string(expected - stakes);
        if (ui.lblLastWin.caption != std::to_string(expected))
            return "the last win shows \"" + ui.lblLastWin.caption + "\", not " +
                   std::to_string(expected);
        if (ui.lblCredits.caption != std::to_string(table.getCredits()))
            return "the balance label disagrees with the balance";
        if (hasTen(ui.dealerCard) || hasTen(ui.playerCard) || hasTen(ui.splitPic))
            return "a ten was dealt";
        for (int k = 1; k <= dealer.numberOfCardsInHand(); ++k)
            if (dealer.getCard(k).getValue() == 10)
                return "the dealer holds a ten";

        // Back in the betting state.
        if (!ui.cmdPlay.visible || ui.focus != FocusTarget::cmdPlay)
            return "Play is not shown and focused after the deal";
        if (ui.cmdHit.enabled || ui.cmdStand.enabled || ui.cmdDoubleDown.enabled ||
            ui.cmdSurrender.enabled || ui.cmdSplit.visible || ui.cmdInsurance.visible)
            return "a playing control is still offered after the deal";
        if (!ui.cmdCashOut.enabled || !ui.cmdReset.enabled)
            return "Cash Out or Reset is not offered after the deal";
        if (ui.cmdBetUp.enabled != (bet != 100) || ui.cmdBetDown.enabled != (bet != 5))
            return "the bet buttons break the bet-button rule";
        // The opening blackjack leaves the counter for the next Play to set.
        if (actedAtAll && table.getLiveHands() != 0)
            return "hands are still live after the deal";
        if (table.getSplitIndex() != 0 || table.waitingSplitHands() != 0)
            return "split bookkeeping is left over after the deal";
        return {};
    }

    uint64_t seed;
    FakeHost host;
    FakeSound sound;
    FakeStore store;
    cTableController table;
    cSeededRandom choose;
    Totals totals;
};
