/*
 * Turns each deal's decisions below best play into a compact text and a largest-loss figure for
 * its row, reads them back into CostlyDecision values, and trims a list to the costliest.
 * missedText and mostGivenUp fill a deal's columns. read() queries the deals with the largest
 * most_given_up and parses their text through addFromText, while cardsFromBlob rebuilds their next
 * cards. addFromDeal builds the same values straight from a live deal, and keepCostliest orders
 * and cuts either list. missedOfOlderRow rebuilds the text from the columns of a row written
 * before the text was kept.
 */
#include "cCostliestDecisions.h"

#include "table/IDealHistory.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {

// The stored action is a number. addFromText turns it back into an action by its position in this
// table, and missedOfOlderRow maps an action name's position in its own list of names through it.
constexpr PlayerAction actions_[] = {PlayerAction::Hit,       PlayerAction::Stand,
                                     PlayerAction::Double,    PlayerAction::Split,
                                     PlayerAction::Insurance, PlayerAction::Surrender};

// Each card by its own name, joined by spaces: the form cardNamed reads back.
QString handText(const std::vector<cCard>& cards)
{
    QStringList names;
    for (const cCard& card : cards)
        names << QString::fromStdString(card.toString());
    return names.join(QLatin1Char(' '));
}

// "13h" back to its card; an empty card for anything else.
cCard cardNamed(const QString& name)
{
    if (name.size() < 2)
        return {};
    // The suit letters s, h, d and c give 1 to 4; an unknown letter gives -1 + 1 = 0 and is
    // refused. Example "13h": 'h' sits at position 1, so the suit is 2, and "13" gives rank 13.
    const int suit = QStringLiteral("shdc").indexOf(name.back()) + 1;
    bool ok = false;
    const int rank = name.left(name.size() - 1).toInt(&ok);
    if (!ok || suit < 1 || rank < 1 || rank > cCard::rankCount)
        return {};
    return cCard(static_cast<Rank>(rank), static_cast<Suit>(suit));
}

} // namespace

QString cCostliestDecisions::missedOfOlderRow(const QString& dealer, const QString& hands,
                                              const QString& actions, const QString& ratings,
                                              double givenUp)
{
    static const QStringList names{QStringLiteral("hit"),    QStringLiteral("stand"),
                                   QStringLiteral("double"), QStringLiteral("split"),
                                   QStringLiteral("insurance"), QStringLiteral("surrender")};
    const QStringList up = dealer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList cards = hands.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList played = actions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList rated = ratings.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only a row of one hand (no ';') can be rebuilt. It needs at least two dealer cards and two
    // hand cards, one rating per action, exactly one "other" rating and a loss above 0; anything
    // else gives an empty text.
    if (hands.contains(QLatin1Char(';')) || up.size() < 2 || cards.size() < 2 ||
        played.size() != rated.size() || rated.count(QStringLiteral("other")) != 1 || givenUp <= 0)
        return {};
    // The hand starts with its two cards, and each hit or double (names 0 and 2) adds the next
    // card, so the cards before a decision are the first `held`. Example: hands "10h 3c 5d 9s",
    // actions "hit stand", ratings "best other": the hit makes held 3, and the stand is "other",
    // giving "10h 3c 5d".
    qsizetype held = 2;
    for (qsizetype k = 0; k < played.size(); ++k) {
        const qsizetype action = names.indexOf(played[k]);
        if (action < 0 || held > cards.size())
            return {};
        // -2 marks the best play as unknown, and addFromText sets bestKnown false for it. The
        // dealer's second listed card stands as the up card, and 17 significant digits let the
        // double read back unchanged.
        if (rated[k] == QLatin1String("other"))
            return QStringLiteral("%1/%2/%3/-2/%4")
                .arg(cards.mid(0, held).join(QLatin1Char(' ')), up[1])
                .arg(static_cast<int>(actions_[action]))
                .arg(givenUp, 0, 'g', 17);
        if (action == 0 || action == 2)
            ++held;
    }
    return {};
}

QString cCostliestDecisions::missedText(const DealRecord& deal)
{
    QStringList parts;
    for (const DecisionRecord& d : deal.decisions) {
        // Only decisions rated Other that gave something up are kept; addFromDeal applies the same
        // test, so live and read-back lists agree.
        if (d.rating != PlayRating::Other || d.givenUp <= 0)
            continue;
        // A missing best play is written as -1, which addFromText reads back as no best play,
        // though one that is known.
        parts << QStringLiteral("%1/%2/%3/%4/%5")
                     .arg(handText(d.hand), QString::fromStdString(d.up.toString()))
                     .arg(static_cast<int>(d.action))
                     .arg(d.best ? static_cast<int>(*d.best) : -1)
                     .arg(d.givenUp, 0, 'g', 17);
    }
    return parts.join(QLatin1Char(';'));
}

