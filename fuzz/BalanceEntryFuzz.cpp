// Fuzzes the Reset Balance dialog's number reader. Beyond not crashing, every accepted value must
// be a balance the game can hold, and short plain decimals must agree with a reference reading
// (strtod, then rounding halves to even), which is exact at that length.
#include "text/cBalanceEntry.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// True for an optional sign and then digits with at most one point and at least one digit, once
// spaces and tabs are trimmed, and no longer than 12 characters: " -12.5 " passes, while "1e3",
// "." and "+" fail.
bool isPlainDecimal(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    if (s.empty() || s.size() > 12)
        return false;
    bool point = false, digit = false;
    for (char c : s) {
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    return digit;
}

// Prints the input and the broken rule, then aborts, so the fuzzer keeps the input as a crash.
[[noreturn]] void fail(const std::string& text, const char* what)
{
    std::fprintf(stderr, "balance entry \"%s\": %s\n", text.c_str(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const cBalanceEntry::Result result = cBalanceEntry::parse(text);

    if (result.verdict == cBalanceEntry::Verdict::Accepted &&
        (result.value < 0 || result.value > cBalanceEntry::largest))
        fail(text, "accepted a value outside 0..32767");
    if (result.verdict != cBalanceEntry::Verdict::Accepted && result.value != 0)
        fail(text, "a refused entry carries a value");

    // An embedded NUL would make strtod read less than parse saw, so such inputs skip the
    // reference check.
    if (text.find('\0') == std::string::npos && isPlainDecimal(text)) {
        // nearbyint rounds by the current mode, so setting nearest makes 2.5 become 2 and 3.5
        // become 4.
        std::fesetround(FE_TONEAREST);
        const double rounded = std::nearbyint(std::strtod(text.c_str(), nullptr));
        cBalanceEntry::Verdict expected = cBalanceEntry::Verdict::Accepted;
        // "-0.4" rounds to -0.0, which is not below zero, so it is expected to be accepted; a
        // value that rounds past largest is expected TooLarge.
        if (rounded < 0)
            expected = cBalanceEntry::Verdict::Negative;
        else if (rounded > cBalanceEntry::largest)
            expected = cBalanceEntry::Verdict::TooLarge;
        if (result.verdict != expected)
            fail(text, "verdict differs from the reference reading");
        // The comparison is done in double, so -0.0 matches an accepted value of 0.
        if (expected == cBalanceEntry::Verdict::Accepted && result.value != rounded)
            fail(text, "value differs from the reference reading");
    }
    return 0;
}
