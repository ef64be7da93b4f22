// The player's language in words: the catalogue the build compiled is taken, a language without
// one (or a folder without it) leaves every word in English and says why.
#include "app/cCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString play() { return QCoreApplication::translate("TableControls", "&Play"); }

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
        catalogues.remove();
        EXPECT_EQ(play(), QStringLiteral("&Play"));
    }
    cCatalogues english;
    EXPECT_TRUE(english.install(QStringLiteral("en"), folder));
    EXPECT_EQ(play(), QStringLiteral("&Play"));

    QTemporaryDir empty;
    cCatalogues missing;
    QString problem;
    EXPECT_FALSE(missing.install(QStringLiteral("de"), empty.path(), &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("tanvaro_de.qm"))) << problem.toStdString();
    EXPECT_EQ(play(), QStringLiteral("&Play"));
}

} // namespace
