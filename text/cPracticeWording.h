#pragma once

#include "table/CostlyDecision.h"
#include "table/DealRecord.h"
#include "table/cPracticeDrill.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

// The words of the review of the record and of the practice table.
class cPracticeWording {
    Q_DECLARE_TR_FUNCTIONS(cPracticeWording)
public:
    static QString cards(const std::vector<cCard>& cards);
    static QString action(PlayerAction action);
    // The best play of a decision: an action, or declining insurance.
    static QString best(const std::optional<PlayerAction>& best);
    // A costly decision's best play, or that the record did not keep it.
    static QString bestOf(const CostlyDecision& decision);
    static QString drill(cPracticeDrill::Kind kind);
    static QString credits(double amount);

    // A row of Costliest decisions as a screen reader reads it.
    static QString costlyRow(const CostlyDecision& decision, const QString& when);
    static QString cannotDealAgain();
    static QString cardsMissing();
    static QString reviewUnreadable();
    static QString nothingGivenUp();

    static QString title();
    static QString balance(long credits);
    // "Practice: 7 of 9 decisions best, 0.8 credits given up"
    static QString runningCount(int best, int decisions, double givenUp);
    // The one line shown on leaving practice.
    static QString summary(cPracticeDrill::Kind kind, int deals, int best, int decisions,
                           double givenUp, long net);
    static QString noPositions(cPracticeDrill::Kind kind);
};
