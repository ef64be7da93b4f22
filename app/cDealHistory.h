#pragma once

#include "table/IDealHistory.h"

#include <QPointer>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The player's record kept in an SQLite database through Qt SQL: one row per deal and per balance
// reset, written in a transaction of its own on a thread of its own (so a deal's end never waits
// for the disk), in a write-ahead journal, so a program killed at any moment loses at most the
// deal in progress.
//
// The writing thread runs ten steps of niceness below the thread that starts it (on Linux).
//
// Faults are told once, through the notice given, and the game plays on: a folder that cannot be
// written keeps this session in memory; a damaged file is kept beside the new one under another
// name; a record written by a newer version is shown but never changed.
class cDealHistory : public IDealHistory {
public:
    // Told to the player, on the thread of `context`.
    using Notice = std::function<void(const QString& text)>;
    // Rates the decisions of a deal before it is written (on the writing thread).
    using Rater = std::function<void(DealRecord& deal)>;

    static constexpr int schemaVersion = 2;
    static constexpr int writerNiceness = 10;
    static constexpr const char* fileName = "history.sqlite";

    // The record in the program's data folder.
    static QString defaultPath();

    // Opens nothing yet: the file is opened on the record's thread, which starts with start() or
    // with the first request, whichever comes first.
    cDealHistory(const QString& path, QObject* context, Notice notice, Rater rater = {});
    // Writes what is still waiting, then closes.
    ~cDealHistory() override;

    // IDealLog
    void record(DealRecord&& deal) override;
    // IDealHistory; each waits for the deals still being written.
    Figures figures() override;
    bool exportCsv(const std::string& path, std::string& error) override;
    bool clear(std::string& error) override;

    // Starts the record's thread, which opens the file (and tells of a fault found in it).
    // The program calls this once its window's first frame is out.
    void start();

    Keeping keeping();
    // Waits until every deal handed over so far has been written.
    void flush();

    // The CSV header and its first data column, for readers of the export.
    static QString csvHeader();

private:
    struct Store;
    using Task = std::function<void(Store&)>;
    void post(Task task);
    void run();

    QString path;
    QPointer<QObject> context;
    Notice notice;
    Rater rater;

    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Task> tasks;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};
