#pragma once

#include <functional>
#include <string>
#include <string_view>

// The language the player's desktop asks for, found as gettext finds it: the entries of LANGUAGE
// (a colon-separated list, "de_DE" or "de"), the first one the game speaks; with LANGUAGE unset
// or empty, the first of LC_ALL, LC_MESSAGES and LANG that is set. "C" and "POSIX" name no
// language. What the game does not speak gives English.
class cPlayerLanguage {
public:
    // Reads a variable of the environment; nullptr when it is not set.
    using Lookup = std::function<const char*(const char*)>;

    // The languages the game speaks besides English.
    static constexpr std::string_view translated[] = {"de", "fr", "es"};
    static constexpr std::string_view english = "en";

    // From the program's own environment.
    cPlayerLanguage();
    explicit cPlayerLanguage(const Lookup& lookup);

    // "en", "de", "fr" or "es".
    const std::string& code() const { return language; }

private:
    std::string language;
};
