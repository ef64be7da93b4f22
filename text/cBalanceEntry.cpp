#include "cBalanceEntry.h"

#include <string>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

cBalanceEntry::Result cBalanceEntry::parse(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The mantissa's digits without the point, and how many of them stand before it.
    std::string digits;
    long long pointAt = 0;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            sawDigit = true;
            if (digits.empty() && c == '0') {
                // Leading zeros carry no value, but a zero after the point still shifts it.
                if (sawPoint)
                    --pointAt;
                continue;
            }
            digits.push_back(c);
            if (!sawPoint)
                ++pointAt;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return {};

    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        if (i >= end || !isDigit(text[i]))
            return {};
        for (; i < end && isDigit(text[i]); ++i) {
            // Saturate: anything this far out is either zero or far too large anyway.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != end)
        return {};

    // Value = 0.digits × 10^(pointAt + exponent). Split it into a whole part and the first
    // dropped digit, plus whether anything non-zero lies beyond that digit.
    const long long wholeDigits = digits.empty() ? 0 : pointAt + exponent;
    long long whole = 0;
    bool tooLarge = false;
    for (long long k = 0; k < wholeDigits; ++k) {
        const int d = k < static_cast<long long>(digits.size()) ? digits[k] - '0' : 0;
        whole = whole * 10 + d;
        if (whole > largest + 1) {
            tooLarge = true;
            break;
        }
    }
    if (!tooLarge) {
        int firstDropped = 0;
        bool restNonZero = false;
        const long long firstDroppedAt = wholeDigits; // index into digits, may be negative
        if (firstDroppedAt >= 0 && firstDroppedAt < static_cast<long long>(digits.size())) {
            firstDropped = digits[firstDroppedAt] - '0';
            for (size_t k = firstDroppedAt + 1; k < digits.size(); ++k)
                restNonZero = restNonZero || digits[k] != '0';
        }
        // A first dropped digit left of the digits (wholeDigits < 0) means the value is below 0.1.
        if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || whole % 2 == 1)))
            ++whole;
        tooLarge = whole > largest;
    }

    if (negative && (tooLarge || whole != 0))
        return {Verdict::Negative, 0};
    if (tooLarge)
        return {Verdict::TooLarge, 0};
    return {Verdict::Accepted, static_cast<int16_t>(whole)};
}
