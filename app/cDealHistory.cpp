#include "cDealHistory.h"

#include "cCostliestDecisions.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <future>

#ifdef __linux__
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// ---------------------------------------------------------------------------------------------
// Rows: a deal as the database and the export hold it

const char* outcomeName(HandOutcome outcome)
{
    switch (outcome) {
    case HandOutcome::None: return "none";
    case HandOutcome::Win: return "win";
    case HandOutcome::Lose: return "lose";
    case HandOutcome::Push: return "push";
    case HandOutcome::Busted: return "busted";
    case HandOutcome::Blackjack: return "blackjack";
    case HandOutcome::BlackjackTie: return "blackjack tie";
    case HandOutcome::DealerBlackjack: return "dealer blackjack";
    case HandOutcome::Surrendered: return "surrendered";
    case HandOutcome::Bonus: return "bonus";
    case HandOutcome::SevensAgainstSeven: return "7-7-7 against a seven";
    }
    return "none";
}

const char* actionName(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Hit: return "hit";
    case PlayerAction::Stand: return "stand";
    case PlayerAction::Double: return "double";
    case PlayerAction::Split: return "split";
    case PlayerAction::Insurance: return "insurance";
    case PlayerAction::Surrender: return "surrender";
    }
    return "";
}

const char* ratingName(PlayRating rating)
{
    switch (rating) {
    case PlayRating::Best: return "best";
    case PlayRating::Other: return "other";
    case PlayRating::Unrated: return "unrated";
    }
    return "";
}

QString cardsText(const std::vector<cCard>& cards)
{
    QStringList names;
    for (const cCard& card : cards)
        names << QString::fromStdString(card.toString());
    return names.join(QLatin1Char(' '));
}

// The hands' figures, one entry per hand joined by "; "; the decisions grouped by hand the same way.
template <typename Each>
QString perHand(const DealRecord& deal, Each each)
{
    QStringList parts;
    for (const HandRecord& hand : deal.hands)
        parts << each(hand);
    return parts.join(QStringLiteral("; "));
}

template <typename Each>
QString perDecision(const DealRecord& deal, Each each)
{
    QStringList hands;
    for (size_t i = 0; i < std::max<size_t>(deal.hands.size(), 1); ++i) {
        QStringList names;
        for (const DecisionRecord& d : deal.decisions)
            if (static_cast<size_t>(d.handIndex) == i)
                names << QLatin1String(each(d));
        hands << names.join(QLatin1Char(' '));
    }
    while (!hands.isEmpty() && hands.back().isEmpty())
        hands.removeLast();
    return hands.join(QStringLiteral("; "));
}

// The columns, in the database's order; the export writes them in the same order.
const char* const columns[] = {
    "time", "kind", "bet", "dealer", "hands", "outcomes", "bonus_row", "stakes", "returns",
    "insurance_stake", "insurance_returned", "actions", "ratings", "staked", "returned",
    "balance_after", "won", "pushed", "lost", "surrendered", "blackjacks", "bonus_hands",
    "decisions", "best_decisions", "given_up",
};
constexpr int columnCount = static_cast<int>(std::size(columns));

