/*
 * Opens the SQLite record once, on first use, and keeps it in one of the Keeping states. A new
 * file gets the current schema, an older one is upgraded, a damaged one is renamed aside and
 * replaced, and a file of a newer schema is reopened read-only. A failing step leaves the session
 * in memory only. Each instance owns a Qt connection under a name of its own. The first fault is
 * held as a translated notice that takeNotice hands out once.
 */
#include "cRecordFile.h"

#include "cCostliestDecisions.h"
#include "cRecordRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QString quotedPath(const QString& path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }

// Qt registers connections by name for the whole process, so each instance numbers its own; the
// atomic keeps two instances built at once from getting the same number.
std::atomic<int> connectionCount{0};

} // namespace

cRecordFile::cRecordFile(QString path)
    : file(std::move(path)), connection(QStringLiteral("tanvaro-history-%1").arg(++connectionCount))
{
}

cRecordFile::~cRecordFile() { close(); }

// The handle is emptied before removeDatabase, so no copy of the connection is still held when it
// is removed. `opened` stays set, so a later open() does nothing.
void cRecordFile::close()
{
    isOpen = false;
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
}

void cRecordFile::tell(const QString& text)
{
    // Only the first notice of an instance is kept, even after takeNotice has emptied it. Example:
    // when a damaged file is moved aside but the new one cannot be opened, the player hears of the
    // damage, not of the session-only fallback.
    if (told)
        return;
    told = true;
    notice = text;
}

QString cRecordFile::takeNotice() { return std::exchange(notice, QString()); }

void cRecordFile::sessionOnly(const QString& why)
{
    kept = Keeping::SessionOnly;
    isOpen = false;
    // The connection stays registered here; close() removes it.
    if (db.isValid())
        db.close();
    tell(QCoreApplication::translate("cDealHistory", "Your record of deals cannot be written to %1 (%2).\n\n"
                        "The game plays on; Statistics shows this session only.")
             .arg(quotedPath(file), why));
}

bool cRecordFile::openFile(bool readOnly)
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    // A lock held by another connection is waited on for up to 2000 ms before the open or a
    // statement fails.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    return db.open();
}

void cRecordFile::closeFile()
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

void cRecordFile::open()
{
    if (opened)
        return;
    opened = true;
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) {
        sessionOnly(QCoreApplication::translate("cDealHistory", "its folder cannot be made"));
        return;
    }
    // Read before opening, since opening a missing file creates it; a new file keeps version 0 and
    // is built from scratch.
    const bool existed = info.exists();
    if (!openFile(false)) {
        sessionOnly(db.lastError().text());
        return;
    }
    int version = 0;
    if (existed) {
        const QString damage = check(version);
        if (!damage.isEmpty()) {
            if (!keepDamaged(damage))
                return;
            // The damaged file has been replaced by an empty one, so its schema is built anew.
            version = 0;
        }
    }
    if (version > schemaVersion) {
        closeFile();
        if (!openFile(true)) {
            sessionOnly(db.lastError().text());
            return;
        }
        kept = Keeping::ReadOnly;
        isOpen = true;
        tell(QCoreApplication::translate("cDealHistory", "Your record of deals at %1 was written by a newer version of "
                            "Tanvaro.\n\nStatistics shows it, but this version adds nothing to "
                            "it: this session's deals are not kept.")
                 .arg(quotedPath(file)));
        return;
    }
    if (!prepareSchema(version))
        return;
    // Set only once the schema is ready; every failure above leaves it false.
    isOpen = true;
}

QString cRecordFile::check(int& version)
{
    QSqlQuery q(db);
    // Returns the first error text, or quick_check's verdict when its first row is not "ok". An
    // empty result means no fault was found.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return q.lastError().text();
    version = q.value(0).toInt();
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return q.lastError().text();
    const QString verdict = q.value(0).toString();
    if (verdict != QLatin1String("ok"))
        return verdict;
    // For a version this code knows, counting the deals proves that the table exists and can be
    // read. A version-0 file or a newer one skips this.
    if (version > 0 && version <= schemaVersion) {
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM deals")) || !q.next())
            return q.lastError().text();
    }
    return {};
}

// Moves a damaged file aside (nothing is deleted) and starts a new one.
bool cRecordFile::keepDamaged(const QString& damage)
{
    closeFile();
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = file + QStringLiteral(".damaged-") + stamp;
    // A second rename in the same second gives ".damaged-<stamp>-2", then -3, until a name is
    // free.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(file, aside)) {
        sessionOnly(QCoreApplication::translate("cDealHistory", "it is damaged (%1) and cannot be moved aside").arg(damage));
        return false;
    }
    // The journal files follow under the same new name, so the moved copy keeps its last
    // transactions; a failed rename of them is not reported.
    for (const char* journal : {"-wal", "-shm"}) {
        const QString side = file + QLatin1String(journal);
        if (QFileInfo::exists(side))
            QFile::rename(side, aside + QLatin1String(journal));
    }
    tell(QCoreApplication::translate("cDealHistory", "Your record of deals was damaged (%1).\n\nIt has been kept as %2, "
                        "and a new record has been started.")
             .arg(damage, quotedPath(aside)));
    if (!openFile(false)) {
        sessionOnly(db.lastError().text());
        return false;
    }
    return true;
}

