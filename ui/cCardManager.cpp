#include "cCardManager.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cGifLayout.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>


namespace {

QString describeFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// The whole of a small file in `into` (whose room is kept from file to file), by plain system
// calls: for the 122 pictures checked before the window appears, a QFile's buffering and
// bookkeeping cost more than the reading.
bool readSmallFile(const QString& file, QByteArray& into)
{
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
              status.st_size <= (1 << 24);
    if (ok) {
        into.resize(static_cast<qsizetype>(status.st_size));
        qsizetype done = 0;
        while (done < into.size()) {
            const ssize_t got = ::read(fd, into.data() + done, static_cast<size_t>(into.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        ok = done == into.size();
    }
    ::close(fd);
    return ok;
}

// The file read for `path` at `scale`: its "@2x" companion at scale 2 when there is one.
QString pictureFile(const QString& path, int scale)
{
    if (scale == 2) {
        const QFileInfo plain(path);
        const QString companion = plain.dir().filePath(plain.completeBaseName() + QStringLiteral("@2x.")
                                                      + plain.suffix());
        if (QFileInfo(companion).isFile())
            return companion;
    }
    return path;
}

} // namespace

int cCardManager::pictureScale()
{
    return QGuiApplication::instance() && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

QImage cCardManager::readPicture(const QString& path, int scale, QString* reason)
{
    const QString file = pictureFile(path, scale);
    if (!QFileInfo(file).isFile()) {
        if (reason)
            *reason = QCoreApplication::translate("cCardManager", "file not found");
        return {};
    }
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull()) {
        if (reason)
            *reason = QCoreApplication::translate("cCardManager", "not a readable picture (%1)").arg(reader.errorString());
        return {};
    }
    // Shown at its place's size in window pixels whichever set it comes from.
    image.setDevicePixelRatio(file == path ? 1 : 2);
    return image;
}

bool cCardManager::loadPicture(const QString& path, QPixmap& picture, QString* error)
{
    QString reason;
    std::vector<QImage> images{readPicture(path, pictureScale(), &reason)};
    const std::vector<QString> reasons{reason};
    std::vector<QPixmap> one;
    if (!makePixmaps({path}, images, reasons, one, error))
        return false;
    picture = one.front();
    return true;
}

bool cCardManager::makePixmaps(const QStringList& paths, std::vector<QImage>& images,
                               const std::vector<QString>& reasons, std::vector<QPixmap>& pictures,
                               QString* error, int* failedIndex)
{
    pictures.clear();
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        QPixmap picture = images[i].isNull() ? QPixmap() : QPixmap::fromImage(std::move(images[i]));
        if (picture.isNull()) {
            if (error)
                *error = describeFailure(paths[i], reasons[i].isEmpty()
                                                       ? QCoreApplication::translate("cCardManager", "the picture could not be converted for display")
                                                       : reasons[i]);
            if (failedIndex)
                *failedIndex = i;
            pictures.clear();
            return false;
        }
        pictures.push_back(std::move(picture));
    }
    return true;
}

bool cCardManager::checkPictures(const QStringList& paths, QString* error, int* failedIndex)
{
    const int scale = pictureScale();
    QByteArray bytes;
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        const QString file = pictureFile(paths[i], scale);
        // A GIF's layout is walked block by block to its end, without decoding: over its bytes
        // here, and by the image reader for any other file (or a walk that failed).
        if (readSmallFile(file, bytes) && cGifLayout::whole(bytes))
            continue;
        QImageReader reader(file);
        if (QFileInfo(file).isFile() && reader.canRead() && reader.size().isValid())
            continue;
        // Only a failure pays for decoding, to name it in the words loading would have used.
        QString reason;
        if (!readPicture(paths[i], scale, &reason).isNull())
            continue;
        if (error)
            *error = describeFailure(paths[i], reason);
        if (failedIndex)
            *failedIndex = i;
        return false;
    }
    return true;
}

QStringList cCardManager::picturePaths(const std::array<cCard, cCard::deckSize>& deck, const QString& root)
{
    const QDir base(root.isEmpty() ? QDir::currentPath() : root);
    QStringList paths; // large then small for each index, the order failures are reported in
    for (const cCard& card : deck) {
        const QString name = QString::fromStdString(cardPictureFile(card));
        paths << base.filePath(QStringLiteral("Cards/") + name)
              << base.filePath(QStringLiteral("Cards/small cards/") + name);
    }
    return paths;
}

void cCardManager::setPictures(const std::vector<QPixmap>& loaded)
{
    for (size_t i = 0; i < images.size(); ++i) {
        images[i] = loaded[2 * i];
        smallImages[i] = loaded[2 * i + 1];
    }
}

const QPixmap& cCardManager::getImage(int i) const
{
    static const QPixmap none;
    return i >= 0 && i < static_cast<int>(images.size()) ? images[i] : none;
}

const QPixmap& cCardManager::getSmallImage(int i) const
{
    static const QPixmap none;
    return i >= 0 && i < static_cast<int>(smallImages.size()) ? smallImages[i] : none;
}
