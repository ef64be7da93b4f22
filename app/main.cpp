// Tanvaro: starts the sound manager and the table window, and ends when the window closes.
// `tanvaro --export-history FILE` writes the player's record as CSV instead, and shows nothing.
#include "app/cDealHistory.h"
#include "app/cDealStore.h"
#include "app/cCatalogues.h"
#include "app/cPlayerLanguage.h"
#include "app/cSettingsStore.h"
#include "model/BJ_utils.h"
#include "sound/cSdlAudioBackend.h"
#include "sound/frmSoundManager.h"
#include "ui/DecisionRater.h"
#include "ui/MainWindow.h"
#include "ui/cAssetLocator.h"
#include "ui/cPictureCache.h"
#include "ui/cTablePictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QString findAssetRoot()
{
    const QString root = cAssetLocator::findRoot();
    // With no folder found, start-up names the first missing picture.
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

int exportHistory(int argc, char* argv[], const char* target)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tanvaro"));
    // No window and nothing else to do: the record is read here, on this thread, directly.
    cDealStore store(cDealHistory::defaultPath());
    QString error;
    const bool written = store.exportCsv(QString::fromStdString(target), error);
    // A fault found on opening the record.
    if (const QString trouble = store.takeNotice(); !trouble.isEmpty())
        std::fprintf(stderr, "tanvaro: %s\n", qPrintable(trouble));
    if (!written) {
        std::fprintf(stderr, "tanvaro: cannot export the record to %s: %s\n", target, qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--export-history") == 0) {
        if (argc != 3) {
            std::fprintf(stderr, "usage: tanvaro --export-history FILE\n");
            return 2;
        }
        return exportHistory(argc, argv, argv[2]);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tanvaro"));
    QApplication::setDesktopFileName(QStringLiteral(TANVARO_APP_ID));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

    const QString assetRoot = findAssetRoot();
    // The desktop's language, in words and voice; a catalogue that cannot be read leaves English.
    const std::string language = cPlayerLanguage().code();
    cCatalogues catalogues;
    QString catalogueProblem;
    if (!catalogues.install(QString::fromStdString(language), QDir(assetRoot).filePath(QStringLiteral("translations")),
                            &catalogueProblem))
        std::fprintf(stderr, "tanvaro: %s\n", qPrintable(catalogueProblem));
    cSettingsStore store;
    cSdlAudioBackend audio;
    frmSoundManager soundManager(store, audio, assetRoot.toStdString(), BJ_utils::getRandomNumber);
    // The table speaks the desktop's language where it has clips for it.
    soundManager.setLanguage(language);
    // Nothing the first frame does not show starts before it: the greeting's thread, SDL and the
    // audio device, and the record's SQLite wait until the window has been painted.
    soundManager.hold();

    // The felt and the pay table this build painted for this screen and language in an earlier
    // run are taken from the player's cache rather than painted before the first frame.
    cTablePictures::keepBetweenRuns(cPictureCache::defaultFolder());
    MainWindow window(store, soundManager, BJ_utils::getRandomNumber, assetRoot);
    // Closing the window, by Cash Out or by its close box, stops any sound and ends the program.
    window.setUnloadHandler([&soundManager] {
        soundManager.close();
        QCoreApplication::quit();
    });
    // A picture found damaged only after the window appeared ends the program as at start-up.
    QObject::connect(&window, &MainWindow::startUpFailed, [&soundManager] {
        soundManager.close();
        QCoreApplication::exit(1);
    });
    // The record's work goes to the window's background lane. Decisions are rated there by the
    // hint's advisor before each deal is written: the window's advisor, so its data is read (or
    // worked out) once, by whichever asks first. Closing the window closes the lane, which writes
    // what is waiting first.
    cDealHistory history(cDealHistory::defaultPath(), window.backgroundLane(),
                         [&window](const QString& text) { window.messageBox(text); },
                         DecisionRater::make(window.hintAdvisor()));
    window.setDealHistory(&history);
    window.drawAhead();
    QObject::connect(&window, &MainWindow::firstFrameShown, [&soundManager, &history] {
        soundManager.release();
        history.start();
    });
    if (!window.Form_Load()) {
        soundManager.close();
        return 1;
    }
    window.show();
    const int code = app.exec();
    window.setDealHistory(nullptr);
    return code;
}
