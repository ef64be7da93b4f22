/*
 * Keeps one process-wide Loaded record that make fills on its first call. It walks folders() in
 * order and takes the factory from the first library that exports it. It caches either that
 * function or the reason none was found, and later calls reuse it without touching the disk.
 */
#include "cChartLoader.h"

#include "chart/IBalanceChart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct Loaded {
    QStringList folders; // empty: the program's own
    MakeBalanceChartFn make = nullptr;
    QString problem;
    bool tried = false;
};

Loaded& loaded()
{
    static Loaded state;
    return state;
}

} // namespace

QString cChartLoader::fileName() { return QStringLiteral("tanvaro-chart.so"); }

QStringList cChartLoader::folders()
{
    if (!loaded().folders.isEmpty())
        return loaded().folders;
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/../" TANVARO_MODULE_DIR))};
}

void cChartLoader::lookIn(const QStringList& folders)
{
    // Resetting the whole record clears tried, so the next make searches the new folders.
    loaded() = Loaded{};
    loaded().folders = folders;
}

IBalanceChart* cChartLoader::make(QWidget* parent, QString* problem)
{
    Loaded& state = loaded();
    // A failure is cached too, so a missing module is not sought again on every call.
    if (!state.tried) {
        state.tried = true;
        QStringList reasons;
        for (const QString& folder : folders()) {
            const QString path = QDir(folder).filePath(fileName());
            if (!QFileInfo::exists(path))
                continue;
            // Never unloaded: charts it made may live until the program ends.
            QLibrary library(path);
            state.make = reinterpret_cast<MakeBalanceChartFn>(library.resolve(makeBalanceChartName));
            if (state.make)
                break;
            reasons << library.errorString();
        }
        // If no file was found anywhere, the missing-file message is used; otherwise the failing
        // libraries' errors are joined.
        if (!state.make)
            state.problem = reasons.isEmpty()
                                ? QCoreApplication::translate("cChartLoader", "%1 is missing from %2")
                                      .arg(fileName(), folders().join(QStringLiteral(", ")))
                                : reasons.join(QStringLiteral("; "));
    }
    if (!state.make) {
        if (problem)
            *problem = state.problem;
        return nullptr;
    }
    return state.make(parent);
}
