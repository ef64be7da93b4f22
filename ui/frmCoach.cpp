/*
 * Builds the coach's message box from an objection: the best play and the chosen play by name,
 * their values worded as credits, and one button for each play. choice() then reports which button
 * closed the box.
 */
#include "frmCoach.h"

#include "cWindowLook.h"
#include "text/cNumberWording.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Credits as the coach shows them: two decimals, a true minus sign.
QString coachCredits(double value)
{
    // The sign is added by hand: a value whose wording matches zero's shows no minus, and every
    // other negative value gets U+2212 rather than a hyphen.
    QString text = cNumberWording::decimal(std::abs(value), 2);
    if (value < 0 && text != cNumberWording::decimal(0, 2))
        text.prepend(QChar(0x2212));
    return text;
}

} // namespace

QString frmCoach::playName(CoachPlay play)
{
    switch (play) {
    case CoachPlay::Stand: return tr("Stand");
    case CoachPlay::Hit: return tr("Hit");
    case CoachPlay::Double: return tr("Double");
    case CoachPlay::Split: return tr("Split");
    case CoachPlay::Surrender: return tr("Surrender");
    case CoachPlay::Insurance: return tr("Insurance");
    }
    // Reached only for a value outside the listed plays, and the name is then empty.
    return {};
}

frmCoach::frmCoach(const cCoachJudge::Objection& o, int betSize, QWidget* parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("frmCoach"));
    setWindowTitle(tr("Coach"));
    setIcon(QMessageBox::NoIcon);
    setFont(cWindowLook::defaultFont());
    const QString best = playName(cCoachJudge::playOf(o.best));
    const QString chosen = playName(o.chosen);
    // Insurance is weighed against not buying it; every other play against the best.
    const QString other = o.chosen == CoachPlay::Insurance ? tr("no insurance") : best;
    // The first arg fills %1 to %3 (both places of %2), the single arg puts the bet in %4, and the
    // last arg fills %5 to %7.
    setText(tr("%1 is best here. %2 gives up %3 credits of your bet of %4: %2 %5, %6 %7.")
                .arg(best, chosen, coachCredits(o.givenUp()))
                .arg(betSize)
                .arg(coachCredits(o.chosenValue), other, coachCredits(o.bestValue)));
    cmdInstead = addButton(tr("%1 instead").arg(best), QMessageBox::AcceptRole);
    cmdInstead->setObjectName(QStringLiteral("cmdInstead"));
    cmdAnyway = addButton(tr("%1 anyway").arg(chosen), QMessageBox::AcceptRole);
    cmdAnyway->setObjectName(QStringLiteral("cmdAnyway"));
    setDefaultButton(cmdInstead);
}

frmCoach::Choice frmCoach::choice() const
{
    if (clickedButton() == cmdInstead)
        return Choice::Best;
    if (clickedButton() == cmdAnyway)
        return Choice::Chosen;
    return Choice::Nothing;
}

void frmCoach::keyPressEvent(QKeyEvent* event)
{
    // Escape makes no play: the table is left as it was.
    if (event->matches(QKeySequence::Cancel)) {
        // Rejecting here leaves no button recorded as clicked, so choice() returns Nothing.
        reject();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
