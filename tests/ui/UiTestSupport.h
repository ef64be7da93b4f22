#pragma once

#include "model/BJ_utils.h"
#include "TableFakes.h"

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
