#pragma once

#include "cComposition.h"
#include "cDealerOdds.h"
#include "cPayTable.h"
#include "OddsTypes.h"
#include "cUpCardOdds.h"

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Expected values of every first decision and the best play of every later one, by combinatorial
// analysis of the finite shoe. Values are net, per credit of the opening bet.
//
// Exact for an unsplit hand: the dealer's totals are recomputed for the cards of every player hand
// reached, the chance of each drawn card allows for the hole card of a dealer who peeked behind an
// ace, and the suits of the first two cards decide the 678 and 777 bonuses. Split hands use the
// usual approximation: every split hand draws from the shoe less the pair and the up card (the
// other hands' cards are not taken out), and the expected number of hands a resplit adds comes from
// the chance of pairing the split card again.
class cOddsAnalysis {
public:
    struct Options {
        int betSize = TableRules::defaultBet;
        int maxHands = TableRules::maxHands; // a pair is offered for splitting while the deal has fewer hands
    };

    // The dealer's chances behind each up card, by the cards out of the shoe. They do not depend
    // on the pay table, so an analysis of the same shoe at another bet may start from those an
    // earlier one gathered.
    using DealerTotals = std::array<std::shared_ptr<cDealerTotals>, cComposition::ranks>;

    cOddsAnalysis(const cComposition& shoe, Options options, const DealerTotals& startFrom = {});

    // Runs the whole analysis, spread over `threads` threads (0: one per core).
    void run(int threads = 0);

    // Runs the analysis of the full shoe at every bet the table takes, lowest first, each starting
    // from the dealer's chances the one before gathered, and hands each to `each`.
    static void forEveryBet(int threads, const std::function<void(int bet, const cOddsAnalysis& odds)>& each);

    const cComposition& shoe() const { return full; }
    const cPayTable& payTable() const { return pay; }
    DealerTotals dealerTotals() const;

    // Ranks as in cComposition (0 ace ... 9 ten-value). `pair` asks for two ten-value cards of the
    // same rank; two different ten-value cards are not a pair.
    const OddsChoice& first(int rankA, int rankB, OddsSuits suits, int up, bool pair) const;
    // Does a bonus hang on the suits of these two ranks?
    static bool suitsMatter(int rankA, int rankB);

    // The best play of a hand with more than two cards, or of a split hand: Stand, Hit or Double.
    // `counts` are the hand's cards by rank; `splitRank` is the rank of the pair it was split
    // from, or -1 for an unsplit hand. False when the analysis never reached this hand.
    bool later(int up, const std::array<int, cComposition::ranks>& counts, int splitRank,
               OddsAction& action) const;

    // Chance of being dealt these first cards (ordered ranks, then the up card) from a full shoe.
    double dealChance(int rankA, int rankB, int up) const;
    // Chance of each suit class for two cards of these ranks.
    double suitsChance(int rankA, int rankB, OddsSuits suits) const;

    // The return to player: the expected net result of a deal per credit of the opening bet,
    // playing the best first decision throughout (e.g. -0.004 is a house edge of 0.4 %).
    double expectedReturn() const { return rtp; }
    // The chance that a deal opens with a player blackjack.
    double playerBlackjackChance() const { return bjChance; }
    // The chance that a deal at best play wins the suited 7-7-7 prize against a seven: rare and
    // large, so a simulation of the spread of results counts it from here instead of waiting for it.
    double prizeChance() const { return prizeP; }
    // Chance of each first decision and its share of the return (index of OddsAction; 5: an
    // opening blackjack, which ends the deal before any decision).
    const std::array<double, 6>& firstChance() const { return byFirstChance; }
    const std::array<double, 6>& firstReturn() const { return byFirstReturn; }

private:
    cComposition full;
    Options opts;
    cPayTable pay;
    std::vector<std::unique_ptr<cUpCardOdds>> ups;
    double rtp = 0;
    double bjChance = 0;
    double prizeP = 0;
    std::array<double, 6> byFirstChance{};
    std::array<double, 6> byFirstReturn{};
};
