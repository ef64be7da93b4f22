/*
 * Turns a DealRecord into the fixed row the database stores and into one CSV line. rowOf builds
 * its values in exactly the order of columnNames, and csvLine walks that same array by index,
 * choosing a format by column name. The writer and the reader build their SQL column lists from
 * columns(), so this one array sets the layout of the table, the insert and the export. Lists
 * within a deal (cards, outcomes, stakes, decisions) are flattened to text, with hands separated
 * by "; ".
 */
#include "cRecordRows.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace {

// Any value outside the listed cases is written as "none" rather than left empty.
const char* outcomeName(HandOutcome outcome)
{
    switch (outcome) {
    case HandOutcome::None: return "none";
    case HandOutcome::Win: return "win";
    case HandOutcome::Lose: return "lose";
    case HandOutcome::Push: return "push";
    case HandOutcome::Busted: return "busted";
    case HandOutcome::Blackjack: return "blackjack";
    case HandOutcome::BlackjackTie: return "blackjack tie";
    case HandOutcome::DealerBlackjack: return "dealer blackjack";
    case HandOutcome::Surrendered: return "surrendered";
    case HandOutcome::Bonus: return "bonus";
    case HandOutcome::SevensAgainstSeven: return "7-7-7 against a seven";
    }
    return "none";
}

// An unlisted action or rating gives an empty name.
const char* actionName(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Hit: return "hit";
    case PlayerAction::Stand: return "stand";
    case PlayerAction::Double: return "double";
    case PlayerAction::Split: return "split";
    case PlayerAction::Insurance: return "insurance";
    case PlayerAction::Surrender: return "surrender";
    }
    return "";
}

const char* ratingName(PlayRating rating)
{
    switch (rating) {
    case PlayRating::Best: return "best";
    case PlayRating::Other: return "other";
    case PlayRating::Unrated: return "unrated";
    }
    return "";
}

// Cards are separated by single spaces inside a hand; hands themselves are separated by "; " in
// perHand.
QString cardsText(const std::vector<cCard>& cards)
{
    QStringList names;
    for (const cCard& card : cards)
        names << QString::fromStdString(card.toString());
    return names.join(QLatin1Char(' '));
}

// The hands' figures, one entry per hand joined by "; "; the decisions grouped by hand the same way.
template <typename Each>
QString perHand(const DealRecord& deal, Each each)
{
    QStringList parts;
    for (const HandRecord& hand : deal.hands)
        parts << each(hand);
    return parts.join(QStringLiteral("; "));
}

// Decisions are grouped by their handIndex and kept in recorded order within a hand. A decision
// whose index is not below the hand count is left out.
template <typename Each>
QString perDecision(const DealRecord& deal, Each each)
{
    QStringList hands;
    // At least one group is made, so a deal with no hands still shows the decisions made on hand
    // 0.
    for (size_t i = 0; i < std::max<size_t>(deal.hands.size(), 1); ++i) {
        QStringList names;
        for (const DecisionRecord& d : deal.decisions)
            if (static_cast<size_t>(d.handIndex) == i)
                names << QLatin1String(each(d));
        hands << names.join(QLatin1Char(' '));
    }
    // Only trailing empty groups are removed, and inner ones stay so each group keeps its hand's
    // place. With two hands and one double on hand 1, the result is "; double". With hit and stand
    // on hand 0 only, it is "hit stand".
    while (!hands.isEmpty() && hands.back().isEmpty())
        hands.removeLast();
    return hands.join(QStringLiteral("; "));
}

// Order matters: rowOf, csvLine and the SQL in the reader and writer all go by position in this
// array. It must match the deals table's columns by name.
const char* const columnNames[] = {
    "time", "kind", "bet", "dealer", "hands", "outcomes", "bonus_row", "stakes", "returns",
    "insurance_stake", "insurance_returned", "actions", "ratings", "staked", "returned",
    "balance_after", "won", "pushed", "lost", "surrendered", "blackjacks", "bonus_hands",
    "decisions", "best_decisions", "given_up",
};

} // namespace

std::span<const char* const> cRecordRows::columns() { return columnNames; }

