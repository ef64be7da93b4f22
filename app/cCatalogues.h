#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

// The translation catalogues of the player's language: the game's own (tanvaro_<language>.qm in the
// "translations" folder beside the pictures) and Qt's for its dialogs' buttons, installed for the
// whole program, with numbers written the language's way. English needs none.
class cCatalogues {
public:
    // Installs the catalogues of `language` ("de") from `folder`. A missing or unreadable game
    // catalogue leaves the game in English and says why in `problem`; Qt's own are taken when
    // the system has them.
    bool install(const QString& language, const QString& folder, QString* problem = nullptr);
    // Takes them away again (English).
    void remove();
    ~cCatalogues() { remove(); }

private:
    std::vector<std::unique_ptr<QTranslator>> installed;
    QLocale previousLocale;
    bool localeSet = false;
};
