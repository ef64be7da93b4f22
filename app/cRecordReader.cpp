/*
 * Builds the figures and the CSV export by joining what the database holds with the deals the
 * session keeps in memory. When the file is readable, its sums and rows come first. The unsaved
 * deals are then added on top, in the order they were kept, so a session whose file could not be
 * written still shows every deal. Both paths only read the file's connection and never change the
 * session.
 */
#include "cRecordReader.h"

#include "cCostliestDecisions.h"
#include "cRecordFile.h"
#include "cRecordRows.h"
#include "cRecordSession.h"

#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

IDealHistory::Figures cRecordReader::figures()
{
    IDealHistory::Figures f;
    f.keeping = file.keeping();
    f.session = session.tally;
    f.costliestSession = session.costliest;
    // The session's tally and costliest list need no file. Everything all-time starts from the
    // database only when it can be read; otherwise it starts empty.
    if (file.readable()) {
        readAll(f);
        f.reviewRead = cCostliestDecisions::read(file.database(), f.costliestAllTime);
    }
    // Unsaved deals get the same negative numbers keepUnsaved gave them: the first is -1, the
    // second -2. This keeps them apart from saved deals, which are numbered by their row id.
    for (size_t i = 0; i < session.unsaved.size(); ++i) {
        const DealRecord& deal = session.unsaved[i];
        f.allTime.add(deal);
        f.balances.push_back({deal.balanceAfter, deal.kind == DealRecord::Kind::BalanceReset});
        cCostliestDecisions::addFromDeal(deal, -static_cast<int64_t>(i + 1), f.costliestAllTime);
    }
    // Trimmed once, after both the stored and the unsaved decisions are in, so the list ranks them
    // together.
    cCostliestDecisions::keepCostliest(f.costliestAllTime);
    return f;
}

void cRecordReader::readAll(IDealHistory::Figures& f)
{
    QSqlQuery q(file.database());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral(
            "SELECT COUNT(*), SUM(won), SUM(pushed), SUM(lost), SUM(surrendered), "
            "SUM(blackjacks), SUM(bonus_hands), SUM(decisions), SUM(best_decisions), "
            "SUM(given_up), SUM(staked), SUM(returned) FROM deals WHERE kind = 0")) && q.next()) {
        cRecordTally::Counts c;
        c.won = q.value(1).toLongLong();
        c.pushed = q.value(2).toLongLong();
        c.lost = q.value(3).toLongLong();
        c.surrendered = q.value(4).toLongLong();
        c.blackjacks = q.value(5).toLongLong();
        c.bonusHands = q.value(6).toLongLong();
        c.decisions = q.value(7).toLongLong();
        c.bestDecisions = q.value(8).toLongLong();
        // The only column read as a double. It is the only fractional count, and csvLine prints it
        // with two decimals.
        c.givenUp = q.value(9).toDouble();
        f.allTime.add(c, q.value(0).toLongLong(), q.value(10).toLongLong(), q.value(11).toLongLong());
    }
    // Rows with no bonus are stored as -1 and filtered out here.
    if (q.exec(QStringLiteral("SELECT bonus_row, COUNT(*) FROM deals WHERE kind = 0 AND "
                              "bonus_row >= 0 GROUP BY bonus_row"))) {
        while (q.next()) {
            const int row = q.value(0).toInt();
            // A stored row outside the tally's table is skipped rather than written past the
            // array.
            if (row >= 0 && row < cRecordTally::bonusRows)
                f.allTime.counts.bonus[row] += q.value(1).toLongLong();
        }
    }
    if (q.exec(QStringLiteral("SELECT bet, COUNT(*), SUM(staked) FROM deals WHERE kind = 0 GROUP BY bet"))) {
        while (q.next())
            f.allTime.addBets(static_cast<int16_t>(q.value(0).toInt()), q.value(1).toLongLong(),
                              q.value(2).toLongLong());
    }
    // Every row, resets included, in insertion order, so the balance line shows each reset as a
    // marked point. kind is non-zero only for a reset.
    if (q.exec(QStringLiteral("SELECT balance_after, kind FROM deals ORDER BY id"))) {
        while (q.next())
            f.balances.push_back({static_cast<int16_t>(q.value(0).toInt()), q.value(1).toInt() != 0});
    }
}

bool cRecordReader::exportCsv(const QString& target, QString& error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit(). A failed
    // export leaves any earlier file at the target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error = out.errorString();
        return false;
    }
    out.write(cRecordRows::csvHeader().toUtf8());
    out.write("\n");
    // One running number across both sources. With 3 stored deals, the first unsaved deal is
    // written as number 4.
    qlonglong number = 0;
    if (file.readable()) {
        QSqlQuery q(file.database());
        q.setForwardOnly(true);
        QStringList names;
        for (const char* column : cRecordRows::columns())
            names << QLatin1String(column);
        // The SELECT lists the columns in columns() order, so q.value(i) lines up with the column
        // csvLine formats at index i.
        if (!q.exec(QStringLiteral("SELECT %1 FROM deals ORDER BY id").arg(names.join(QLatin1Char(','))))) {
            error = q.lastError().text();
            // Drops the temporary file. The header already written never reaches the target.
            out.cancelWriting();
            return false;
        }
        QVariantList row;
        while (q.next()) {
            row.clear();
            for (int i = 0; i < cRecordRows::columnCount(); ++i)
                row << q.value(i);
            out.write(cRecordRows::csvLine(++number, row).toUtf8());
            out.write("\n");
        }
    }
    // Unsaved deals go through the same row shape as stored ones, so both kinds read the same in
    // the export.
    for (const DealRecord& deal : session.unsaved) {
        out.write(cRecordRows::csvLine(++number, cRecordRows::rowOf(deal)).toUtf8());
        out.write("\n");
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}
