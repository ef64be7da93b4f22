// The player's language in words: the catalogue the build compiled is taken, a language without
// one (or a folder without it) leaves every word in English and says why.
#include "app/cCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString play() { return QCoreApplication::translate("TableControls", "&Play"); }
// A number with decimals as the program writes it at the moment.
QString half() { return QLocale().toString(1.5, 'f', 1); }

TEST(Catalogues, EachLanguageTranslatesAndAnUnknownOneStaysEnglish)
{
    int argc = 1;
    char name[] = "catalogues";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    const QString folder = QStringLiteral(TANVARO_TRANSLATIONS);
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        cCatalogues catalogues;
        QString problem;
        ASSERT_TRUE(catalogues.install(QString::fromLatin1(language), folder, &problem))
            << problem.toStdString();
        EXPECT_NE(play(), QStringLiteral("&Play"));
        EXPECT_EQ(half(), QStringLiteral("1,5"));
        catalogues.remove();
        EXPECT_EQ(play(), QStringLiteral("&Play"));
    }
    cCatalogues english;
    // English numbers with English words, whatever the locale before.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_TRUE(english.install(QStringLiteral("en"), folder));
    EXPECT_EQ(play(), QStringLiteral("&Play"));
    EXPECT_EQ(half(), QStringLiteral("1.5"));
    english.remove();
    EXPECT_EQ(half(), QStringLiteral("1,5"));

    QTemporaryDir empty;
    cCatalogues missing;
    QString problem;
    EXPECT_FALSE(missing.install(QStringLiteral("de"), empty.path(), &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("tanvaro_de.qm"))) << problem.toStdString();
    EXPECT_EQ(play(), QStringLiteral("&Play"));
    EXPECT_EQ(half(), QStringLiteral("1.5")) << "English words, English numbers";
}

} // namespace
