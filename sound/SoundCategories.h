#pragma once

#include "table/SoundCategoryId.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

// Every category of clip the table can ask for: the request's name, its folder under "Sounds",
// the number of its first clip and how many clips it has, numbered on from the first. The sound
// manager, the asset checks and tools/record-voices.sh (which reads these rows, one a line) all
// go by this table.
struct SoundCategory {
    std::string_view name;
    std::string_view folder;
    int16_t firstClip;
    int16_t clips;
};

// One row for each SoundCategoryId, in its order.
inline constexpr std::array<SoundCategory, soundCategoryCount> soundCategories{{
    {"startup", "startup", 1, 35},
    {"quitting", "quitting", 1, 35},
    {"big win", "big win", 1, 35},
    {"small win", "small win", 1, 50},
    {"nothing", "nothing", 1, 65},
    {"reset creds", "reset creds", 1, 31},
    {"surrender", "surrender", 1, 10},
    {"about", "misc", 2, 1},
    {"super", "misc", 3, 5},
}};

// The row of a category.
constexpr const SoundCategory& soundCategory(SoundCategoryId id)
{
    return soundCategories[static_cast<size_t>(id)];
}

// The category of a request name.
constexpr SoundCategoryId soundCategoryId(std::string_view name)
{
    for (size_t i = 0; i < soundCategories.size(); ++i)
        if (soundCategories[i].name == name)
            return static_cast<SoundCategoryId>(i);
    throw std::invalid_argument("no such sound category");
}

static_assert(soundCategory(SoundCategoryId::Startup).name == "startup" &&
              soundCategory(SoundCategoryId::Quitting).name == "quitting" &&
              soundCategory(SoundCategoryId::BigWin).name == "big win" &&
              soundCategory(SoundCategoryId::SmallWin).name == "small win" &&
              soundCategory(SoundCategoryId::Nothing).name == "nothing" &&
              soundCategory(SoundCategoryId::ResetCreds).name == "reset creds" &&
              soundCategory(SoundCategoryId::Surrender).name == "surrender" &&
              soundCategory(SoundCategoryId::About).name == "about" &&
              soundCategory(SoundCategoryId::Super).name == "super",
              "the rows follow SoundCategoryId");

// The row of a category by its request name.
constexpr const SoundCategory& soundCategory(std::string_view name)
{
    for (const SoundCategory& category : soundCategories)
        if (category.name == name)
            return category;
    throw std::invalid_argument("no such sound category");
}
