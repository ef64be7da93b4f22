#pragma once

#include "cRecordFile.h"

#include "table/IDealHistory.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class cBackgroundLane;
class cDealStore;

// The player's record kept in an SQLite database through Qt SQL (cDealStore), its every request
// run on the background lane: a deal's end never waits for the disk, and the Statistics window's
// figures, the export and the reset come back as answers. The writes are never skipped, in the
// order made: one row per deal and per balance reset, each in a transaction of its own in a
// write-ahead journal, so a program killed at any moment loses at most the deal in progress; and
// when the lane closes, what is waiting is written and the file closed before its thread is
// joined.
//
// Faults are told once, through the notice given, and the game plays on: a folder that cannot be
// written keeps this session in memory; a damaged file is kept beside the new one under another
// name; a record written by a newer version is shown but never changed.
class cDealHistory : public QObject, public IDealHistory {
    Q_OBJECT
public:
    // Told to the player, on the lane owner's thread.
    using Notice = std::function<void(const QString& text)>;
    // Rates the decisions of a deal before it is written (on the lane).
    using Rater = std::function<void(DealRecord& deal)>;

    static constexpr int schemaVersion = cRecordFile::schemaVersion;
    static constexpr const char* fileName = "history.sqlite";

    // The record in the program's data folder.
    static QString defaultPath();

    // Opens nothing yet: the file is opened on the lane by start() or by the first request,
    // whichever comes first.
    cDealHistory(const QString& path, cBackgroundLane& lane, Notice notice, Rater rater = {});
    // Writes what is still waiting, then closes the file, on the lane; never waits for it.
    ~cDealHistory() override;

    // IDealLog
    void record(DealRecord&& deal) override;
    // IDealHistory
    void askFigures(FiguresReady ready) override;
    void exportCsv(const std::string& path, Finished finished) override;
    void clear(Finished finished) override;

    // Opens the file on the lane (and tells of a fault found in it). The program calls this once
    // its window's first frame is out.
    void start();
    // `done` once every deal handed over so far has been written.
    void whenWritten(std::function<void()> done);

    // The CSV header and its first data column, for readers of the export.
    static QString csvHeader();

private:
    struct Answer;
    void post(const QString& kind, std::function<void(cDealStore&, Answer&)> work,
              std::function<void(const Answer&)> done);
    void closeStore();

    QPointer<cBackgroundLane> lane;
    std::shared_ptr<cDealStore> store;
    Notice notice;
    Rater rater;
    bool started = false;
};