// The text columns hold no NULL: an empty list is an empty text.
QString notNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QVariantList rowOf(const DealRecord& deal)
{
    const cRecordTally::Counts c = cRecordTally::countsOf(deal);
    int bonusRow = -1;
    for (const HandRecord& hand : deal.hands)
        if (cRecordTally::bonusRowOf(hand) >= 0)
            bonusRow = cRecordTally::bonusRowOf(hand);
    const bool isDeal = deal.kind == DealRecord::Kind::Deal;
    return {
        QVariant::fromValue<qlonglong>(deal.time),
        isDeal ? 0 : 1,
        deal.betSize,
        notNull(cardsText(deal.dealer)),
        notNull(perHand(deal, [](const HandRecord& h) { return cardsText(h.cards); })),
        notNull(perHand(deal, [](const HandRecord& h) { return QLatin1String(outcomeName(h.outcome)); })),
        bonusRow,
        notNull(perHand(deal, [](const HandRecord& h) { return QString::number(h.stake); })),
        notNull(perHand(deal, [](const HandRecord& h) { return QString::number(h.returned); })),
        deal.insuranceStake,
        deal.insuranceReturned,
        notNull(perDecision(deal, [](const DecisionRecord& d) { return actionName(d.action); })),
        notNull(perDecision(deal, [](const DecisionRecord& d) { return ratingName(d.rating); })),
        deal.staked,
        deal.returned,
        deal.balanceAfter,
        qlonglong(c.won), qlonglong(c.pushed), qlonglong(c.lost), qlonglong(c.surrendered),
        qlonglong(c.blackjacks), qlonglong(c.bonusHands), qlonglong(c.decisions),
        qlonglong(c.bestDecisions), c.givenUp,
    };
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// One CSV line of a row: the time in ISO 8601 (UTC), the kind and the bonus by name.
QString csvLine(qlonglong number, const QVariantList& row)
{
    QStringList fields{QString::number(number)};
    for (int i = 0; i < columnCount; ++i) {
        const QString name = QLatin1String(columns[i]);
        const QVariant& value = row[i];
        if (name == QLatin1String("time")) {
            fields << QDateTime::fromMSecsSinceEpoch(value.toLongLong(), QTimeZone::utc())
                          .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
        } else if (name == QLatin1String("kind")) {
            fields << (value.toInt() == 0 ? QStringLiteral("deal") : QStringLiteral("balance reset"));
        } else if (name == QLatin1String("bonus_row")) {
            fields << QString::fromUtf8(cRecordTally::bonusRowName(value.toInt()).data(),
                                        static_cast<qsizetype>(cRecordTally::bonusRowName(value.toInt()).size()));
        } else if (name == QLatin1String("given_up")) {
            fields << QString::number(value.toDouble(), 'f', 2);
        } else {
            fields << csvField(value.toString());
        }
    }
    return fields.join(QLatin1Char(','));
}

QString quotedPath(const QString& path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }

std::atomic<int> connectionCount{0};

} // namespace

// ---------------------------------------------------------------------------------------------
// The writing thread's side

struct cDealHistory::Store {
    cDealHistory& owner;
    QString connection;
    QSqlDatabase db;
    Keeping keeping = Keeping::Kept;
    bool open = false;  // the database can be read
    bool told = false;  // the player has been told of a fault
    cRecordTally session;
    std::vector<DealRecord> unsaved; // this session's deals the file does not hold
    std::vector<CostlyDecision> sessionCostly; // this session's costliest decisions

    explicit Store(cDealHistory& owner)
        : owner(owner), connection(QStringLiteral("tanvaro-history-%1").arg(++connectionCount))
    {
    }

    ~Store()
    {
        if (db.isValid()) {
            db.close();
            db = QSqlDatabase();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    void tell(const QString& text)
    {
        if (told)
            return;
        told = true;
        if (owner.notice && owner.context) {
            QPointer<QObject> context = owner.context;
            Notice notice = owner.notice;
            QMetaObject::invokeMethod(context, [notice, text] { notice(text); }, Qt::QueuedConnection);
        }
    }

    void sessionOnly(const QString& why)
    {
        keeping = Keeping::SessionOnly;
        open = false;
        if (db.isValid())
            db.close();
        tell(QCoreApplication::translate("cDealHistory", "Your record of deals cannot be written to %1 (%2).\n\n"
                            "The game plays on; Statistics shows this session only.")
                 .arg(quotedPath(owner.path), why));
    }

    bool openFile(bool readOnly)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(owner.path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        return db.open();
    }

    void closeFile()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    // Opens the file, or creates it; sets `keeping`.
    void start()
    {
        const QFileInfo info(owner.path);
        if (!QDir().mkpath(info.absolutePath())) {
            sessionOnly(QCoreApplication::translate("cDealHistory", "its folder cannot be made"));
            return;
        }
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
                version = 0;
            }
        }
        if (version > schemaVersion) {
            closeFile();
            if (!openFile(true)) {
                sessionOnly(db.lastError().text());
                return;
            }
            keeping = Keeping::ReadOnly;
            open = true;
            tell(QCoreApplication::translate("cDealHistory", "Your record of deals at %1 was written by a newer version of "
                                "Tanvaro.\n\nStatistics shows it, but this version adds nothing to "
                                "it: this session's deals are not kept.")
                     .arg(quotedPath(owner.path)));
            return;
        }
        if (!prepareSchema(version))
            return;
        open = true;
    }

