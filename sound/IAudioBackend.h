#pragma once

#include <stop_token>
#include <string>

// Plays WAV files for the sound manager. One sound at a time: a new sound cuts the previous one
// short.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Plays the file and returns when it has finished or has been cut short, by a newer sound or
    // by `cancel` (a cancel already requested keeps the sound from starting). A file that is
    // missing or cannot be played sounds a short alert in its place. `cancel` is requested from
    // the user-interface thread, which must not wait: what a stop callback does is only to wake
    // the player, whose own thread then stops the sound.
    virtual void playFile(const std::string& path, std::stop_token cancel) = 0;
};
