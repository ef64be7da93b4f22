// tanvaro-rulebook: prints the rules of the table, as the README and the manual page carry them
// (scripts/update-generated-docs.sh puts them there).
#include "table/cRulebook.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string format = argc == 2 ? argv[1] : "";
    if (format == "--markdown")
        std::fputs(cRulebook::markdown().c_str(), stdout);
    else if (format == "--man")
        std::fputs(cRulebook::man().c_str(), stdout);
    else if (format == "--html")
        std::fputs(cRulebook::html().c_str(), stdout);
    else {
        std::fputs("usage: tanvaro-rulebook --markdown | --man | --html\n",
                   format == "--help" ? stdout : stderr);
        return format == "--help" ? 0 : 2;
    }
    return 0;
}
