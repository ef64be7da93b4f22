#include "SettlementSound.h"

#include "model/TableRules.h"

#include <cmath>

std::optional<SoundCategoryId> settlementSound(int16_t lastWin, int16_t betSize,
                                 const std::function<bool()>& gatePasses)
{
    // The return in tenths of the bet, to the nearest (halves to even).
    const long w = std::lrint(lastWin / (betSize * 0.1));
    namespace R = TableRules;
    if (w >= R::superFromTenths)
        return SoundCategoryId::Super;
    if (w >= R::bigWinFromTenths)
        return SoundCategoryId::BigWin;
    if (gatePasses() && w >= R::smallWinFromTenths)
        return SoundCategoryId::SmallWin;
    if (gatePasses() && w == 0)
        return SoundCategoryId::Nothing;
    return std::nullopt;
}
