#pragma once

#include "table/DealRecord.h"

#include <functional>
#include <memory>

class cHintAdvisor;

// The rating of a recorded deal's decisions by the F1 hint's model, for the record to run on its
// own thread before it writes each deal. The model stays inside the window's library.
namespace DecisionRater {
// By `advisor`, the window's (MainWindow::hintAdvisor), so the program holds one; null: one of
// its own, working its data out.
std::function<void(DealRecord&)> make(std::shared_ptr<cHintAdvisor> advisor);
}
