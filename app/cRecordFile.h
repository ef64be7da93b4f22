#pragma once

#include "table/IDealHistory.h"

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The record's file: opening it (or making it and its folder), checking it, moving a damaged one
// aside and starting anew, upgrading a record of the version before in place, and closing it. It
// says how the record is kept and holds the one notice the player is told of its faults.
//
// A folder that cannot be written keeps the session in memory (SessionOnly); a record written by
// a newer version is opened read-only and never changed (ReadOnly). Used on one thread only, the
// one that opened it.
class cRecordFile {
public:
    using Keeping = IDealHistory::Keeping;

    static constexpr int schemaVersion = 2;

    explicit cRecordFile(QString path);
    ~cRecordFile();
    cRecordFile(const cRecordFile&) = delete;
    cRecordFile& operator=(const cRecordFile&) = delete;

    // Opens the file, or creates it; sets keeping(). Once: later calls do nothing.
    void open();
    void close();

    const QString& path() const { return file; }
    QSqlDatabase& database() { return db; }
    Keeping keeping() const { return kept; }
    // The database can be read.
    bool readable() const { return isOpen; }

    // The file cannot be written after all (`why`): the rest of the session is kept in memory.
    void sessionOnly(const QString& why);
    // The notice for the player, once: empty when there is none or it has been taken.
    QString takeNotice();

private:
    void tell(const QString& text);
    bool openFile(bool readOnly);
    void closeFile();
    // Empty when the file reads as a record; otherwise what is wrong with it.
    QString check(int& version);
    bool keepDamaged(const QString& damage);
    bool prepareSchema(int version);
    bool reviewOlderDeals(QSqlQuery& q);

    QString file;
    QString connection;
    QSqlDatabase db;
    Keeping kept = Keeping::Kept;
    bool opened = false; // open() has run
    bool isOpen = false;
    bool told = false; // the player has been told of a fault
    QString notice;
};
