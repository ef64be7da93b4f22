#pragma once

#include "model/TableRules.h"

#include <cstdint>
#include <string_view>

// Reads the text typed into the Reset Balance dialog. A number is a plain decimal with optional
// surrounding blanks, an optional sign, an optional fractional part and an optional exponent
// ("12", " 40 ", "-0.4", "12.", ".5", "1e3", "2.5E-1"). It is rounded to a whole number with
// halves going to the even neighbour, exactly (the digits are never squeezed through a double).
// Separators, currency signs and hexadecimal are not numbers. Plain C++, so it can be fuzzed.
class cBalanceEntry {
public:
    enum class Verdict {
        Accepted,    // value holds the balance, 0 to `largest`
        NotANumber,  // nothing, blanks only, letters, a stray character
        Negative,    // rounds to below zero
        TooLarge,    // rounds to above `largest`
    };

    struct Result {
        Verdict verdict = Verdict::NotANumber;
        int16_t value = 0;
    };

    static constexpr int16_t largest = TableRules::creditsMax; // the most a balance holds

    static Result parse(std::string_view text);
};
