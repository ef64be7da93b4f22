#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The category settlement asks for by the size of the deal's return: "super", "big win", "small
// win", "nothing", or none (empty). `gatePasses` is the random gate of the minor comments; it is
// drawn only where the choice needs it, once for "small win" and once more for "nothing".
std::string_view settlementSound(int16_t lastWin, int16_t betSize,
                                 const std::function<bool()>& gatePasses);
