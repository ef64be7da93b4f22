/*
 * Words the review of the record and the practice table show or read aloud, each sentence a tr()
 * text so translators see it whole. Cards go through cRuleExample::shownCard, and actions and
 * drills have one caption per enumerator. The longer sentences (costlyRow, runningCount, summary,
 * noPositions) are built from these pieces, so a caption changed in action() or drill() changes
 * every sentence that names it. Credits carry two decimals in credits() and a costly row, but one
 * in the running count and the summary.
 */
#include "cPracticeWording.h"

#include "cNumberWording.h"
#include "cRuleExample.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A signed whole number with a true minus sign.
QString practiceSigned(long amount)
{
    // U+2212 is the typographic minus. Zero gets no sign and a positive amount a plus: −3 shows
    // "−3", 0 shows "0", 4 shows "+4".
    if (amount < 0)
        return QStringLiteral("\u2212%1").arg(-amount);
    return amount > 0 ? QStringLiteral("+%1").arg(amount) : QStringLiteral("0");
}

} // namespace

QString cPracticeWording::cards(const std::vector<cCard>& cards)
{
    // Each card in its shown form, spaced: an ace of spades and a king of hearts read "A♠ K♥"; no
    // cards give an empty string.
    QStringList shown;
    for (const cCard& card : cards)
        shown << cRuleExample::shownCard(card);
    return shown.join(QLatin1Char(' '));
}

QString cPracticeWording::action(PlayerAction action)
{
    // A value outside the listed enumerators falls past the switch and gets an empty string.
    switch (action) {
    case PlayerAction::Hit: return tr("Hit");
    case PlayerAction::Stand: return tr("Stand");
    case PlayerAction::Double: return tr("Double Down");
    case PlayerAction::Split: return tr("Split");
    case PlayerAction::Insurance: return tr("Insurance");
    case PlayerAction::Surrender: return tr("Surrender");
    }
    return {};
}

QString cPracticeWording::best(const std::optional<PlayerAction>& best)
{
    // An empty optional stands for declining insurance, the one best play that is no PlayerAction.
    return best ? action(*best) : tr("No insurance");
}

QString cPracticeWording::bestOf(const CostlyDecision& decision)
{
    // When the record did not keep the best play, decision.best is not read.
    return decision.bestKnown ? best(decision.best) : tr("not recorded");
}

QString cPracticeWording::drill(cPracticeDrill::Kind kind)
{
    using K = cPracticeDrill::Kind;
    switch (kind) {
    case K::Costliest: return tr("My costliest positions");
    case K::HardAgainstLow: return tr("Hard 12 to 16 against 2 to 6");
    case K::Soft: return tr("Soft hands");
    case K::Pairs: return tr("Pairs");
    case K::Surrender: return tr("Surrender spots");
    case K::ChartDifferences: return tr("Where these rules part from the familiar chart");
    case K::DealAgain: return tr("A deal dealt again");
    }
    return {};
}

QString cPracticeWording::credits(double amount) { return cNumberWording::decimal(amount, 2); }

QString cPracticeWording::costlyRow(const CostlyDecision& d, const QString& when)
{
    // %1 and %2 are filled one at a time; the last five values fill %3 to %7 in one multi-argument
    // arg(), so a percent sign inside those texts is not taken as a marker.
    return tr("%1, bet %2: %3 against %4, you played %5, best was %6, %7 credits given up")
        .arg(when)
        .arg(d.betSize)
        .arg(cards(d.hand), cRuleExample::shownCard(d.up), action(d.action), bestOf(d),
             credits(d.givenUp));
}

QString cPracticeWording::cannotDealAgain()
{
    return tr("This deal was recorded before the game kept each deal's next cards, so it cannot "
              "be dealt again.");
}

QString cPracticeWording::cardsMissing()
{
    return tr("This deal cannot be dealt again: the record does not hold its cards.");
}

QString cPracticeWording::reviewUnreadable()
{
    return tr("Your costliest decisions cannot be read from the record.");
}

QString cPracticeWording::nothingGivenUp()
{
    return tr("No decision has given up anything yet.");
}

QString cPracticeWording::title() { return tr("Tanvaro \u2014 Practice"); }

QString cPracticeWording::balance(long credits) { return tr("Practice balance: %1").arg(credits); }

QString cPracticeWording::runningCount(int best, int decisions, double givenUp)
{
    return tr("Practice: %1 of %2 decisions best, %3 credits given up")
        .arg(best)
        .arg(decisions)
        .arg(cNumberWording::decimal(givenUp, 1));
}

QString cPracticeWording::summary(cPracticeDrill::Kind kind, int deals, int best, int decisions,
                                  double givenUp, long net)
{
    // The net goes through practiceSigned, so a loss shows a true minus sign and no change shows
    // 0.
    return tr("Practice over (%1): %2 deals, %3 of %4 decisions best, %5 credits given up, a net "
              "of %6.")
        .arg(drill(kind))
        .arg(deals)
        .arg(best)
        .arg(decisions)
        .arg(cNumberWording::decimal(givenUp, 1), practiceSigned(net));
}

QString cPracticeWording::noPositions(cPracticeDrill::Kind kind)
{
    // The drill's caption appears inside typographic quotation marks.
    return tr("There is nothing to practise in \u201c%1\u201d yet.").arg(drill(kind));
}
