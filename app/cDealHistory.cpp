#include "cDealHistory.h"

#include "cDealStore.h"
#include "cRecordRows.h"

#include "lane/cBackgroundLane.h"

#include <QDir>
#include <QStandardPaths>

// What a request brings back from the lane: written there, read here once the lane has handed it
// over.
struct cDealHistory::Answer {
    Figures figures;
    QString error;
    QString notice;
};

namespace {

// The kinds of the requests a newer one of the same replaces; the writes, the reset and the
// opening are never skipped.
const QString figuresKind = QStringLiteral("record: figures");
const QString exportKind = QStringLiteral("record: export");

} // namespace

QString cDealHistory::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QLatin1String(fileName));
}

QString cDealHistory::csvHeader() { return cRecordRows::csvHeader(); }

cDealHistory::cDealHistory(const QString& path, cBackgroundLane& lane, Notice notice, Rater rater)
    : lane(&lane), store(std::make_shared<cDealStore>(path)), notice(std::move(notice)), rater(std::move(rater))
{
    // The file is closed on the thread that opened it, before that thread is joined.
    connect(&lane, &cBackgroundLane::closing, this, &cDealHistory::closeStore);
}

cDealHistory::~cDealHistory() { closeStore(); }

void cDealHistory::closeStore()
{
    if (!store)
        return;
    if (started && lane && !lane->isClosed())
        lane->postNeverSkipped([store = std::move(store)] {
            store->close();
            return QVariant();
        });
    store.reset(); // never opened, or the lane has gone: nothing of it to close there
}

void cDealHistory::start()
{
    if (started || !store || !lane)
        return;
    started = true;
    post({}, [](cDealStore& store, Answer&) { store.open(); }, {});
}

void cDealHistory::post(const QString& kind, std::function<void(cDealStore&, Answer&)> work,
                        std::function<void(const Answer&)> done)
{
    if (!store || !lane)
        return; // closed: the request goes unanswered, as the lane's own would after close
    start();
    auto answer = std::make_shared<Answer>();
    auto run = [store = store, answer, work = std::move(work)](const std::atomic<bool>&) {
        work(*store, *answer);
        answer->notice = store->takeNotice();
        return QVariant();
    };
    auto back = [this, answer, done = std::move(done)](const QVariant&) {
        if (!answer->notice.isEmpty() && notice)
            notice(answer->notice);
        if (done)
            done(*answer);
    };
    if (kind.isEmpty())
        lane->postNeverSkipped(std::move(run), this, std::move(back));
    else
        lane->post(kind, std::move(run), this, std::move(back));
}

void cDealHistory::record(DealRecord&& deal)
{
    auto shared = std::make_shared<DealRecord>(std::move(deal));
    post({}, [rater = rater, shared](cDealStore& store, Answer&) {
        if (rater)
            rater(*shared);
        store.write(*shared);
    }, {});
}

void cDealHistory::whenWritten(std::function<void()> done)
{
    post({}, [](cDealStore&, Answer&) {}, [done = std::move(done)](const Answer&) {
        if (done)
            done();
    });
}

void cDealHistory::askFigures(FiguresReady ready)
{
    post(figuresKind, [](cDealStore& store, Answer& answer) { answer.figures = store.figures(); },
         [ready = std::move(ready)](const Answer& answer) {
             if (ready)
                 ready(answer.figures);
         });
}

void cDealHistory::exportCsv(const std::string& path, Finished finished)
{
    const QString target = QString::fromStdString(path);
    post(exportKind, [target](cDealStore& store, Answer& answer) { store.exportCsv(target, answer.error); },
         [finished = std::move(finished)](const Answer& answer) {
             if (finished)
                 finished(answer.error.toStdString());
         });
}

void cDealHistory::clear(Finished finished)
{
    post({}, [](cDealStore& store, Answer& answer) { store.clear(answer.error); },
         [finished = std::move(finished)](const Answer& answer) {
             if (finished)
                 finished(answer.error.toStdString());
         });
}
