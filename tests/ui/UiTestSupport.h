#pragma once

#include "model/BJ_utils.h"
#include "table/ISettingsStore.h"
#include "table/ISoundRequests.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

// One application object for every widget test in the program.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tanvaro_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// An in-memory settings store whose writes can be made to fail.
class FakeSettingsStore : public ISettingsStore {
public:
    std::optional<int16_t> balance;
    std::optional<int16_t> soundLevel;
    std::optional<int16_t> startupNumber;
    std::optional<int16_t> quittingNumber;
    bool failWrites = false;
    std::vector<std::string> writes; // "QRNX=250", in the order written

    int16_t readBalance() override { return balance.value_or(0); }
    bool writeBalance(int16_t v) override { return write("QRNX", balance, v); }
    int16_t readSoundLevel() override { return soundLevel.value_or(1); }
    bool writeSoundLevel(int16_t v) override { return write("Fsound", soundLevel, v); }
    int16_t readStartupNumber() override { return startupNumber.value_or(0); }
    bool writeStartupNumber(int16_t v) override { return write("startup\\", startupNumber, v); }
    int16_t readQuittingNumber() override { return quittingNumber.value_or(0); }
    bool writeQuittingNumber(int16_t v) override { return write("quitting\\", quittingNumber, v); }

private:
    bool write(const char* key, std::optional<int16_t>& into, int16_t v)
    {
        if (failWrites)
            return false;
        into = v;
        writes.push_back(std::string(key) + "=" + std::to_string(v));
        return true;
    }
};

// Records every request the table makes of the sound manager.
class RecordingSound : public ISoundRequests {
public:
    std::vector<std::string> requests;
    std::vector<bool> playStatus;

    void pumpTheJam(const std::string& msg) override { requests.push_back(msg); }
    void setPlayStatus(bool play) override { playStatus.push_back(play); }
};

// A "Cards" folder of plain pictures with the real names, in a temporary directory. The pictures
// are PNG data behind the .gif names; the picture reader goes by their content.
class TestCards {
public:
    static QStringList resultFiles()
    {
        return {"back.gif", "win.gif", "lose.gif", "push.gif", "blackjack.gif",
                "NO_blackjack.gif", "surrender.gif", "busted.gif", "678.gif", "678spades.gif",
                "678suited.gif", "777.gif", "777spades.gif", "777suited.gif", "7svs7.gif",
                "5card21.gif"};
    }

    TestCards()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Cards/small cards"));
        for (const QString& file : resultFiles())
            write(QStringLiteral("Cards/") + file, file == "back.gif" ? QSize(93, 136) : QSize(141, 51));
        BJ_utils::initDeck();
        for (const auto& card : BJ_utils::deck) {
            const QString name = QString::fromStdString(card.toString()) + QStringLiteral(".gif");
            write(QStringLiteral("Cards/") + name, {93, 136});
            write(QStringLiteral("Cards/small cards/") + name, {17, 33});
        }
    }

    QString root() const { return dir.path(); }
    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    bool remove(const QString& relative) const { return QFile::remove(path(relative)); }

private:
    void write(const QString& relative, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(20 + (count * 37) % 200, 90, 160));
        ++count;
        image.save(path(relative), "PNG");
    }

    QTemporaryDir dir;
    int count = 0;
};
