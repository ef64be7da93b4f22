#pragma once

#include "cRecordFile.h"
#include "cRecordReader.h"
#include "cRecordSession.h"
#include "cRecordWriter.h"

#include "table/IDealHistory.h"

#include <QString>

// The player's record as plain, synchronous code: its file, this session, the writer and the
// reader together. Used on one thread only: the background lane's in the game (cDealHistory),
// the program's own for the export from the command line. The file is opened by the first
// request, or by open().
class cDealStore {
public:
    using Figures = IDealHistory::Figures;
    using Keeping = IDealHistory::Keeping;

    explicit cDealStore(const QString& path);

    void open() { file.open(); }
    // Closes the file; the store is not used after it.
    void close() { file.close(); }

    void write(const DealRecord& deal);
    Figures figures();
    // False with a reason when the export cannot be written.
    bool exportCsv(const QString& target, QString& error);
    // False with a reason when the record cannot be reset.
    bool clear(QString& error);
    Keeping keeping();

    // A fault found in the record, told once; empty when there is nothing (new) to tell.
    QString takeNotice() { return file.takeNotice(); }

private:
    cRecordFile file;
    cRecordSession session;
    cRecordWriter writer;
    cRecordReader reader;
};
