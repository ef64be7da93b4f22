#pragma once

#include "model/TableRules.h"
#include "model/cCard.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// One example deal under a rule of the rulebook: the cards the shoe deals, the buttons pressed,
// and every fact the rule claims about that deal (totals, amounts, what is on offer, who draws).
// The rulebook shows its words to the player; the tests play the same deal through the engine and
// check each fact, so a rule that changes under a sentence fails the build's tests.
class cRuleExample {
public:
    enum class Press : uint8_t {
        None, // no press: the facts of the table before the first press
        Play, Hit, Stand, DoubleDown, Split, Insurance, Surrender, BetUp, BetDown,
    };
    enum class Fact : uint8_t {
        Accepted,    // the press was taken (1) or refused (0)
        Returns,     // the deal's whole return, stakes included (the deal has ended)
        Net,         // the balance's change over the deal: return minus every stake
        Staked,      // every stake of the deal so far
        Balance,     // the balance
        Bet,         // the bet size
        Total,       // the total of the hand in play
        Soft,        // 1 when the hand in play counts an ace as 11
        UpCard,      // the rank of the dealer's up card
        DealerTotal, // the dealer's total
        DealerDrew,  // cards the dealer drew after turning the hole card
        HoleTurned,  // 1 when the dealer turned the hole card to play the hand out
        Settled,     // 1 when the deal is over
        Reshuffled,  // 1 when Play reshuffled the shoe before dealing
        LostOverTop, // credits of the return the balance could not hold
        Offered,     // `press` is on offer (1) or not (0)
    };
    struct Check {
        Fact fact;
        long value;
        Press press = Press::None; // for Offered
    };
    struct Step {
        Press press = Press::None;
        std::vector<Check> checks;
    };

    // A deal at `bet` from a balance of `balance` (as the store hands it to the table).
    explicit cRuleExample(int bet = TableRules::defaultBet, long balance = TableRules::startingBalance)
        : exampleBet(bet), exampleBalance(balance)
    {
    }

    // The cards in dealing order: the dealer's hole card, yours, the dealer's up card, yours,
    // then every card drawn after them. Written "7h", "13s" (rank number, suit letter).
    cRuleExample& cards(std::initializer_list<const char*> names);
    // Before the deal, cards are drawn out of the shoe until fewer than `percent` % remain.
    cRuleExample& drawShoeBelow(int percent)
    {
        shoeBelow = percent;
        return *this;
    }
    cRuleExample& press(Press p)
    {
        script.push_back({p, {}});
        return *this;
    }
    // A fact that holds after the last press (or before any, when none is pressed yet).
    cRuleExample& expect(Fact fact, long value)
    {
        if (script.empty())
            script.push_back({});
        script.back().checks.push_back({fact, value});
        return *this;
    }
    cRuleExample& offered(Press p, bool on = true)
    {
        if (script.empty())
            script.push_back({});
        script.back().checks.push_back({Fact::Offered, on ? 1 : 0, p});
        return *this;
    }
    cRuleExample& says(QString text)
    {
        shown = std::move(text);
        return *this;
    }

    int bet() const { return exampleBet; }
    long balance() const { return exampleBalance; }
    int shoeDrawnBelow() const { return shoeBelow; }
    const std::vector<cCard>& dealt() const { return stacked; }
    const std::vector<Step>& steps() const { return script; }
    const QString& words() const { return shown; }

    // A card by its written name, and as the player reads it: "7♥", "K♠", "A♦".
    static cCard card(std::string_view name);
    static QString shownCard(const cCard& card);
    // The deal's cards at `positions` (0 the hole card, 1 your first, 2 the up card, ...), shown
    // and spaced.
    QString shownCards(std::initializer_list<int> positions) const;

private:
    int exampleBet;
    long exampleBalance;
    int shoeBelow = 0;
    std::vector<cCard> stacked;
    std::vector<Step> script;
    QString shown;
};
