#pragma once

#include <QString>

class cRecordFile;
class cRecordSession;
struct DealRecord;

// Writes to the record: each deal in a transaction of its own (with its next cards and its
// decisions below best play), so a program killed at any moment loses at most the deal in
// progress; and the reset, which forgets every deal. A deal the file cannot take is kept in the
// session, and the rest of the session with it.
class cRecordWriter {
public:
    cRecordWriter(cRecordFile& file, cRecordSession& session) : file(file), session(session) {}

    void write(const DealRecord& deal);
    // False with a reason when the record cannot be reset.
    bool clear(QString& error);

private:
    cRecordFile& file;
    cRecordSession& session;
};
