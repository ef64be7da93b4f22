// The card-picture manager: pictures by deck value, loaded once, and a clear report of the file
// that stops start-up.

#include "AssetTestSupport.h"

#include "model/BJ_utils.h"
#include "model/PictureRole.h"
#include "ui/cAssetLocator.h"
#include "ui/cCardManager.h"
#include "ui/cPictureLoader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

class CardManager : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        BJ_utils::initDeck();
    }

    static QImage fileImage(const QString& relative)
    {
        return QImage(sourceAssets() + "/" + relative).convertToFormat(QImage::Format_RGB32);
    }

    static QImage shown(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

    // A writable copy of the Cards folder, to break on purpose.
    void copyCards()
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(copyTree(sourceAssets() + "/Cards", dir.path() + "/Cards"));
    }

    QTemporaryDir dir;
};

// Loads the deck as start-up does: the paths in their order, each picture, handed over at once.
void loadDeck(cCardManager& manager, const QString& root)
{
    std::vector<QPixmap> loaded;
    for (const QString& path : cCardManager::picturePaths(BJ_utils::deck, root)) {
        QString error;
        loaded.emplace_back();
        ASSERT_TRUE(cCardManager::loadPicture(path, loaded.back(), &error)) << error.toStdString();
    }
    manager.setPictures(loaded);
}

} // namespace

TEST_F(CardManager, IndexIsTheDeckValueOfTheCardNamedByTheFile)
{
    cCardManager manager;
    loadDeck(manager, sourceAssets());

    struct Case {
        int index;
        bool small;
        const char* file;
    };
    for (const Case& c : {Case{0, false, "Cards/1s.gif"}, Case{12, false, "Cards/13s.gif"},
                          Case{13, false, "Cards/1h.gif"}, Case{22, false, "Cards/10h.gif"},
                          Case{51, true, "Cards/small cards/13c.gif"}, Case{22, true, "Cards/small cards/10h.gif"},
                          Case{35, true, "Cards/small cards/10d.gif"}}) {
        SCOPED_TRACE(c.file);
        const QImage expected = fileImage(c.file);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(shown(c.small ? manager.getSmallImage(c.index) : manager.getImage(c.index)), expected);
    }
    // Neighbours differ, so a shifted index would not pass the checks above by accident.
    EXPECT_NE(shown(manager.getImage(22)), fileImage("Cards/9h.gif"));
    EXPECT_NE(shown(manager.getSmallImage(51)), fileImage("Cards/small cards/12c.gif"));
    // Loaded once: every request hands out the same picture.
    EXPECT_EQ(manager.getImage(22).cacheKey(), manager.getImage(22).cacheKey());
}

TEST_F(CardManager, IndexOutsideTheDeckOrBeforeLoadingGivesAnEmptyPicture)
{
    cCardManager manager;
    EXPECT_TRUE(manager.getImage(0).isNull());
    loadDeck(manager, sourceAssets());
    for (int i : {-1, 52, 32767}) {
        EXPECT_TRUE(manager.getImage(i).isNull());
        EXPECT_TRUE(manager.getSmallImage(i).isNull());
    }
}

TEST_F(CardManager, PicturesAreLookedForInTheWorkingFolderWhenNoRootIsGiven)
{
    const QStringList paths = cCardManager::picturePaths(BJ_utils::deck);
    ASSERT_EQ(paths.size(), 104);
    EXPECT_EQ(paths[0], QDir::current().filePath("Cards/1s.gif"));
    EXPECT_EQ(paths[1], QDir::current().filePath("Cards/small cards/1s.gif"));
}

