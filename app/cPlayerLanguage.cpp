#include "cPlayerLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The language of a locale name: "de" of "de_DE.UTF-8@euro", lower case.
std::string languageOf(std::string_view name)
{
    std::string code(name.substr(0, name.find_first_of("_.@")));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

bool spoken(const std::string& code)
{
    return std::find(std::begin(cPlayerLanguage::translated), std::end(cPlayerLanguage::translated),
                     code) != std::end(cPlayerLanguage::translated);
}

std::string_view value(const cPlayerLanguage::Lookup& lookup, const char* name)
{
    const char* text = lookup(name);
    return text ? std::string_view(text) : std::string_view();
}

} // namespace

cPlayerLanguage::cPlayerLanguage() : cPlayerLanguage([](const char* name) { return std::getenv(name); })
{
}

cPlayerLanguage::cPlayerLanguage(const Lookup& lookup) : language(english)
{
    // A set LANGUAGE is the whole list: when none of its entries is spoken, English.
    std::string_view list = value(lookup, "LANGUAGE");
    if (!list.empty()) {
        while (!list.empty()) {
            const size_t end = std::min(list.find(':'), list.size());
            const std::string code = languageOf(list.substr(0, end));
            if (spoken(code)) {
                language = code;
                return;
            }
            list.remove_prefix(std::min(end + 1, list.size()));
        }
        return;
    }
    // The locale is the first of these that is set, whatever it names ("C" and "POSIX" none).
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = value(lookup, name);
        if (locale.empty())
            continue;
        const std::string code = languageOf(locale);
        if (spoken(code))
            language = code;
        return;
    }
}
