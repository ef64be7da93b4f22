#pragma once

// The record's answers waited for, serving this thread's events meanwhile: for tests and
// benchmarks, which have nothing else to do; the game itself never waits for the record.

#include "lane/cBackgroundLane.h"
#include "table/IDealHistory.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// Serves this thread's events until `done`; false if it still is not after two minutes (the lane
// may first have to finish slow work of its own, on a machine busy with other builds).
inline bool serveUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// An answer that never comes is a fault of the record: the run stops there.
inline void answered(bool came, const char* what)
{
    if (!came) {
        std::fprintf(stderr, "the record never answered: %s\n", what);
        std::abort();
    }
}

inline IDealHistory::Figures figuresOf(IDealHistory& history)
{
    std::optional<IDealHistory::Figures> got;
    history.askFigures([&got](const IDealHistory::Figures& f) { got = f; });
    answered(serveUntil([&] { return got.has_value(); }), "figures");
    return *got;
}

// As the export and the reset answer: false with the reason given.
inline bool exported(IDealHistory& history, const std::string& path, std::string& error)
{
    std::optional<std::string> got;
    history.exportCsv(path, [&got](const std::string& e) { got = e; });
    answered(serveUntil([&] { return got.has_value(); }), "export");
    error = *got;
    return error.empty();
}

inline bool cleared(IDealHistory& history, std::string& error)
{
    std::optional<std::string> got;
    history.clear([&got](const std::string& e) { got = e; });
    answered(serveUntil([&] { return got.has_value(); }), "reset");
    error = *got;
    return error.empty();
}

// Once every deal handed to `history` (a cDealHistory) so far is written.
template <class History>
void written(History& history)
{
    bool done = false;
    history.whenWritten([&done] { done = true; });
    answered(serveUntil([&] { return done; }), "writes");
}

// Once everything posted to `lane` so far has run: a record destroyed before it has closed its
// file by then.
inline void settled(cBackgroundLane& lane)
{
    bool done = false;
    lane.postNeverSkipped([] { return QVariant(); }, nullptr, [&done](const QVariant&) { done = true; });
    answered(serveUntil([&] { return done; }), "the lane");
}
