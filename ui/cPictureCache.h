#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Keeps the pictures the window paints for itself (the felt, the pay table) in the player's cache
// folder between runs, so that a later start finds them made instead of painting them again
// before its first frame. A picture is found only for the same build of the program, the same
// device pixel ratio and the same texts (the player's language); anything else, a file of another
// build, a damaged or a foreign one, is simply not found, and the picture is painted as at a first
// start. The files are mapped: the pages come from the system's file cache. Its methods may be
// called on any thread.
class cPictureCache {
public:
    explicit cPictureCache(QString folder);

    // The folder the program keeps them in: "pictures" in the player's cache folder.
    static QString defaultFolder();

    // The picture kept as `name` for this ratio and these texts, of exactly `size` device pixels;
    // a null image when there is none that fits.
    QImage find(const QString& name, qreal ratio, const QStringList& texts, QSize size) const;
    // Keeps a picture, written whole or not at all, in place of any other kept under `name`.
    // False when it cannot be written (a read-only or full disk: the next start paints it again).
    bool keep(const QString& name, qreal ratio, const QStringList& texts, const QImage& image) const;

    // What tells this build of the program from any other (its GNU build id); empty when the
    // program has none, and then nothing is kept or found.
    static QByteArray buildId();

private:
    QString fileFor(const QString& name, qreal ratio, const QStringList& texts) const;

    QString folder;
};
