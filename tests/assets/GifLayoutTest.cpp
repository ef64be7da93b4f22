// Start-up's walk over a GIF's blocks: it must pass every picture the game ships and fail a file
// cut anywhere short of its end, so that a damaged picture is still named before the window shows.
#include "AssetTestSupport.h"
#include "ui/cGifLayout.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList shippedGifs()
{
    QStringList files;
    QDirIterator it(sourceAssets() + "/Cards", {QStringLiteral("*.gif")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

TEST(GifLayout, EveryShippedPictureWalksWholeAsTheImageReaderReadsIt)
{
    ensureGuiApplication();
    const QStringList files = shippedGifs();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : files) {
        QImageReader reader(path);
        EXPECT_TRUE(reader.canRead() && reader.size().isValid()) << path.toStdString();
        EXPECT_TRUE(cGifLayout::whole(read(path))) << path.toStdString();
    }
}

TEST(GifLayout, AFileCutShortAnywhereOrSpoiltInItsBlocksFails)
{
    for (const QString& name : {QStringLiteral("back.gif"), QStringLiteral("7svs7.gif"), QStringLiteral("small cards/1s.gif")}) {
        const QByteArray whole = read(sourceAssets() + "/Cards/" + name);
        ASSERT_TRUE(cGifLayout::whole(whole)) << name.toStdString();
        for (qsizetype length = 0; length < whole.size(); ++length)
            ASSERT_FALSE(cGifLayout::whole(whole.left(length))) << name.toStdString() << " cut at " << length;
        // The trailer replaced by a byte that starts no block.
        QByteArray spoilt = whole;
        spoilt[spoilt.size() - 1] = '\x7f';
        EXPECT_FALSE(cGifLayout::whole(spoilt)) << name.toStdString();
    }
    for (const QByteArray& other : {QByteArray("this is not a picture\n"), QByteArray(4096, '\0'),
                                    QByteArray("GIF89a\x5d\x00\x88", 9), QByteArray("\x89PNG\r\n\x1a\n", 8)})
        EXPECT_FALSE(cGifLayout::whole(other));
}
