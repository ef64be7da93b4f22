// tanvaro-rulebook: prints the rules of the table, as the README and the manual page carry them
// (scripts/update-generated-docs.sh puts them there).
#include "text/cRulebookFormat.h"

#include <QLocale>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // The documents are English, their numbers too, whatever the locale of the desktop.
    QLocale::setDefault(QLocale::c());
    const std::string format = argc == 2 ? argv[1] : "";
    if (format == "--markdown")
        std::fputs(cRulebookFormat::markdown().toStdString().c_str(), stdout);
    else if (format == "--man")
        std::fputs(cRulebookFormat::man().toStdString().c_str(), stdout);
    else if (format == "--html")
        std::fputs(cRulebookFormat::html().toStdString().c_str(), stdout);
    else {
        std::fputs("usage: tanvaro-rulebook --markdown | --man | --html\n",
                   format == "--help" ? stdout : stderr);
        return format == "--help" ? 0 : 2;
    }
    return 0;
}