bool cRecordFile::prepareSchema(int version)
{
    QSqlQuery q(db);
    // The write-ahead journal: a deal's transaction is whole or absent after a crash, and
    // reading never waits for writing.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
        sessionOnly(q.lastError().text());
        return false;
    }
    if (version == schemaVersion)
        return true;
    // Version 2 keeps the decisions below best play with each deal, and each deal's next
    // cards in a table of their own (80 bytes a deal that the figures' scans of every deal
    // need not read); a record of version 1 gains them in place, its deals holding none.
    const QStringList added{
        QStringLiteral("missed TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("most_given_up REAL NOT NULL DEFAULT 0"),
    };
    QStringList steps;
    // Version 1 gains the two columns in place. Otherwise the deals table is built from
    // cRecordRows::columns(): the named text columns as TEXT, given_up as REAL, the rest as
    // INTEGER, then the two added columns.
    if (version == 1) {
        for (const QString& column : added)
            steps << QStringLiteral("ALTER TABLE deals ADD COLUMN ") + column;
    } else {
        QStringList defs;
        for (const char* column : cRecordRows::columns()) {
            const QString name = QLatin1String(column);
            const bool text = name == QLatin1String("dealer") || name == QLatin1String("hands") ||
                              name == QLatin1String("outcomes") || name == QLatin1String("stakes") ||
                              name == QLatin1String("returns") || name == QLatin1String("actions") ||
                              name == QLatin1String("ratings");
            const bool real = name == QLatin1String("given_up");
            defs << name + (text ? QStringLiteral(" TEXT NOT NULL") : real ? QStringLiteral(" REAL NOT NULL")
                                                                          : QStringLiteral(" INTEGER NOT NULL"));
        }
        defs << added;
        steps << QStringLiteral("CREATE TABLE IF NOT EXISTS deals (id INTEGER PRIMARY KEY, %1)")
                     .arg(defs.join(QStringLiteral(", ")));
    }
    steps << QStringLiteral("CREATE TABLE IF NOT EXISTS deal_cards (id INTEGER PRIMARY KEY, cards BLOB NOT NULL)")
          << QStringLiteral("CREATE INDEX IF NOT EXISTS deals_most_given_up ON deals (most_given_up)")
          << QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion);
    // The chained `ok` stops at the first failing step, and the version stamp is among the steps.
    // The error comes from the query when it holds one, else from the database (a failed begin or
    // commit). All is rolled back and the session kept in memory.
    bool ok = db.transaction();
    for (const QString& step : steps)
        ok = ok && q.exec(step);
    if (version == 1)
        ok = ok && reviewOlderDeals(q);
    ok = ok && db.commit();
    if (!ok) {
        const QString why = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
        db.rollback();
        sessionOnly(why);
    }
    return ok;
}

// The costly decisions of the deals recorded before the record kept them, as far as their
// rows tell (cCostliestDecisions::missedOfOlderRow).
bool cRecordFile::reviewOlderDeals(QSqlQuery& q)
{
    // The rows are gathered first because the same query is then prepared for the UPDATE, which
    // would end the SELECT still being read. Only rows of kind 0 that gave something up are looked
    // at, and each rebuilt deal gets its whole given_up as most_given_up.
    std::vector<std::tuple<qlonglong, QString, double>> found;
    if (!q.exec(QStringLiteral("SELECT id, dealer, hands, actions, ratings, given_up FROM deals "
                               "WHERE kind = 0 AND given_up > 0")))
        return false;
    while (q.next()) {
        const double givenUp = q.value(5).toDouble();
        const QString missed = cCostliestDecisions::missedOfOlderRow(
            q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
            givenUp);
        if (!missed.isEmpty())
            found.emplace_back(q.value(0).toLongLong(), missed, givenUp);
    }
    if (!q.prepare(QStringLiteral("UPDATE deals SET missed = ?, most_given_up = ? WHERE id = ?")))
        return false;
    for (const auto& [id, missed, givenUp] : found) {
        // The values bind in the order of the ?s: missed, most_given_up, id.
        q.addBindValue(missed);
        q.addBindValue(givenUp);
        q.addBindValue(id);
        if (!q.exec())
            return false;
    }
    return true;
}
