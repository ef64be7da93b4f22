#include "app/cPlayerLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
    std::map<std::string, std::string> environment;
    const char* language;
};

std::string languageIn(const std::map<std::string, std::string>& environment)
{
    return cPlayerLanguage([&environment](const char* name) -> const char* {
               const auto it = environment.find(name);
               return it == environment.end() ? nullptr : it->second.c_str();
           })
        .code();
}

} // namespace

TEST(PlayerLanguage, FollowsLanguageThenTheLocaleAndSpeaksEnglishOtherwise)
{
    const std::vector<Case> cases = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "es_MX"}}, "es"},
        {{{"LANG", "de_AT.ISO-8859-1@euro"}}, "de"},
        {{{"LANG", "ES_es.utf8"}}, "es"},
        {{{"LANG", "it_IT.UTF-8"}}, "en"}, // a language the game does not speak
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:pt"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        // The first set of LC_ALL, LC_MESSAGES, LANG decides, even when it names no language.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        // LANGUAGE comes first: the first of its entries the game speaks.
        {{{"LANGUAGE", "de"}, {"LANG", "fr_FR.UTF-8"}}, "de"},
        {{{"LANGUAGE", "es_ES:fr"}, {"LC_ALL", "de_DE.UTF-8"}}, "es"},
        {{{"LANGUAGE", "it:fr_FR:de"}, {"LANG", "es_ES.UTF-8"}}, "fr"},
        {{{"LANGUAGE", ":de"}}, "de"},
        {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},
        {{{"LANGUAGE", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        // A set LANGUAGE of languages the game does not speak means English, not the locale.
        {{{"LANGUAGE", "it:nl"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANGUAGE", "deu"}}, "en"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment)
            shown += name + "=" + value + " ";
        EXPECT_EQ(languageIn(c.environment), c.language) << shown;
    }
}
