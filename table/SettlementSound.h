#pragma once

#include "SoundCategoryId.h"

#include <cstdint>
#include <functional>
#include <optional>

// The category settlement asks for by the size of the deal's return: super, big win, small win,
// nothing, or none. `gatePasses` is the random gate of the minor comments; it is
// drawn only where the choice needs it, once for "small win" and once more for "nothing".
std::optional<SoundCategoryId> settlementSound(int16_t lastWin, int16_t betSize,
                                 const std::function<bool()>& gatePasses);
