#pragma once

#include <cstdint>

// The categories of clip the table asks the sound manager for. The sound manager's category
// table (its rows in this order) gives each its request name, folder and clips.
enum class SoundCategoryId : uint8_t {
    Startup,
    Quitting,
    BigWin,
    SmallWin,
    Nothing,
    ResetCreds,
    Surrender,
    About,
    Super,
};
inline constexpr int soundCategoryCount = 9;
