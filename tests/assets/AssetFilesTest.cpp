// The committed pictures and clips: every file the game loads is there, decodes, and has the
// size and format the table and the sound player expect.

#include "AssetTestSupport.h"

#include "model/BJ_utils.h"
#include "sound/SoundCategories.h"
#include "ui/cAssetLocator.h"
#include "ui/cTablePictures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct PictureCase {
    QString path; // relative to the assets folder
    QSize size;
};

std::vector<PictureCase> allPictures()
{
    BJ_utils::initDeck();
    std::vector<PictureCase> list;
    for (const cCard& card : BJ_utils::deck) {
        const QString name = QString::fromStdString(cardPictureFile(card));
        list.push_back({"Cards/" + name, QSize(93, 136)});
        list.push_back({"Cards/small cards/" + name, QSize(17, 33)});
    }
    list.push_back({"Cards/back.gif", QSize(93, 136)});
    for (const char* result : {"win", "lose", "push", "blackjack", "NO_blackjack", "surrender", "busted",
                               "678", "678spades", "678suited", "777", "777spades", "777suited", "7svs7",
                               "5card21"})
        list.push_back({QStringLiteral("Cards/%1.gif").arg(result), QSize(141, 51)});
    return list;
}

struct WavFormat {
    bool riff = false;
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint32_t dataBytes = 0;
    bool hasData = false;
};

uint32_t le32(const char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint16_t le16(const char* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Walks the RIFF chunks of a WAV file for its format and the size of its sample data.
WavFormat readWav(const QByteArray& bytes)
{
    WavFormat f;
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0
        || std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
        return f;
    f.riff = true;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const char* chunk = bytes.constData() + pos;
        const uint32_t size = le32(chunk + 4);
        if (pos + 8 + static_cast<qsizetype>(size) > bytes.size())
            break;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            f.encoding = le16(chunk + 8);
            f.channels = le16(chunk + 10);
            f.rate = le32(chunk + 12);
            f.bits = le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            f.dataBytes = size;
            f.hasData = true;
        }
        pos += 8 + size + (size & 1);
    }
    return f;
}

class AssetFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

} // namespace

TEST_F(AssetFiles, EveryPictureIsAGifOfItsPlaceSize)
{
    const auto pictures = allPictures();
    ASSERT_EQ(pictures.size(), 120u);
    for (const PictureCase& c : pictures) {
        SCOPED_TRACE(c.path.toStdString());
        QImageReader reader(sourceAssets() + "/" + c.path);
        EXPECT_EQ(reader.format(), QByteArray("gif"));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), c.size);
    }
}

TEST_F(AssetFiles, EveryPictureHasACompanionDrawnAtTwiceTheResolution)
{
    // High-resolution screens get "<name>@2x.gif" beside each picture: twice the size, and drawn
    // anew rather than enlarged, so its edges hold more distinct shades than a blown-up copy.
    for (const PictureCase& c : allPictures()) {
        const QString companion = QString(c.path).replace(".gif", "@2x.gif");
        SCOPED_TRACE(companion.toStdString());
        QImageReader reader(sourceAssets() + "/" + companion);
        EXPECT_EQ(reader.format(), QByteArray("gif"));
        QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), c.size * 2);
        const QImage plain(sourceAssets() + "/" + c.path);
        const QImage blownUp = plain.scaled(plain.size() * 2);
        image.setDevicePixelRatio(1);
        EXPECT_NE(image.convertToFormat(QImage::Format_RGB32), blownUp.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(AssetFiles, CardsAreDrawnOnTheTableGreenWithWhitePaper)
{
    // The corners blend into the felt and the paper stays pure white through the GIF palette.
    const QRgb green = qRgb(0, 76, 7);
    for (const char* file : {"Cards/1s.gif", "Cards/10h.gif", "Cards/13c.gif", "Cards/back.gif"}) {
        SCOPED_TRACE(file);
        const QImage card(sourceAssets() + "/" + file);
        ASSERT_FALSE(card.isNull());
        EXPECT_EQ(card.pixel(0, 0) | 0xff000000u, green);
        EXPECT_EQ(card.pixel(92, 135) | 0xff000000u, green);
        EXPECT_EQ(card.pixel(46, 3) | 0xff000000u, qRgb(255, 255, 255));
    }
    const QImage small(sourceAssets() + "/Cards/small cards/5d.gif");
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.pixel(0, 0) | 0xff000000u, green);
}

