#pragma once

#include <cstdint>

// What a picture place shows, named by its role. Cards carry their deck value (0 to 51).
enum class PictureRole : uint8_t {
    None,
    Card,      // a large card picture, by deck value
    SmallCard, // a small card picture, by deck value
    Back,
    Win,
    Lose,
    Push,
    Blackjack,
    NoBlackjack,
    Surrender,
    Busted,
    Bonus678,
    Bonus678Spades,
    Bonus678Suited,
    Bonus777,
    Bonus777Spades,
    Bonus777Suited,
    Bonus7sVs7,
    Bonus5Card21,
    Bonus6Card21,
    Bonus7Card21,
};
