#pragma once

#include "table/ISoundRequests.h"

// Sound requests that go nowhere.
class cQuietSound : public ISoundRequests {
public:
    void pumpTheJam(const std::string&) override {}
    void setPlayStatus(bool) override {}
};
