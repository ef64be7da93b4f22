#pragma once

#include "table/DealRecord.h"

#include <functional>

// The rating of a recorded deal's decisions by the F1 hint's model, for the record to run on its
// own thread before it writes each deal. The model stays inside the window's library.
namespace DecisionRater {
std::function<void(DealRecord&)> make();
}
