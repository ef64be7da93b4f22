#pragma once

#include "SoundCategoryId.h"

// The sound manager as the table sees it.
class ISoundRequests {
public:
    virtual ~ISoundRequests() = default;
    // Plays the next clip of a category; ignored while sound is off.
    virtual void pumpTheJam(SoundCategoryId category) = 0;
    virtual void setPlayStatus(bool play) = 0;
};