    // Empty when the file reads as a record; otherwise what is wrong with it.
    QString check(int& version)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            return q.lastError().text();
        version = q.value(0).toInt();
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
            return q.lastError().text();
        const QString verdict = q.value(0).toString();
        if (verdict != QLatin1String("ok"))
            return verdict;
        if (version > 0 && version <= schemaVersion) {
            if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM deals")) || !q.next())
                return q.lastError().text();
        }
        return {};
    }

    // Moves a damaged file aside (nothing is deleted) and starts a new one.
    bool keepDamaged(const QString& damage)
    {
        closeFile();
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString kept = owner.path + QStringLiteral(".damaged-") + stamp;
        for (int n = 2; QFileInfo::exists(kept); ++n)
            kept = owner.path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
        if (!QFile::rename(owner.path, kept)) {
            sessionOnly(QCoreApplication::translate("cDealHistory", "it is damaged (%1) and cannot be moved aside").arg(damage));
            return false;
        }
        for (const char* journal : {"-wal", "-shm"}) {
            const QString side = owner.path + QLatin1String(journal);
            if (QFileInfo::exists(side))
                QFile::rename(side, kept + QLatin1String(journal));
        }
        tell(QCoreApplication::translate("cDealHistory", "Your record of deals was damaged (%1).\n\nIt has been kept as %2, "
                            "and a new record has been started.")
                 .arg(damage, quotedPath(kept)));
        if (!openFile(false)) {
            sessionOnly(db.lastError().text());
            return false;
        }
        return true;
    }

    bool prepareSchema(int version)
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
        if (version == 1) {
            for (const QString& column : added)
                steps << QStringLiteral("ALTER TABLE deals ADD COLUMN ") + column;
        } else {
            QStringList defs;
            for (const char* column : columns) {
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

    // A deal the file does not hold is numbered from -1 down, by its place among `unsaved`.
    void keepUnsaved(const DealRecord& deal)
    {
        unsaved.push_back(deal);
        noteCostly(deal, -static_cast<int64_t>(unsaved.size()));
    }

    void noteCostly(const DealRecord& deal, int64_t number)
    {
        const size_t before = sessionCostly.size();
        cCostliestDecisions::addFromDeal(deal, number, sessionCostly);
        if (sessionCostly.size() != before)
            cCostliestDecisions::keepCostliest(sessionCostly);
    }

    // The costly decisions of the deals recorded before the record kept them, as far as their
    // rows tell (cCostliestDecisions::missedOfOlderRow).
    bool reviewOlderDeals(QSqlQuery& q)
    {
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
            q.addBindValue(missed);
            q.addBindValue(givenUp);
            q.addBindValue(id);
            if (!q.exec())
                return false;
        }
        return true;
    }

    void write(DealRecord& deal)
    {
        session.add(deal);
        if (keeping != Keeping::Kept || !open) {
            keepUnsaved(deal);
            return;
        }
        QStringList names, marks;
        for (const char* column : columns) {
            names << QLatin1String(column);
            marks << QStringLiteral("?");
        }
        for (const char* column : {"missed", "most_given_up"}) {
            names << QLatin1String(column);
            marks << QStringLiteral("?");
        }
        QVariantList row = rowOf(deal);
        row << notNull(cCostliestDecisions::missedText(deal)) << cCostliestDecisions::mostGivenUp(deal);
        bool ok = db.transaction();
        QSqlQuery q(db);
        if (ok) {
            ok = q.prepare(QStringLiteral("INSERT INTO deals (%1) VALUES (%2)")
                               .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const QVariant& value : row)
                q.addBindValue(value);
            ok = ok && q.exec();
            const int64_t number = ok ? q.lastInsertId().toLongLong() : 0;
            if (ok && !deal.nextCards.empty()) {
                ok = q.prepare(QStringLiteral("INSERT INTO deal_cards (id, cards) VALUES (?, ?)"));
                q.addBindValue(QVariant::fromValue<qlonglong>(number));
                q.addBindValue(cCostliestDecisions::cardsBlob(deal.nextCards));
                ok = ok && q.exec();
            }
            ok = ok && db.commit();
            if (ok)
                noteCostly(deal, number);
        }
        if (!ok) {
            const QString why = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
            db.rollback();
            keepUnsaved(deal);
            sessionOnly(why);
        }
    }

    Figures figures()
    {
        Figures f;
        f.keeping = keeping;
        f.session = session;
        f.costliestSession = sessionCostly;
        if (open) {
            readAll(f);
            f.reviewRead = cCostliestDecisions::read(db, f.costliestAllTime);
        }
        for (size_t i = 0; i < unsaved.size(); ++i) {
            const DealRecord& deal = unsaved[i];
            f.allTime.add(deal);
            f.balances.push_back({deal.balanceAfter, deal.kind == DealRecord::Kind::BalanceReset});
            cCostliestDecisions::addFromDeal(deal, -static_cast<int64_t>(i + 1), f.costliestAllTime);
        }
        cCostliestDecisions::keepCostliest(f.costliestAllTime);
        return f;
    }

    void readAll(Figures& f)
    {
        QSqlQuery q(db);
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
            c.givenUp = q.value(9).toDouble();
            f.allTime.add(c, q.value(0).toLongLong(), q.value(10).toLongLong(), q.value(11).toLongLong());
        }
        if (q.exec(QStringLiteral("SELECT bonus_row, COUNT(*) FROM deals WHERE kind = 0 AND "
                                  "bonus_row >= 0 GROUP BY bonus_row"))) {
            while (q.next()) {
                const int row = q.value(0).toInt();
                if (row >= 0 && row < cRecordTally::bonusRows)
                    f.allTime.counts.bonus[row] += q.value(1).toLongLong();
            }
        }
        if (q.exec(QStringLiteral("SELECT bet, COUNT(*), SUM(staked) FROM deals WHERE kind = 0 GROUP BY bet"))) {
            while (q.next())
                f.allTime.addBets(static_cast<int16_t>(q.value(0).toInt()), q.value(1).toLongLong(),
                                  q.value(2).toLongLong());
        }
        if (q.exec(QStringLiteral("SELECT balance_after, kind FROM deals ORDER BY id"))) {
            while (q.next())
                f.balances.push_back({static_cast<int16_t>(q.value(0).toInt()), q.value(1).toInt() != 0});
        }
    }

    bool exportCsv(const QString& target, QString& error)
    {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            error = file.errorString();
            return false;
        }
        file.write(csvHeader().toUtf8());
        file.write("\n");
        qlonglong number = 0;
        if (open) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            QStringList names;
            for (const char* column : columns)
                names << QLatin1String(column);
            if (!q.exec(QStringLiteral("SELECT %1 FROM deals ORDER BY id").arg(names.join(QLatin1Char(','))))) {
                error = q.lastError().text();
                file.cancelWriting();
                return false;
            }
            QVariantList row;
            while (q.next()) {
                row.clear();
                for (int i = 0; i < columnCount; ++i)
                    row << q.value(i);
                file.write(csvLine(++number, row).toUtf8());
                file.write("\n");
            }
        }
        for (const DealRecord& deal : unsaved) {
            file.write(csvLine(++number, rowOf(deal)).toUtf8());
            file.write("\n");
        }
        if (!file.commit()) {
            error = file.errorString();
            return false;
        }
        return true;
    }

    bool clear(QString& error)
    {
        if (keeping == Keeping::ReadOnly) {
            error = QCoreApplication::translate("cDealHistory", "The record was written by a newer version of Tanvaro, which this "
                                   "version does not change.");
            return false;
        }
        if (open) {
            QSqlQuery q(db);
            if (!db.transaction() || !q.exec(QStringLiteral("DELETE FROM deals")) ||
                !q.exec(QStringLiteral("DELETE FROM deal_cards")) || !db.commit()) {
                error = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
                db.rollback();
                return false;
            }
            q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        unsaved.clear();
        session = {};
        sessionCostly.clear();
        return true;
    }
};

