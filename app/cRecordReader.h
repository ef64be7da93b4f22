#pragma once

#include "table/IDealHistory.h"

#include <QString>

class cRecordFile;
class cRecordSession;

// Reads the record: the figures of this session and of all time (read from the database's sums,
// not deal by deal), the balance after every deal, the costliest decisions; and the export of
// every deal as CSV. The deals the file does not hold count as the session keeps them.
class cRecordReader {
public:
    cRecordReader(cRecordFile& file, const cRecordSession& session) : file(file), session(session) {}

    IDealHistory::Figures figures();
    // False with a reason when the export cannot be written.
    bool exportCsv(const QString& target, QString& error);

private:
    void readAll(IDealHistory::Figures& f);

    cRecordFile& file;
    const cRecordSession& session;
};
