#include "cCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

bool cCatalogues::install(const QString& language, const QString& folder, QString* problem)
{
    remove();
    // Numbers are written the language's way, English's too: a desktop whose locale is German but
    // whose language is English gets "1.5", as the words around it.
    previousLocale = QLocale();
    localeSet = true;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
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
    QLocale::setDefault(QLocale(language));
    // Qt's own words (the buttons of its message boxes and file dialogs), when the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.push_back(std::move(qt));
    }
    return true;
}

void cCatalogues::remove()
{
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    if (localeSet)
        QLocale::setDefault(previousLocale);
    localeSet = false;
}
