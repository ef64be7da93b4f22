#include "SettlementSound.h"

#include "model/TableRules.h"

#include <cmath>

std::string_view settlementSound(int16_t lastWin, int16_t betSize,
                                 const std::function<bool()>& gatePasses)
{
    // The return in tenths of the bet, to the nearest (halves to even).
    const long w = std::lrint(lastWin / (betSize * 0.1));
    namespace R = TableRules;
    if (w >= R::superFromTenths)
        return "super";
    if (w >= R::bigWinFromTenths)
        return "big win";
    if (gatePasses() && w >= R::smallWinFromTenths)
        return "small win";
    if (gatePasses() && w == 0)
        return "nothing";
    return {};
}
