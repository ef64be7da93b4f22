#pragma once

#include "table/CostlyDecision.h"
#include "table/DealRecord.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <vector>

// The review of the record: the decisions that gave up the most. Each deal keeps its decisions
// below best play in a column of their own ("missed") and the largest of them ("most_given_up",
// indexed), so the costliest fifty are read from the fifty deals that hold them, not from every
// deal. The deal's next cards are kept as one byte a card, in a table of their own.
class cCostliestDecisions {
public:
    // The deal's decisions below best play: "cards/up/action/best/given up" joined by ';'.
    static QString missedText(const DealRecord& deal);
    // The most one of its decisions gave up; 0 when none gave anything up.
    static double mostGivenUp(const DealRecord& deal);

    // The decisions below best play of a deal recorded before the record kept them, as far as its
    // row tells: a deal of one hand and one such decision, whose cards before it follow from the
    // hits before it, and which gave up the deal's whole loss; its best play is not known.
    static QString missedOfOlderRow(const QString& dealer, const QString& hands, const QString& actions,
                                    const QString& ratings, double givenUp);

    static QByteArray cardsBlob(const std::vector<cCard>& cards);
    static std::vector<cCard> cardsFromBlob(const QByteArray& blob);

    static void addFromDeal(const DealRecord& deal, int64_t number, std::vector<CostlyDecision>& into);
    // Keeps the costliest (IDealHistory::costliestShown), largest first, the later first on a tie.
    static void keepCostliest(std::vector<CostlyDecision>& decisions);
    // The costliest decisions the database holds; false when they cannot be read.
    static bool read(QSqlDatabase& db, std::vector<CostlyDecision>& into);

private:
    static void addFromText(const QString& missed, int64_t number, int64_t time, int16_t bet,
                            const std::vector<cCard>& nextCards, std::vector<CostlyDecision>& into);
};
