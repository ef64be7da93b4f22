#include "cHintAdvisor.h"

#include "cPayTable.h"
#include "cUpCardOdds.h"
#include "model/TableRules.h"

#include <array>

struct cHintAdvisor::Analysis {
    std::array<std::shared_ptr<cUpCardOdds::DealerTotals>, cComposition::ranks> dealer;

    // The player's side of the analysis for one up card at one bet, kept while the hints ask
    // for the same: later decisions of a deal then find their hands already worked out.
    std::unique_ptr<cPayTable> pay;
    std::unique_ptr<cUpCardOdds> odds;
    int up = -1;

    cUpCardOdds& oddsFor(const cComposition& full, int maxHands, int upRank, int betSize)
    {
        if (!odds || up != upRank || pay->betSize() != betSize) {
            odds.reset();
            pay = std::make_unique<cPayTable>(betSize);
            odds = std::make_unique<cUpCardOdds>(full, upRank, *pay, maxHands, dealer[upRank]);
            up = upRank;
        }
        return *odds;
    }
};

cHintAdvisor::cHintAdvisor() : cHintAdvisor(cComposition::shoe(TableRules::decks), TableRules::maxHands)
{
}

cHintAdvisor::cHintAdvisor(const cComposition& shoe, int maxHands)
    : full(shoe), maxHands(maxHands), analysis(std::make_unique<Analysis>())
{
}

cHintAdvisor::~cHintAdvisor() = default;

void cHintAdvisor::prepare(const std::atomic<bool>* stop)
{
    if (ready())
        return;
    // Running the analysis once visits every hand the player can reach against each up card and
    // leaves the dealer's chances for all of them; its own results are dropped. Any pay table
    // reaches the same hands.
    const cPayTable pay(TableRules::defaultBet);
    for (int up = 0; up < cComposition::ranks; ++up) {
        if (stop && stop->load(std::memory_order_relaxed))
            return;
        cUpCardOdds odds(full, up, pay, maxHands);
        odds.run();
        odds.dealerTotals()->compact();
        analysis->dealer[up] = odds.dealerTotals();
    }
    prepared.store(true, std::memory_order_release);
}

void cHintAdvisor::forget()
{
    analysis->odds.reset();
    analysis->pay.reset();
    analysis->up = -1;
}

std::optional<cHint> cHintAdvisor::advise(const cHintPosition& position)
{
    if (!ready() || position.hand.size() < 2)
        return std::nullopt;
    const int up = cComposition::rankOf(position.up);
    cUpCardOdds& odds = analysis->oddsFor(full, maxHands, up, position.betSize);

    const cCard& first = position.hand[0];
    const cCard& second = position.hand[1];
    const bool pair = position.hand.size() == 2 && first.rank() == second.rank();
    double stand = 0, hit = 0, doubleDown = 0, split = 0;
    cHint hint;

    if (!position.fromSplit && position.hand.size() == 2) {
        const OddsSuits suits = suitsOf(first, second);
        const OddsChoice c = odds.firstDecision(cComposition::rankOf(first),
                                                cComposition::rankOf(second), suits, pair);
        stand = c.stand;
        hit = c.hit;
        doubleDown = c.doubleDown;
        split = c.split;
        if (up == cComposition::ace && !position.blackjackUnknown) {
            // Insurance has been bought and lost: the table now knows the dealer holds no
            // blackjack, which the first decision counted as a lost bet.
            const double bj = c.dealerBlackjack;
            auto known = [bj](double v) { return (v + bj) / (1 - bj); };
            stand = known(stand);
            hit = known(hit);
            doubleDown = known(doubleDown);
            split = known(split);
        }
        if (position.insuranceOffered)
            hint.insurance = c.insurance;
    } else {
        cUpCardOdds::Counts counts{};
        for (const cCard& card : position.hand)
            ++counts[cComposition::rankOf(card)];
        const int splitRank = position.fromSplit ? cComposition::rankOf(first) : -1;
        const cUpCardOdds::Node node = odds.laterDecision(counts, splitRank);
        stand = node.stand;
        hit = node.hit;
        doubleDown = node.doubleDown;
        if (pair && position.canSplit)
            split = odds.splitAgain(cComposition::rankOf(first), position.hands + 1);
    }

    auto offer = [&](bool offered, OddsAction action, double value) {
        if (!offered)
            return;
        if (hint.entries.empty() || value > hint.valueOf(hint.best))
            hint.best = action;
        hint.entries.push_back({action, value});
    };
    offer(position.canStand, OddsAction::Stand, stand);
    offer(position.canHit, OddsAction::Hit, hit);
    offer(position.canDouble, OddsAction::Double, doubleDown);
    offer(position.canSplit && pair, OddsAction::Split, split);
    offer(position.canSurrender, OddsAction::Surrender, analysis->pay->surrenderRefund() - 1);
    if (hint.entries.empty())
        return std::nullopt;
    return hint;
}
