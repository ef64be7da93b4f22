// Tanvaro: starts the sound manager and the table window, and ends when the window closes.
#include "app/cSettingsStore.h"
#include "model/BJ_utils.h"
#include "sound/cSdlAudioBackend.h"
#include "sound/frmSoundManager.h"
#include "ui/MainWindow.h"
#include "ui/cAssetLocator.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace {

QString findAssetRoot()
{
    const QString root = cAssetLocator::findRoot();
    // With no folder found, start-up names the first missing picture.
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tanvaro"));
    QApplication::setDesktopFileName(QStringLiteral(TANVARO_APP_ID));
    cAssetLocator::initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tanvaro/icon.png")));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

    const QString assetRoot = findAssetRoot();
    cSettingsStore store;
    cSdlAudioBackend audio;
    frmSoundManager soundManager(store, audio, assetRoot.toStdString());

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
    if (!window.Form_Load()) {
        soundManager.close();
        return 1;
    }
    window.show();
    return app.exec();
}
