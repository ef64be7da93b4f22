// The felt and the pay table kept between runs: found again whole, and only by the same build at
// the same ratio and in the same words; anything else is not found and is painted afresh.
#include "UiTestSupport.h"
#include "ui/cPictureCache.h"
#include "ui/cTablePainter.h"
#include "ui/cTablePictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary directory, so no picture kept by one test can be found by
// another; the fixture only names the "pictures" folder and does not create it.
class PictureCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
        // Kept pictures are matched to the build, so with an empty build id the tests below would
        // not show that matching at all.
        ASSERT_FALSE(cPictureCache::buildId().isEmpty()) << "the test program has no build id";
    }

    // Counts what the cache left on disk, by file name order, so tests can see how many pictures a
    // keep leaves behind.
    QStringList kept() const
    {
        return QDir(folder()).entryList({QStringLiteral("*.picture")}, QDir::Files, QDir::Name);
    }
    QString folder() const { return dir.filePath(QStringLiteral("pictures")); }

    QTemporaryDir dir;
    const qreal ratio = 1.25;
    const QStringList texts = cTablePainter::feltTexts();
    // The expected size is the felt's device size at 1.25, so it must change whenever ratio does.
    const QSize size = cTablePictures::deviceSize(cTablePictures::Felt, 1.25);
};

} // namespace

TEST_F(PictureCache, AKeptPictureIsFoundPixelForPixelOnlyAtItsRatioInItsWordsAndSize)
{
    cPictureCache cache(folder());
    const QImage felt = cTablePainter::felt(ratio);
    EXPECT_TRUE(cache.find(QStringLiteral("felt"), ratio, texts, size).isNull()) << "nothing kept yet";
    ASSERT_TRUE(cache.keep(QStringLiteral("felt"), ratio, texts, felt));

    const QImage found = cache.find(QStringLiteral("felt"), ratio, texts, size);
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.devicePixelRatio(), ratio);
    EXPECT_EQ(found.size(), felt.size());
    // The kept felt is converted to the found picture's format first, so a format change on
    // storage passes and only a pixel difference fails.
    EXPECT_TRUE(found == felt.convertToFormat(found.format())) << "not the picture kept";

    QStringList german = texts;
    german[1] = QStringLiteral("DER GEBER HAT");
    // Each of the four lookups below changes one part of the key alone: the ratio, the second
    // text, the width by one pixel, and the name.
    EXPECT_TRUE(cache.find(QStringLiteral("felt"), 1.5, texts, size).isNull());
    EXPECT_TRUE(cache.find(QStringLiteral("felt"), ratio, german, size).isNull());
    EXPECT_TRUE(cache.find(QStringLiteral("felt"), ratio, texts, size + QSize(1, 0)).isNull());
    EXPECT_TRUE(cache.find(QStringLiteral("pay-table"), ratio, texts, size).isNull());
}

TEST_F(PictureCache, ADamagedFileIsNotFoundAndKeepingAgainMendsIt)
{
    cPictureCache cache(folder());
    const QImage felt = cTablePainter::felt(ratio);
    ASSERT_TRUE(cache.keep(QStringLiteral("felt"), ratio, texts, felt));
    // One keep must leave exactly one file, and that is the file damaged below.
    ASSERT_EQ(kept().size(), 1);
    const QString path = QDir(folder()).filePath(kept().front());
    const QByteArray whole = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    auto rewrite = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    QByteArray foreign = whole;
    // Overwrites the first seven bytes and keeps the rest, so the length and the body are those of
    // a good file.
    foreign.replace(0, 7, "PICTURE");
    // The three damaged forms are the file cut short by one byte, the file with its opening
    // changed, and a short file holding only a few words.
    for (const QByteArray& damaged : {whole.left(whole.size() - 1), foreign, QByteArray("TANVARO PICTURE")}) {
        rewrite(damaged);
        EXPECT_TRUE(cache.find(QStringLiteral("felt"), ratio, texts, size).isNull()) << damaged.size();
    }
    // Keeping over a damaged file must succeed, after which the picture is found again.
    ASSERT_TRUE(cache.keep(QStringLiteral("felt"), ratio, texts, felt));
    EXPECT_FALSE(cache.find(QStringLiteral("felt"), ratio, texts, size).isNull());
}

TEST_F(PictureCache, KeepingReplacesTheOneInOtherWordsAtTheSameRatioOnly)
{
    cPictureCache cache(folder());
    QStringList german = texts;
    german[1] = QStringLiteral("DER GEBER HAT");
    ASSERT_TRUE(cache.keep(QStringLiteral("felt"), 1, texts, cTablePainter::felt(1)));
    ASSERT_TRUE(cache.keep(QStringLiteral("felt"), 2, texts, cTablePainter::felt(2)));
    ASSERT_TRUE(cache.keep(QStringLiteral("felt"), 1, german, cTablePainter::felt(1)));
    // Three keeps leave two files: the German felt at ratio 1 took the place of the English one at
    // ratio 1, while the felt at ratio 2 stayed.
    EXPECT_EQ(kept().size(), 2) << kept().join(QLatin1Char(' ')).toStdString();
    const QSize one = cTablePictures::deviceSize(cTablePictures::Felt, 1);
    // The words it was kept in before are no longer found at ratio 1.
    EXPECT_TRUE(cache.find(QStringLiteral("felt"), 1, texts, one).isNull());
    EXPECT_FALSE(cache.find(QStringLiteral("felt"), 1, german, one).isNull());
    EXPECT_FALSE(cache.find(QStringLiteral("felt"), 2, texts, cTablePictures::deviceSize(cTablePictures::Felt, 2))
                     .isNull());
}

TEST_F(PictureCache, WhereNothingCanBeWrittenNothingIsKeptOrFound)
{
    // A folder below a plain file cannot be made, whoever runs the test.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    cPictureCache cache(dir.filePath(QStringLiteral("plain/pictures")));
    // keep reports the failure by returning false rather than throwing, and find then has nothing
    // to return.
    EXPECT_FALSE(cache.keep(QStringLiteral("felt"), ratio, texts, cTablePainter::felt(ratio)));
    EXPECT_TRUE(cache.find(QStringLiteral("felt"), ratio, texts, size).isNull());
}
