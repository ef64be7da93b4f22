#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

// One application object for every picture test: pixmaps need one.
inline void ensureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tanvaro_asset_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// The committed assets folder of the source tree (holds "Cards" and "Sounds").
inline QString sourceAssets()
{
    return QStringLiteral(TANVARO_SOURCE_ASSETS);
}

// Copies a folder and everything in it; false when any file fails to copy.
inline bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target))
            return false;
    }
    return true;
}
