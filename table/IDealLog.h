#pragma once

#include "DealRecord.h"

// Where the table hands each finished deal (and each balance reset) for keeping. Called on the
// user-interface thread at the end of a handler: an implementation must not hold it.
class IDealLog {
public:
    virtual ~IDealLog() = default;
    virtual void record(DealRecord&& deal) = 0;
};
