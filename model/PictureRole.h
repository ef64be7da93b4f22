#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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

// The file in Cards/ each result picture is read from, in the order start-up reads them, the card
// back first. The three long-hand 21s share one picture but are read separately, so each keeps a
// picture of its own. The picture generator writes these files.
struct ResultPictureFile {
    PictureRole role;
    std::string_view file;
};
inline constexpr std::array<ResultPictureFile, 18> resultPictureFiles{{
    {PictureRole::Back, "back.gif"},
    {PictureRole::Win, "win.gif"},
    {PictureRole::Lose, "lose.gif"},
    {PictureRole::Push, "push.gif"},
    {PictureRole::Blackjack, "blackjack.gif"},
    {PictureRole::NoBlackjack, "NO_blackjack.gif"},
    {PictureRole::Surrender, "surrender.gif"},
    {PictureRole::Busted, "busted.gif"},
    {PictureRole::Bonus678, "678.gif"},
    {PictureRole::Bonus678Spades, "678spades.gif"},
    {PictureRole::Bonus678Suited, "678suited.gif"},
    {PictureRole::Bonus777, "777.gif"},
    {PictureRole::Bonus777Spades, "777spades.gif"},
    {PictureRole::Bonus777Suited, "777suited.gif"},
    {PictureRole::Bonus7sVs7, "7svs7.gif"},
    {PictureRole::Bonus5Card21, "5card21.gif"},
    {PictureRole::Bonus6Card21, "5card21.gif"},
    {PictureRole::Bonus7Card21, "5card21.gif"},
}};
static_assert(resultPictureFiles[0].role == PictureRole::Back);

// The file of a result picture; empty for a card or no picture.
constexpr std::string_view resultPictureFile(PictureRole role)
{
    for (const ResultPictureFile& entry : resultPictureFiles)
        if (entry.role == role)
            return entry.file;
    return {};
}
