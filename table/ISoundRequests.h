#pragma once

#include <string>

// The sound manager as the table sees it.
class ISoundRequests {
public:
    virtual ~ISoundRequests() = default;
    // Plays the next clip of a category ("startup", "big win", ...); ignored while sound is off.
    virtual void pumpTheJam(const std::string& msg) = 0;
    virtual void setPlayStatus(bool play) = 0;
};
