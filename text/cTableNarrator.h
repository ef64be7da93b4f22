#pragma once

#include "table/cDealEngine.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The table in words, for players who listen rather than look: after each action one short
// sentence of what it changed (the cards as dealt and drawn, the totals, the offers that appear,
// each hand's result with what it returned, the new balance, a reshuffle), and on demand the
// whole table. It reads the deal engine's events of the last operation and its state; it shows
// nothing and knows no widget.
class cTableNarrator {
    Q_DECLARE_TR_FUNCTIONS(cTableNarrator)

public:
    enum class Action : uint8_t {
        Play,
        Hit,
        Stand,
        DoubleDown,
        Split,
        Insurance,
        Surrender,
        BetUp,
        BetDown,
        Reset,
    };

    // Takes the table as it stands as the point from which the next action is told (start-up).
    void observe(const cDealEngine& deal);
    // What `action` just changed at `deal`'s table, as one sentence; empty when it changed nothing
    // (a bet button at its limit, a deal the balance could not pay for).
    QString afterAction(Action action, const cDealEngine& deal);
    // The whole table: the dealer's up card, the hand in play and its total, the hands finished
    // and waiting, the bet, the balance and what is on offer.
    QString wholeTable(const cDealEngine& deal) const;

    // "Ace of spades", "Seven of hearts".
    static QString cardName(const cCard& card);
    // "suited 6-7-8", "five-card 21": a bonus hand as it is said; empty for None.
    static QString bonusName(TableRules::BonusKind kind);

private:
    QString describeEvents(const cDealEngine& deal, bool dealStarted);
    QString newOffers(const Offers& now) const;

    int cardsSeen = -1; // cards left in the shoe after the last action told
    int16_t betSeen = -1;
    int16_t creditsSeen = 0;
    Offers offersSeen;
    int handNumber = 1;                // the hand in play, counted from 1 across a split deal
    std::vector<int16_t> finishedTotals; // the split hands finished in this deal
};
