#pragma once

// The windows with their longest texts in them, for the tests that measure what the windows draw:
// the largest figures the record can show, the charts at the largest bet, the coach's longest
// objection.

#include "FakeDealHistory.h"
#include "model/TableRules.h"
#include "odds/cBetFigures.h"
#include "ui/frmCoach.h"
#include "ui/frmStatistics.h"
#include "ui/frmStrategy.h"

#include <memory>

namespace widest_windows {

// Statistics over `history`, filled with the record's widest figures: large counts, a bonus row
// of the longest name.
inline std::unique_ptr<frmStatistics> statistics(FakeDealHistory& history)
{
    DealRecord jackpot;
    jackpot.betSize = 100;
    HandRecord hand;
    hand.outcome = HandOutcome::SevensAgainstSeven;
    hand.stake = 100;
    hand.returned = 5000;
    jackpot.hands.push_back(hand);
    jackpot.staked = -32768;
    jackpot.returned = -32768;
    for (int i = 0; i < 3; ++i)
        history.record(DealRecord(jackpot));
    history.shown.allTime.deals = 123456789;
    history.shown.allTime.counts.decisions = 123456789;
    history.shown.allTime.counts.bestDecisions = 123456788;
    history.shown.allTime.counts.givenUp = -12345678.9;
    auto window = std::make_unique<frmStatistics>(history, [](const QString&) {});
    cBetFigures bets;
    for (int bet = TableRules::minBet; bet <= TableRules::maxBet; bet += TableRules::betStep)
        bets.set(bet, {0.98414, 1.3});
    window->setBetFigures(bets);
    window->refresh();
    return window;
}

// The Strategy window at the largest bet, from the build's charts.
inline std::unique_ptr<frmStrategy> strategy()
{
    auto window = std::make_unique<frmStrategy>(QStringLiteral(TANVARO_STRATEGY_DATA), [](const QString&) {});
    window->showBet(100);
    return window;
}

// The coach's longest words: a double given up at the largest bet.
inline std::unique_ptr<frmCoach> coach()
{
    cCoachJudge::Objection objection;
    objection.best = OddsAction::Surrender;
    objection.chosen = CoachPlay::Double;
    objection.bestValue = -50;
    objection.chosenValue = -123.45;
    return std::make_unique<frmCoach>(objection, 100);
}

} // namespace widest_windows
