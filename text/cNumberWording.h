#pragma once

#include <QLocale>
#include <QString>

// Numbers in the player's language: "1.5" in English, "1,5" in German, French and Spanish. The
// language is the default locale the catalogues set (cCatalogues); amounts are written without a
// thousands separator in every language, as the table's boxes show them ("32767").
class cNumberWording {
public:
    // The default locale, without thousands separators.
    static QLocale locale();
    // `value` with `places` decimals: "0.98", "0,98".
    static QString decimal(double value, int places);
    // A multiple of the stake in halves: "2", "1.5", "1,5".
    static QString halves(long halves);
    // A fraction as a percentage with `places` decimals, the sign placed as the language places
    // it: "98.4 %" in English, "98,4 %" (a no-break space) in German, French and Spanish.
    static QString percent(double fraction, int places);
};
