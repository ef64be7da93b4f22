#include "cCardManager.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

bool cCardManager::loadPicture(const QString& path, QPixmap& picture, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("file not found"));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("not a readable picture (%1)").arg(reader.errorString()));
    picture = QPixmap::fromImage(image);
    if (picture.isNull())
        return fail(QStringLiteral("the picture could not be converted for display"));
    return true;
}

bool cCardManager::init(const std::array<cCard, 52>& deck, const QString& root)
{
    const QDir base(root.isEmpty() ? QDir::currentPath() : root);
    failed.clear();
    error.clear();
    auto load = [&](const QString& path, QPixmap& into) {
        if (loadPicture(path, into, &error))
            return true;
        failed = path;
        images.fill(QPixmap());
        smallImages.fill(QPixmap());
        return false;
    };
    for (size_t i = 0; i < deck.size(); ++i) {
        const QString name = QString::fromStdString(deck[i].toString()) + QStringLiteral(".gif");
        if (!load(base.filePath(QStringLiteral("Cards/") + name), images[i])
            || !load(base.filePath(QStringLiteral("Cards/small cards/") + name), smallImages[i]))
            return false;
    }
    return true;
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