double cCostliestDecisions::mostGivenUp(const DealRecord& deal)
{
    // Starting at 0 means a deal whose Other decisions gave up nothing, or less, yields 0, so
    // read()'s query leaves it out.
    double most = 0;
    for (const DecisionRecord& d : deal.decisions)
        if (d.rating == PlayRating::Other)
            most = std::max(most, d.givenUp);
    return most;
}

QByteArray cCostliestDecisions::cardsBlob(const std::vector<cCard>& cards)
{
    QByteArray blob;
    blob.reserve(static_cast<qsizetype>(cards.size()));
    for (const cCard& card : cards)
        blob.append(static_cast<char>(card.getDeckValue()));
    return blob;
}

std::vector<cCard> cCostliestDecisions::cardsFromBlob(const QByteArray& blob)
{
    std::vector<cCard> cards;
    cards.reserve(static_cast<size_t>(blob.size()));
    for (const char c : blob) {
        const int value = static_cast<unsigned char>(c);
        // A single byte outside the deck empties the whole list rather than dropping one card. An
        // empty blob, as a null from read()'s LEFT JOIN gives, yields an empty list.
        if (value >= cCard::deckSize)
            return {}; // not a card: the deal cannot be dealt again faithfully
        cards.push_back(cardFromDeckValue(value));
    }
    return cards;
}

void cCostliestDecisions::addFromDeal(const DealRecord& deal, int64_t number,
                                      std::vector<CostlyDecision>& into)
{
    for (const DecisionRecord& d : deal.decisions) {
        if (d.rating != PlayRating::Other || d.givenUp <= 0)
            continue;
        CostlyDecision c;
        // Each decision carries its deal's number, time, bet and next cards.
        c.deal = number;
        c.time = deal.time;
        c.betSize = deal.betSize;
        c.hand = d.hand;
        c.up = d.up;
        c.action = d.action;
        c.best = d.best;
        c.givenUp = d.givenUp;
        c.nextCards = deal.nextCards;
        into.push_back(std::move(c));
    }
}

void cCostliestDecisions::addFromText(const QString& missed, int64_t number, int64_t time,
                                      int16_t bet, const std::vector<cCard>& nextCards,
                                      std::vector<CostlyDecision>& into)
{
    for (const QString& part : missed.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = part.split(QLatin1Char('/'));
        // The fields are hand, up card, action, best and given up. A part with another count is
        // skipped, and so is an action outside the table or a best beyond it.
        if (f.size() != 5)
            continue;
        const int action = f[2].toInt();
        const int best = f[3].toInt();
        if (action < 0 || action >= static_cast<int>(std::size(actions_)) ||
            best >= static_cast<int>(std::size(actions_)))
            continue;
        CostlyDecision c;
        c.deal = number;
        c.time = time;
        c.betSize = bet;
        for (const QString& name : f[0].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            c.hand.push_back(cardNamed(name));
        c.up = cardNamed(f[1]);
        c.action = actions_[action];
        if (best >= 0)
            c.best = actions_[best];
        // best -1 leaves best empty but known; -2, from older rows, leaves it empty and unknown.
        c.bestKnown = best != -2;
        c.givenUp = f[4].toDouble();
        c.nextCards = nextCards;
        into.push_back(std::move(c));
    }
}

void cCostliestDecisions::keepCostliest(std::vector<CostlyDecision>& decisions)
{
    const auto costlier = [](const CostlyDecision& a, const CostlyDecision& b) {
        if (a.givenUp != b.givenUp)
            return a.givenUp > b.givenUp;
        return a.time > b.time;
    };
    // partial_sort orders only the first `kept`: with 120 decisions and fifty shown, the top fifty
    // are sorted and resize drops the other 70.
    const size_t kept = std::min(decisions.size(), IDealHistory::costliestShown);
    std::partial_sort(decisions.begin(), decisions.begin() + static_cast<ptrdiff_t>(kept),
                      decisions.end(), costlier);
    decisions.resize(kept);
}

bool cCostliestDecisions::read(QSqlDatabase& db, std::vector<CostlyDecision>& into)
{
    // Each of the costliest fifty decisions lies in one of the fifty deals whose largest loss is
    // largest: a deal further down holds nothing larger than fifty decisions above it.
    QSqlQuery q(db);
    // Forward-only, so Qt need not keep rows already read.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT d.id, d.time, d.bet, d.missed, c.cards FROM deals d "
                               "LEFT JOIN deal_cards c ON c.id = d.id WHERE d.most_given_up > 0 "
                               "ORDER BY d.most_given_up DESC LIMIT %1")
                    .arg(IDealHistory::costliestShown)))
        return false;
    // Columns by position: id, time, bet, missed, cards. A deal may hold several decisions, so
    // this can add more than costliestShown of them; keepCostliest can cut the list.
    while (q.next())
        addFromText(q.value(3).toString(), q.value(0).toLongLong(), q.value(1).toLongLong(),
                    static_cast<int16_t>(q.value(2).toInt()), cardsFromBlob(q.value(4).toByteArray()),
                    into);
    return true;
}