// ---------------------------------------------------------------------------------------------
// The user-interface thread's side

QString cDealHistory::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(fileName));
}

QString cDealHistory::csvHeader()
{
    QStringList names{QStringLiteral("deal")};
    for (const char* column : columns) {
        const QString name = QLatin1String(column);
        names << (name == QLatin1String("bonus_row") ? QStringLiteral("bonus") : name);
    }
    return names.join(QLatin1Char(','));
}

cDealHistory::cDealHistory(const QString& path, QObject* context, Notice notice, Rater rater)
    : path(path), context(context), notice(std::move(notice)), rater(std::move(rater))
{
}

void cDealHistory::start()
{
    std::lock_guard guard(lock);
    if (!worker.joinable())
        worker = std::thread([this] { run(); });
}

cDealHistory::~cDealHistory()
{
    if (!worker.joinable())
        return; // never asked for anything
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void cDealHistory::post(Task task)
{
    start();
    {
        std::lock_guard guard(lock);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

void cDealHistory::run()
{
#ifdef __linux__
    pthread_setname_np(pthread_self(), "tanvaro-record");
    // Below the user-interface thread: the rating of a deal (and once, the rater's preparation,
    // about a second of a core) and the database's writes are never in a hurry, and at normal
    // priority they took the core from the next handler.
    const auto self = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, self, std::min(19, getpriority(PRIO_PROCESS, self) + writerNiceness));
#endif
    Store store(*this);
    store.start();
    for (;;) {
        Task task;
        {
            std::unique_lock guard(lock);
            busy = false;
            idle.notify_all();
            wake.wait(guard, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty())
                return; // stopping, with nothing left to write
            task = std::move(tasks.front());
            tasks.pop_front();
            busy = true;
        }
        task(store);
    }
}

void cDealHistory::record(DealRecord&& deal)
{
    auto shared = std::make_shared<DealRecord>(std::move(deal));
    post([this, shared](Store& store) {
        if (rater)
            rater(*shared);
        store.write(*shared);
    });
}

void cDealHistory::flush()
{
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return tasks.empty() && !busy; });
}