TEST_F(CardManager, SinglePictureLoadReportsItsFile)
{
    QPixmap picture;
    QString error;
    ASSERT_TRUE(cCardManager::loadPicture(sourceAssets() + "/Cards/5card21.gif", picture, &error));
    EXPECT_EQ(picture.size(), QSize(141, 51));
    EXPECT_TRUE(error.isEmpty());

    copyCards();
    QFile::remove(dir.path() + "/Cards/NO_blackjack.gif");
    QPixmap untouched = picture;
    EXPECT_FALSE(cCardManager::loadPicture(dir.path() + "/Cards/NO_blackjack.gif", untouched, &error));
    EXPECT_TRUE(error.startsWith(dir.path() + "/Cards/NO_blackjack.gif: "));
    EXPECT_EQ(untouched.cacheKey(), picture.cacheKey());
}

TEST(AssetLocator, FirstCandidateHoldingCardsAndSoundsWins)
{
    ensureGuiApplication();
    QTemporaryDir only, full, second;
    ASSERT_TRUE(only.isValid() && full.isValid() && second.isValid());
    ASSERT_TRUE(QDir(only.path()).mkpath("Cards")); // no Sounds: not an asset folder
    for (const QString& root : {full.path(), second.path()}) {
        ASSERT_TRUE(QDir(root).mkpath("Cards"));
        ASSERT_TRUE(QDir(root).mkpath("Sounds"));
    }
    EXPECT_EQ(cAssetLocator::findRoot({only.path() + "/missing", only.path(), full.path(), second.path()}),
              QDir(full.path()).absolutePath());
    EXPECT_TRUE(cAssetLocator::findRoot({only.path()}).isEmpty());
    EXPECT_TRUE(cAssetLocator::findRoot({}).isEmpty());
}

TEST(AssetLocator, LooksBesideTheProgramThenInTheInstalledDataThenInTheWorkingFolder)
{
    ensureGuiApplication();
    const QStringList list = cAssetLocator::candidates();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0], QCoreApplication::applicationDirPath());
    EXPECT_EQ(list[1], QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tanvaro"));
    EXPECT_EQ(list[2], QDir::currentPath());
}

// Pictures decoded after the first frame are kept with their colour table (a quarter of the
// memory) and shown pixel for pixel as the display form they replace, at both picture scales:
// every card, large and small, and every result picture, through the loader as the table takes
// them.
TEST_F(CardManager, LaterPicturesAreKeptCompactAndShownPixelForPixel)
{
    QStringList paths = cCardManager::picturePaths(BJ_utils::deck, sourceAssets());
    for (const auto& entry : resultPictureFiles)
        paths << sourceAssets() + QStringLiteral("/Cards/") + QLatin1String(entry.file.data(), entry.file.size());
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        cPictureLoader::Decoded fromFiles = cPictureLoader::decode(paths, scale);
        std::vector<QImage> kept;
        QString error;
        ASSERT_TRUE(cPictureLoader::take(paths, fromFiles, kept, &error)) << error.toStdString();
        ASSERT_EQ(kept.size(), static_cast<size_t>(paths.size()));
        for (int i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(paths[i].toStdString());
            const QImage decoded = cCardManager::readPicture(paths[i], scale);
            ASSERT_FALSE(decoded.isNull());
            EXPECT_EQ(kept[i].format(), QImage::Format_Indexed8);
            EXPECT_EQ(kept[i].devicePixelRatio(), decoded.devicePixelRatio());
            const QPixmap expected = QPixmap::fromImage(cPictureLoader::readyForDisplay(decoded));
            const QPixmap shownPixmap = QPixmap::fromImage(cPictureLoader::displayForm(kept[i]));
            EXPECT_EQ(shownPixmap.toImage(), expected.toImage());
            EXPECT_EQ(shownPixmap.devicePixelRatio(), expected.devicePixelRatio());
        }
    }
}

// A picture of more colours than a colour table holds stays in the display form, unchanged.
TEST_F(CardManager, APictureOfManyColoursIsKeptAsItIsShown)
{
    QImage many(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            many.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    const QImage kept = cPictureLoader::compact(many);
    EXPECT_EQ(kept.format(), QImage::Format_RGB32);
    EXPECT_EQ(kept, cPictureLoader::readyForDisplay(many));
}
