// The card-picture manager: pictures by deck value, loaded once, and a clear report of the file
// that stops start-up.

#include "AssetTestSupport.h"

#include "model/BJ_utils.h"
#include "ui/cAssetLocator.h"
#include "ui/cCardManager.h"

#include <gtest/gtest.h>

#include <QImage>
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

} // namespace

TEST_F(CardManager, IndexIsTheDeckValueOfTheCardNamedByTheFile)
{
    cCardManager manager;
    ASSERT_TRUE(manager.init(BJ_utils::deck, sourceAssets())) << manager.errorString().toStdString();
    EXPECT_TRUE(manager.failedFile().isEmpty());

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
}

TEST_F(CardManager, EveryRequestForAnIndexGetsTheSamePicture)
{
    cCardManager manager;
    ASSERT_TRUE(manager.init(BJ_utils::deck, sourceAssets()));
    for (int i : {0, 22, 51}) {
        EXPECT_EQ(manager.getImage(i).cacheKey(), manager.getImage(i).cacheKey());
        EXPECT_EQ(manager.getSmallImage(i).cacheKey(), manager.getSmallImage(i).cacheKey());
        EXPECT_FALSE(manager.getImage(i).isNull());
    }
}

TEST_F(CardManager, IndexOutsideTheDeckGivesAnEmptyPicture)
{
    cCardManager manager;
    ASSERT_TRUE(manager.init(BJ_utils::deck, sourceAssets()));
    for (int i : {-1, 52, 32767}) {
        EXPECT_TRUE(manager.getImage(i).isNull());
        EXPECT_TRUE(manager.getSmallImage(i).isNull());
    }
}

TEST_F(CardManager, ReadsFromTheWorkingFolderWhenNoRootIsGiven)
{
    copyCards();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    cCardManager manager;
    const bool ok = manager.init(BJ_utils::deck);
    QDir::setCurrent(previous);
    EXPECT_TRUE(ok) << manager.errorString().toStdString();
}

TEST_F(CardManager, MissingFileIsReportedByName)
{
    copyCards();
    ASSERT_TRUE(QFile::remove(dir.path() + "/Cards/small cards/7d.gif"));
    cCardManager manager;
    EXPECT_FALSE(manager.init(BJ_utils::deck, dir.path()));
    EXPECT_EQ(manager.failedFile(), dir.path() + "/Cards/small cards/7d.gif");
    EXPECT_TRUE(manager.errorString().contains("small cards/7d.gif"));
    EXPECT_TRUE(manager.errorString().contains("not found"));
    EXPECT_TRUE(manager.getImage(0).isNull()); // nothing half-loaded is handed out
}

TEST_F(CardManager, FirstFailureInLoadingOrderIsTheOneReported)
{
    // Large before small for each card, card by card: 3s large comes before 5h small.
    copyCards();
    ASSERT_TRUE(QFile::remove(dir.path() + "/Cards/small cards/5h.gif"));
    ASSERT_TRUE(QFile::remove(dir.path() + "/Cards/3s.gif"));
    cCardManager manager;
    EXPECT_FALSE(manager.init(BJ_utils::deck, dir.path()));
    EXPECT_EQ(manager.failedFile(), dir.path() + "/Cards/3s.gif");
}

TEST_F(CardManager, CorruptFileIsReportedByName)
{
    copyCards();
    QFile corrupt(dir.path() + "/Cards/12d.gif");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("GIF89a this is not a picture");
    corrupt.close();
    cCardManager manager;
    EXPECT_FALSE(manager.init(BJ_utils::deck, dir.path()));
    EXPECT_EQ(manager.failedFile(), dir.path() + "/Cards/12d.gif");
    EXPECT_TRUE(manager.errorString().startsWith(dir.path() + "/Cards/12d.gif: "));
}

TEST_F(CardManager, ARepairedFolderLoadsAfterAFailure)
{
    copyCards();
    const QString file = dir.path() + "/Cards/13c.gif";
    ASSERT_TRUE(QFile::rename(file, file + ".away"));
    cCardManager manager;
    ASSERT_FALSE(manager.init(BJ_utils::deck, dir.path()));
    ASSERT_TRUE(QFile::rename(file + ".away", file));
    EXPECT_TRUE(manager.init(BJ_utils::deck, dir.path()));
    EXPECT_TRUE(manager.failedFile().isEmpty());
    EXPECT_TRUE(manager.errorString().isEmpty());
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
