#include "cHintWording.h"

#include "text/cNumberWording.h"

#include <cmath>

QString cHintWording::actionName(OddsAction action)
{
    switch (action) {
    //: The hint's action: take no more cards.
    case OddsAction::Stand: return tr("Stand");
    //: The hint's action: take another card.
    case OddsAction::Hit: return tr("Hit");
    //: The hint's action: double down.
    case OddsAction::Double: return tr("Double");
    //: The hint's action: split a pair.
    case OddsAction::Split: return tr("Split");
    //: The hint's action: give up the hand for half the bet.
    case OddsAction::Surrender: return tr("Surrender");
    }
    return {};
}

QString cHintWording::signedValue(double value, int decimals)
{
    const QString digits = cNumberWording::decimal(std::fabs(value), decimals);
    if (digits == cNumberWording::decimal(0, decimals))
        return digits;
    return (value < 0 ? QString(QChar(0x2212)) : QStringLiteral("+")) + digits;
}

QString cHintWording::of(const cHint& hint)
{
    const double bestValue = hint.valueOf(hint.best);
    int decimals = 2;
    for (const cHint::Entry& e : hint.entries) {
        while (decimals < 4 && e.action != hint.best && e.value != bestValue &&
               signedValue(e.value, decimals) == signedValue(bestValue, decimals))
            ++decimals;
    }
    //: The F1 hint's first line: the best play for this hand.
    QString text = tr("Best: %1").arg(actionName(hint.best)) + QStringLiteral("   ");
    QString separator;
    for (const cHint::Entry& e : hint.entries) {
        //: An action of the hint and its expected net, as "Hit −0.35".
        text += separator + tr("%1 %2").arg(actionName(e.action), signedValue(e.value, decimals));
        separator = QStringLiteral(" \u00b7 ");
    }
    if (hint.insurance)
        //: Insurance in the hint, with its expected net.
        text += separator + tr("Insurance %1").arg(signedValue(*hint.insurance, decimals));
    return text;
}