// Every clip of the sound table in `sounds` (a "Sounds" folder or a language's folder in it) is
// there, plain mono 16-bit PCM at 22050 Hz, and no longer than `seconds`; adds up their count
// and bytes.
static void checkClips(const QString& sounds, double seconds, int& count, qint64& total)
{
    for (const SoundCategory& category : soundCategories) {
        const QString folder = QString::fromUtf8(category.folder.data(), category.folder.size());
        for (int n = category.firstClip; n < category.firstClip + category.clips; ++n) {
            const QString path = QStringLiteral("%1/%2/%3.wav").arg(sounds, folder).arg(n);
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            total += bytes.size();
            ++count;
            const WavFormat f = readWav(bytes);
            ASSERT_TRUE(f.riff);
            EXPECT_EQ(f.encoding, 1); // plain PCM
            EXPECT_EQ(f.channels, 1);
            EXPECT_EQ(f.rate, 22050u);
            EXPECT_EQ(f.bits, 16);
            ASSERT_TRUE(f.hasData);
            EXPECT_GT(f.dataBytes, 0u);
            EXPECT_LE(f.dataBytes / (22050.0 * 2), seconds);
        }
    }
}

TEST_F(AssetFiles, EveryClipIsShortMonoPcmAt22050AndTheSetStaysSmall)
{
    qint64 total = 0;
    int count = 0;
    checkClips(sourceAssets() + "/Sounds", 4.0, count, total);
    EXPECT_EQ(count, 267);
    EXPECT_LT(total, 25 * 1000 * 1000);
}

#ifdef TANVARO_VOICE_LANGUAGES
// The build's recording of each other language: a clip for every English one, in the same form,
// each under 3.9 s with its fanfare.
TEST_F(AssetFiles, EveryLanguageHasEveryClipAsShortAsEnglish)
{
    const QStringList languages = QStringLiteral(TANVARO_VOICE_LANGUAGES).split(u',');
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        qint64 total = 0;
        int count = 0;
        checkClips(QStringLiteral(TANVARO_BUILT_SOUNDS) + "/" + language, 3.9, count, total);
        EXPECT_EQ(count, 267);
        EXPECT_LT(total, 25 * 1000 * 1000);
    }
}
#endif

TEST_F(AssetFiles, WindowPicturesArePaintedAtTheirSizes)
{
    cAssetLocator::initResources();
    const QImage background = cTablePictures::felt(1);
    ASSERT_EQ(background.size(), QSize(600, 600));
    EXPECT_EQ(QImage(QStringLiteral(":/tanvaro/icon.png")).size(), QSize(48, 48));
    EXPECT_EQ(cTablePictures::payTable(1).size(), QSize(179, 206));

    // The rules and outlines the window's controls line up with.
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    for (int x : {0, 300, 599}) {
        EXPECT_EQ(background.pixel(x, 556) | 0xff000000u, white);
        EXPECT_EQ(background.pixel(x, 557) | 0xff000000u, black);
        EXPECT_EQ(background.pixel(x, 558) | 0xff000000u, white);
        EXPECT_EQ(background.pixel(x, 599) | 0xff000000u, black);
    }
    for (QPoint corner : {QPoint(31, 93), QPoint(370, 243), QPoint(31, 305), QPoint(370, 455)})
        EXPECT_EQ(background.pixel(corner) | 0xff000000u, white);
    EXPECT_NE(background.pixel(200, 200) | 0xff000000u, white); // felt inside the card area
}

TEST_F(AssetFiles, WindowPicturesAtTwiceTheSizeLieOnTheSameLines)
{
    cAssetLocator::initResources();
    const QImage background = cTablePictures::felt(2);
    ASSERT_EQ(background.size(), QSize(1200, 1200));
    EXPECT_EQ(background.devicePixelRatio(), 2.0);
    EXPECT_EQ(QImage(QStringLiteral(":/tanvaro/icon@2x.png")).size(), QSize(96, 96));
    EXPECT_EQ(cTablePictures::payTable(2).size(), QSize(358, 412));

    // Each 1-pixel rule of the window picture covers exactly its two device rows, so the controls
    // still line up with it at 200 %.
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    for (int x : {0, 601, 1199}) {
        for (int y : {1112, 1113, 1116, 1117})
            EXPECT_EQ(background.pixel(x, y) | 0xff000000u, white) << x << "," << y;
        for (int y : {1114, 1115, 1199})
            EXPECT_EQ(background.pixel(x, y) | 0xff000000u, black) << x << "," << y;
    }
    for (QPoint corner : {QPoint(31, 93), QPoint(370, 243), QPoint(31, 305), QPoint(370, 455)})
        for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(background.pixel(corner * 2 + d) | 0xff000000u, white);
    EXPECT_NE(background.pixel(64, 188) | 0xff000000u, white); // just inside the dealer's outline
}

