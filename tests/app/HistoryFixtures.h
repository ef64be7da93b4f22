#pragma once

#include "CardFixtures.h"
#include "table/DealRecord.h"

#include <QCoreApplication>

// A Qt application for the record's database driver, made once for the whole suite.
inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// A plain won deal at `bet`: 20 against the dealer's 19, stood on.
inline DealRecord wonDeal(int16_t bet, int16_t balanceAfter, int64_t time = 1765600000000)
{
    DealRecord d;
    d.time = time;
    d.betSize = bet;
    d.dealer = {makeCard("13s"), makeCard("9d")};
    HandRecord h;
    h.cards = {makeCard("13h"), makeCard("12d")};
    h.stake = bet;
    h.returned = static_cast<int16_t>(2 * bet);
    h.outcome = HandOutcome::Win;
    d.hands.push_back(h);
    DecisionRecord stand;
    stand.action = PlayerAction::Stand;
    stand.hand = h.cards;
    stand.up = makeCard("9d");
    stand.rating = PlayRating::Best;
    d.decisions.push_back(stand);
    d.staked = bet;
    d.returned = static_cast<int16_t>(2 * bet);
    d.balanceAfter = balanceAfter;
    return d;
}

// A deal at `bet` whose one decision was rated below best play, giving up `givenUp` credits:
// `staked` in all, `returned` of it back.
inline DealRecord ratedDeal(int16_t bet, int16_t staked, int16_t returned, double givenUp,
                            int16_t balanceAfter)
{
    DealRecord d = wonDeal(bet, balanceAfter);
    d.hands[0].stake = staked;
    d.hands[0].returned = returned;
    d.hands[0].outcome = returned > 0 ? HandOutcome::Win : HandOutcome::Lose;
    d.hands[0].doubled = staked == 2 * bet;
    d.decisions[0].action = d.hands[0].doubled ? PlayerAction::Double : PlayerAction::Hit;
    d.decisions[0].rating = PlayRating::Other;
    d.decisions[0].givenUp = givenUp;
    d.staked = staked;
    d.returned = returned;
    return d;
}
