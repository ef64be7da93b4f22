#include "cAssetLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerTanvaroResources()
{
    Q_INIT_RESOURCE(tanvaro);
}

QStringList cAssetLocator::candidates()
{
    QStringList list;
    if (QCoreApplication::instance()) {
        const QString programDir = QCoreApplication::applicationDirPath();
        list << programDir << QDir::cleanPath(programDir + QStringLiteral("/../share/tanvaro"));
    }
    list << QDir::currentPath();
    return list;
}

bool cAssetLocator::holdsAssets(const QString& folder)
{
    const QDir dir(folder);
    return !folder.isEmpty() && QFileInfo(dir.filePath(QStringLiteral("Cards"))).isDir()
           && QFileInfo(dir.filePath(QStringLiteral("Sounds"))).isDir();
}

QString cAssetLocator::findRoot(const QStringList& candidates)
{
    for (const QString& folder : candidates)
        if (holdsAssets(folder))
            return QDir(folder).absolutePath();
    return {};
}

void cAssetLocator::initResources()
{
    registerTanvaroResources();
}

QIcon cAssetLocator::windowIcon()
{
    initResources();
    // Read as the PNGs they are, by Qt's own reader: a reader that may find the format from the
    // contents (as QIcon's file constructor's does) first loads every image plugin to ask it,
    // and start-up paid for the JPEG and ICO readers and their libraries. The larger picture is
    // added on screens that scale by more than one, as QIcon adds a file's "@2x" companion.
    QIcon icon;
    auto add = [&icon](const char* file, qreal ratio) {
        QImageReader reader(QString::fromLatin1(file), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull())
            return;
        image.setDevicePixelRatio(ratio);
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    };
    add(":/tanvaro/icon.png", 1);
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1)
        add(":/tanvaro/icon@2x.png", 2);
    return icon;
}
