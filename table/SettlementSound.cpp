#include "SettlementSound.h"

#include <cmath>

std::string_view settlementSound(int16_t lastWin, int16_t betSize,
                                 const std::function<bool()>& gatePasses)
{
    // The return in tenths of the bet, to the nearest (halves to even).
    const long w = std::lrint(lastWin / (betSize * 0.1));
    if (w >= 101)
        return "super";
    if (w >= 51)
        return "big win";
    if (gatePasses() && w >= 16)
        return "small win";
    if (gatePasses() && w == 0)
        return "nothing";
    return {};
}
