#pragma once

#include "SoundCategoryId.h"
#include "model/TableRules.h"

#include <cmath>
#include <cstdint>
#include <optional>

// The category settlement asks for by the size of the deal's return: super, big win, small win,
// nothing, or none. `gatePasses` (any callable returning bool) is the random gate of the minor
// comments; it is drawn only where the choice needs it, once for "small win" and once more for
// "nothing". Written here, where the engine's gate is inlined into it: a simulation settles
// millions of deals, and a std::function between the two cost a twentieth of each.
template <class Gate>
std::optional<SoundCategoryId> settlementSound(int16_t lastWin, int16_t betSize, Gate&& gatePasses)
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
