#include "../ui/UiTestSupport.h"
#include "StackedSource.h"
#include "app/cSettingsStore.h"
#include "ui/MainWindow.h"
#include "ui/cCardManager.h"

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Damaged files on the player's disk: a picture that is there but is not a picture, and a settings
// file full of rubbish. Neither may crash the game or be taken for good data.

namespace {

void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray truncatedGif()
{
    // A GIF header and the start of a screen descriptor, then nothing.
    return QByteArray("GIF89a\x5d\x00\x88", 9);
}

// The picture at `path` with its header intact and the picture data behind it spoilt: the check
// before the window appears passes it, and only decoding it fails.
QByteArray damagedPastItsHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("IDAT");
    for (qsizetype i = data + 4; data >= 0 && i < data + 16 && i < bytes.size(); ++i)
        bytes[i] = char(~bytes[i]);
    return bytes;
}

} // namespace

TEST(Faults, ACorruptPictureStopsStartUpNamingTheFile)
{
    ensureApplication();
    const QByteArray damage[] = {QByteArray("this is not a picture\n"), truncatedGif(),
                                 QByteArray(4096, '\0')};
    for (const char* picture : {"Cards/5h.gif", "Cards/small cards/1s.gif", "Cards/win.gif",
                                "Cards/back.gif"}) {
        for (const QByteArray& bytes : damage) {
            TestCards cards;
            overwrite(cards.path(QString::fromLatin1(picture)), bytes);
            FakeStore store;
            FakeSound sound;
            StackedSource stacked;
            QStringList messages;
            MainWindow window(store, sound, stacked.source(), cards.root());
            window.setMessagePresenter([&messages](const QString& m) { messages << m; });
            EXPECT_FALSE(window.Form_Load()) << picture;
            ASSERT_EQ(messages.size(), 1) << picture;
            EXPECT_TRUE(messages[0].contains(cards.path(QString::fromLatin1(picture))))
                << messages[0].toStdString();
            // Nothing was stored or played on the way out.
            EXPECT_TRUE(store.writes.empty()) << picture;
        }
    }
}

TEST(Faults, APictureFoundDamagedAfterTheWindowAppearsEndsTheGameWithTheSameMessage)
{
    ensureApplication();
    for (const char* picture : {"Cards/13c.gif", "Cards/small cards/1s.gif", "Cards/busted.gif"}) {
        TestCards cards;
        const QString path = cards.path(QString::fromLatin1(picture));
        const QByteArray damaged = damagedPastItsHeader(path);
        ASSERT_FALSE(damaged.isEmpty()) << picture;
        overwrite(path, damaged);
        FakeStore store;
        FakeSound sound;
        StackedSource stacked;
        QStringList messages;
        int endings = 0;
        MainWindow window(store, sound, stacked.source(), cards.root());
        window.setMessagePresenter([&messages](const QString& m) { messages << m; });
        QObject::connect(&window, &MainWindow::startUpFailed, [&] { ++endings; });
        ASSERT_TRUE(window.Form_Load()) << picture << ": the check before the window passes it";
        window.show();
        for (int i = 0; i < 500 && endings == 0; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_EQ(endings, 1) << picture;
        ASSERT_EQ(messages.size(), 1) << picture;
        // Word for word what loading the picture before the window would have said.
        QPixmap unused;
        QString loadError;
        ASSERT_FALSE(cCardManager::loadPicture(path, unused, &loadError));
        EXPECT_TRUE(messages[0].contains(loadError)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Tanvaro cannot start"))) << messages[0].toStdString();
        EXPECT_TRUE(store.writes.empty()) << picture;
    }
}

TEST(Faults, ACorruptSettingsFileReadsAsTheDefaultsAndIsRepairedByTheNextSave)
{
    const QByteArray rubbish[] = {
        QByteArray(2048, '\0'),
        QByteArray("\xff\xfe\x00[\x00R\x00E\x00G", 10),             // UTF-16 text
        QByteArray("[REGQRNX\nQRNX=500\n"),                          // header never closed
        QByteArray("[REGQRNX]\nQRNX=\xc3\x28\xa0\xa1\nFsound=\x80\n"), // broken UTF-8 values
        QByteArray("[REGQRNX]\nQRNX=") + QByteArray(100000, '9') + '\n',
        QByteArray("[REGQRNX]\n=5\n==\nQRNX\nFsound 3\n[]\n[[REGQRNX]]\nQRNX=7\n"),
    };
    for (const QByteArray& bytes : rubbish) {
        QTemporaryDir dir;
        const QString path = dir.filePath("store.ini");
        overwrite(path, bytes);
        {
            cSettingsStore store(path);
            EXPECT_EQ(store.readBalance(), 0);
            EXPECT_EQ(store.readSoundLevel(), 1);
            EXPECT_EQ(store.readStartupNumber(), 0);
            EXPECT_EQ(store.readQuittingNumber(), 0);
            EXPECT_TRUE(store.writeBalance(1250));
            EXPECT_TRUE(store.writeSoundLevel(3));
        }
        cSettingsStore reread(path);
        EXPECT_EQ(reread.readBalance(), 1250);
        EXPECT_EQ(reread.readSoundLevel(), 3);
    }
}
