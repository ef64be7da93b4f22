/*
 * Stores each finished deal and resets the record. write always counts the deal in the session's
 * tally first. It then either inserts the deal, with its next cards, in one transaction, or hands
 * it to the session when the file is not kept or cannot be read. A failed insert also moves the
 * rest of the session to memory through sessionOnly. clear refuses a read-only record and
 * otherwise empties both tables, then the session.
 */
#include "cRecordWriter.h"

#include "cCostliestDecisions.h"
#include "cRecordFile.h"
#include "cRecordRows.h"
#include "cRecordSession.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

void cRecordWriter::write(const DealRecord& deal)
{
    session.tally.add(deal);
    // SessionOnly and ReadOnly records, and files that never opened, take no writes; the deal
    // lives only in the session.
    if (file.keeping() != IDealHistory::Keeping::Kept || !file.readable()) {
        session.keepUnsaved(deal);
        return;
    }
    QStringList names, marks;
    for (const char* column : cRecordRows::columns()) {
        names << QLatin1String(column);
        marks << QStringLiteral("?");
    }
    // These two columns exist only in the table and not in the export. They are appended to the
    // names and to the values in the same order, after the shared columns.
    for (const char* column : {"missed", "most_given_up"}) {
        names << QLatin1String(column);
        marks << QStringLiteral("?");
    }
    QVariantList row = cRecordRows::rowOf(deal);
    row << cRecordRows::notNull(cCostliestDecisions::missedText(deal)) << cCostliestDecisions::mostGivenUp(deal);
    QSqlDatabase& db = file.database();
    bool ok = db.transaction();
    QSqlQuery q(db);
    if (ok) {
        ok = q.prepare(QStringLiteral("INSERT INTO deals (%1) VALUES (%2)")
                           .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (const QVariant& value : row)
            q.addBindValue(value);
        ok = ok && q.exec();
        // The new row's id links the deal_cards row to its deal. That same id numbers the deal
        // among the costliest decisions.
        const int64_t number = ok ? q.lastInsertId().toLongLong() : 0;
        if (ok && !deal.nextCards.empty()) {
            ok = q.prepare(QStringLiteral("INSERT INTO deal_cards (id, cards) VALUES (?, ?)"));
            q.addBindValue(QVariant::fromValue<qlonglong>(number));
            q.addBindValue(cCostliestDecisions::cardsBlob(deal.nextCards));
            ok = ok && q.exec();
        }
        ok = ok && db.commit();
        // Costly decisions are noted only once the deal is committed. A failed deal is noted
        // instead by keepUnsaved, with a negative number.
        if (ok)
            session.noteCostly(deal, number);
    }
    if (!ok) {
        // The query's error is preferred; when it has none, the failure came from starting or
        // committing the transaction.
        const QString why = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
        db.rollback();
        session.keepUnsaved(deal);
        // After this the file's keeping is no longer Kept, so every later write goes straight to
        // the session.
        file.sessionOnly(why);
    }
}

bool cRecordWriter::clear(QString& error)
{
    if (file.keeping() == IDealHistory::Keeping::ReadOnly) {
        error = QCoreApplication::translate("cDealHistory", "The record was written by a newer version of Tanvaro, which this "
                               "version does not change.");
        return false;
    }
    // A file that cannot be read holds nothing to delete; only the session is cleared.
    if (file.readable()) {
        QSqlDatabase& db = file.database();
        QSqlQuery q(db);
        if (!db.transaction() || !q.exec(QStringLiteral("DELETE FROM deals")) ||
            !q.exec(QStringLiteral("DELETE FROM deal_cards")) || !db.commit()) {
            error = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
            db.rollback();
            return false;
        }
        // Runs after the commit. Its result does not change the outcome, since the reset has
        // already succeeded.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    session.clear();
    return true;
}
