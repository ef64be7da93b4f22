#pragma once

#include "odds/cHint.h"

#include <QCoreApplication>
#include <QString>

// The F1 hint in the player's language: "Best: Stand   Stand −0.21 · Hit −0.35 · Double −0.70",
// the values written as the language writes decimals, with as many decimals as it takes to tell
// the best from every other offered action.
class cHintWording {
    Q_DECLARE_TR_FUNCTIONS(cHintWording)

public:
    static QString of(const cHint& hint);
    // The action's name as the hint and the coach say it ("Stand", "Steh" ...).
    static QString actionName(OddsAction action);
    // A signed value with a true minus sign, as "−0.21" or "+0.04"; one that rounds to zero
    // carries no sign.
    static QString signedValue(double value, int decimals);
};
