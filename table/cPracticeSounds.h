#pragma once

#include "ISoundRequests.h"

// The practice table's sounds: the table's own, but never the start-up or the quitting clip,
// whose turn the sound manager keeps in the settings file that practice must not touch.
class cPracticeSounds : public ISoundRequests {
public:
    explicit cPracticeSounds(ISoundRequests& sound) : sound(sound) {}

    void pumpTheJam(SoundCategoryId category) override
    {
        if (category != SoundCategoryId::Startup && category != SoundCategoryId::Quitting)
            sound.pumpTheJam(category);
    }
    void setPlayStatus(bool play) override { sound.setPlayStatus(play); }

private:
    ISoundRequests& sound;
};
