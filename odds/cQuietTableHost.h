#pragma once

#include "table/ITableHost.h"

// A host with no window: nothing to paint, no pauses, and a Reset Balance that always accepts.
class cQuietTableHost : public ITableHost {
public:
    void repaintNow() override {}
    void sleepMs(int) override {}
    void messageBox(const std::string&) override {}
    bool showResetBalanceDialog() override { return true; }
    void closeWindow() override {}
};
