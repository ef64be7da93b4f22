/*
 * Formats numbers in the default locale with group separators turned off; every function takes a
 * fresh locale, so a changed default shows on the next call.
 */
#include "cNumberWording.h"

QLocale cNumberWording::locale()
{
    QLocale shown;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown;
}

QString cNumberWording::decimal(double value, int places)
{
    return locale().toString(value, 'f', places);
}

QString cNumberWording::halves(long halves)
{
    // Even counts print whole, 4 halves as "2"; odd ones get one decimal, 3 as "1.5".
    return halves % 2 == 0 ? locale().toString(static_cast<qlonglong>(halves / 2))
                           : decimal(static_cast<double>(halves) / 2.0, 1);
}

QString cNumberWording::percent(double fraction, int places)
{
    const QLocale shown = locale();
    const QString number = shown.toString(fraction * 100.0, 'f', places);
    // The other languages keep the sign on the number's line with a no-break space.
    if (shown.language() == QLocale::English || shown.language() == QLocale::C)
        return number + QStringLiteral(" %");
    return number + QChar(0x00a0) + shown.percent();
}
