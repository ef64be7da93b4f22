#pragma once

#include <cstdint>

// The per-user settings store as the core sees it. Each read gives the key's default when the
// value is absent or is not a 16-bit decimal number; each write answers whether it was saved.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int16_t readBalance() = 0; // default 0
    virtual bool writeBalance(int16_t credits) = 0;
    virtual int16_t readSoundLevel() = 0; // default 1
    virtual bool writeSoundLevel(int16_t level) = 0;
    virtual int16_t readStartupNumber() = 0; // default 0
    virtual bool writeStartupNumber(int16_t number) = 0;
    virtual int16_t readQuittingNumber() = 0; // default 0
    virtual bool writeQuittingNumber(int16_t number) = 0;
    virtual int16_t readCoach() = 0; // default 0: the coach is off
    virtual bool writeCoach(int16_t on) = 0;
};
