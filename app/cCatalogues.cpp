#include "cCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

bool cCatalogues::install(const QString& language, const QString& folder, QString* problem)
{
    remove();
    if (language.isEmpty() || language == QLatin1String("en"))
        return true;
    auto own = std::make_unique<QTranslator>();
    const QString file = QDir(folder).filePath(QStringLiteral("tanvaro_%1.qm").arg(language));
    if (!own->load(file)) {
        if (problem)
            *problem = QStringLiteral("no catalogue for the language \"%1\" at %2, so the game "
                                      "speaks English")
                           .arg(language, QDir::toNativeSeparators(file));
        return false;
    }
    QCoreApplication::installTranslator(own.get());
    installed.push_back(std::move(own));
    // Qt's own words (the buttons of its message boxes and file dialogs), when the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.push_back(std::move(qt));
    }
    previousLocale = QLocale();
    QLocale::setDefault(QLocale(language));
    return true;
}

void cCatalogues::remove()
{
    if (installed.empty())
        return;
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    QLocale::setDefault(previousLocale);
}