IDealHistory::Figures cDealHistory::figures()
{
    std::promise<Figures> answer;
    auto result = answer.get_future();
    post([&answer](Store& store) { answer.set_value(store.figures()); });
    return result.get();
}

IDealHistory::Keeping cDealHistory::keeping()
{
    std::promise<Keeping> answer;
    auto result = answer.get_future();
    post([&answer](Store& store) { answer.set_value(store.keeping); });
    return result.get();
}

bool cDealHistory::exportCsv(const std::string& target, std::string& error)
{
    std::promise<QString> answer;
    auto result = answer.get_future();
    const QString file = QString::fromStdString(target);
    post([&answer, file](Store& store) {
        QString why;
        answer.set_value(store.exportCsv(file, why) ? QString() : why.isEmpty() ? QCoreApplication::translate("cDealHistory", "unknown error") : why);
    });
    const QString why = result.get();
    error = why.toStdString();
    return why.isEmpty();
}

bool cDealHistory::clear(std::string& error)
{
    std::promise<QString> answer;
    auto result = answer.get_future();
    post([&answer](Store& store) {
        QString why;
        answer.set_value(store.clear(why) ? QString() : why.isEmpty() ? QCoreApplication::translate("cDealHistory", "unknown error") : why);
    });
    const QString why = result.get();
    error = why.toStdString();
    return why.isEmpty();
}
