#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// Finds the folder that holds the game's "Cards" and "Sounds" folders, and makes the window's
// built-in pictures (":/tanvaro/...") available.
class cAssetLocator {
public:
    // The folders to look in, best first: beside the program (a build), the installed data folder
    // (<prefix>/share/tanvaro beside <prefix>/bin), then the working folder.
    static QStringList candidates();

    // The first candidate holding both "Cards" and "Sounds"; empty when none does.
    static QString findRoot(const QStringList& candidates = cAssetLocator::candidates());

    static bool holdsAssets(const QString& folder);

    // Registers the built-in window icon, ":/tanvaro/icon.png" (the felt and the pay table are
    // painted, not stored: cTablePictures). It lives in a static library, whose resource
    // registration the linker drops unless something calls this; calling it more than once is
    // harmless.
    static void initResources();

    // The window icon from the built-in pictures, decoded now; needs the application object.
    static QIcon windowIcon();
};
