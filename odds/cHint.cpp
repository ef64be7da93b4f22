#include "cHint.h"

#include <cmath>
#include <cstdio>

namespace {

// A signed value with a true minus sign, as "−0.21" or "+0.04".
std::string signedValue(double value, int decimals)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
    // A value that rounds to zero carries no sign.
    bool zero = true;
    for (const char* c = digits; *c; ++c)
        zero = zero && (*c == '0' || *c == '.');
    if (zero)
        return digits;
    return std::string(value < 0 ? "\u2212" : "+") + digits;
}

} // namespace

double cHint::valueOf(OddsAction action) const
{
    for (const Entry& e : entries)
        if (e.action == action)
            return e.value;
    return 0;
}

std::string cHint::actionName(OddsAction action)
{
    switch (action) {
    case OddsAction::Stand: return "Stand";
    case OddsAction::Hit: return "Hit";
    case OddsAction::Double: return "Double";
    case OddsAction::Split: return "Split";
    case OddsAction::Surrender: return "Surrender";
    }
    return {};
}

std::string cHint::text() const
{
    // Two decimals, or more where the best and another action would read alike.
    const double bestValue = valueOf(best);
    int decimals = 2;
    for (const Entry& e : entries) {
        while (decimals < 4 && e.action != best && e.value != bestValue &&
               signedValue(e.value, decimals) == signedValue(bestValue, decimals))
            ++decimals;
    }

    std::string text = "Best: " + actionName(best) + "   ";
    const char* separator = "";
    for (const Entry& e : entries) {
        text += separator + actionName(e.action) + " " + signedValue(e.value, decimals);
        separator = " \u00b7 ";
    }
    if (insurance)
        text += separator + std::string("Insurance ") + signedValue(*insurance, decimals);
    return text;
}
