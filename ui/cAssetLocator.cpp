#include "cAssetLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