// Returns 25 values, one per entry of columnNames and in the same order.
QVariantList cRecordRows::rowOf(const DealRecord& deal)
{
    const cRecordTally::Counts c = cRecordTally::countsOf(deal);
    // -1 when no hand has a bonus. If several do, the last hand's row is the one stored.
    int bonusRow = -1;
    for (const HandRecord& hand : deal.hands)
        if (cRecordTally::bonusRowOf(hand) >= 0)
            bonusRow = cRecordTally::bonusRowOf(hand);
    // Deals are stored as kind 0 and anything else as 1. The reader sums kind 0 only, and csvLine
    // names 1 "balance reset".
    const bool isDeal = deal.kind == DealRecord::Kind::Deal;
    return {
        QVariant::fromValue<qlonglong>(deal.time),
        isDeal ? 0 : 1,
        deal.betSize,
        notNull(cardsText(deal.dealer)),
        notNull(perHand(deal, [](const HandRecord& h) { return cardsText(h.cards); })),
        notNull(perHand(deal, [](const HandRecord& h) { return QLatin1String(outcomeName(h.outcome)); })),
        bonusRow,
        notNull(perHand(deal, [](const HandRecord& h) { return QString::number(h.stake); })),
        notNull(perHand(deal, [](const HandRecord& h) { return QString::number(h.returned); })),
        deal.insuranceStake,
        deal.insuranceReturned,
        notNull(perDecision(deal, [](const DecisionRecord& d) { return actionName(d.action); })),
        notNull(perDecision(deal, [](const DecisionRecord& d) { return ratingName(d.rating); })),
        deal.staked,
        deal.returned,
        deal.balanceAfter,
        qlonglong(c.won), qlonglong(c.pushed), qlonglong(c.lost), qlonglong(c.surrendered),
        qlonglong(c.blackjacks), qlonglong(c.bonusHands), qlonglong(c.decisions),
        qlonglong(c.bestDecisions), c.givenUp,
    };
}

namespace {

// Quotes a field only when it holds a comma, a quote or a newline, doubling inner quotes. For
// example, a"b becomes "a""b". Plain text passes unchanged.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The first field is the running number from the caller, followed by one field per column. row
// must hold at least columnCount() values.
QString cRecordRows::csvLine(qlonglong number, const QVariantList& row)
{
    QStringList fields{QString::number(number)};
    for (int i = 0; i < columnCount(); ++i) {
        const QString name = QLatin1String(columnNames[i]);
        const QVariant& value = row[i];
        if (name == QLatin1String("time")) {
            // The stored time is milliseconds since the epoch. 0 becomes 1970-01-01T00:00:00.000Z.
            fields << QDateTime::fromMSecsSinceEpoch(value.toLongLong(), QTimeZone::utc())
                          .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
        } else if (name == QLatin1String("kind")) {
            fields << (value.toInt() == 0 ? QStringLiteral("deal") : QStringLiteral("balance reset"));
        } else if (name == QLatin1String("bonus_row")) {
            // The stored bonus row number is replaced by its name from the tally, including the -1
            // used for no bonus.
            fields << QString::fromUtf8(cRecordTally::bonusRowName(value.toInt()).data(),
                                        static_cast<qsizetype>(cRecordTally::bonusRowName(value.toInt()).size()));
        } else if (name == QLatin1String("given_up")) {
            // Always two decimals: 1.5 becomes 1.50.
            fields << QString::number(value.toDouble(), 'f', 2);
        } else {
            // Only these generic columns go through csvField. The formatted time, kind, bonus and
            // given-up texts are written as they come.
            fields << csvField(value.toString());
        }
    }
    return fields.join(QLatin1Char(','));
}

// Starts with "deal" for the running number, then the column names in array order, with bonus_row
// shown as "bonus" to match the named value csvLine writes there.
QString cRecordRows::csvHeader()
{
    QStringList names{QStringLiteral("deal")};
    for (const char* column : columnNames) {
        const QString name = QLatin1String(column);
        names << (name == QLatin1String("bonus_row") ? QStringLiteral("bonus") : name);
    }
    return names.join(QLatin1Char(','));
}
