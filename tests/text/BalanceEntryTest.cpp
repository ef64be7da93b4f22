/*
 * Checks cBalanceEntry::parse against a table of typed balance strings. Each row gives the text,
 * the verdict expected and, for accepted text, the whole number it should read as. The rows cover
 * surrounding blanks and tabs, a leading sign, and fractions and exponents rounded to the nearest
 * whole, with halves going to the even neighbour. They also cover the top of the range at 32767,
 * values below zero, and text that is not a plain decimal number. Each row runs as its own
 * parameterised test.
 */
#include "text/cBalanceEntry.h"

#include <gtest/gtest.h>

namespace {

using Verdict = cBalanceEntry::Verdict;

// The value is compared only when the verdict is Accepted, so rejected rows carry 0 there.
struct EntryCase {
    const char* text;
    Verdict verdict;
    int16_t value;
};

// gtest finds this by argument lookup and uses it to name a failing parameter by its quoted text
// instead of a byte dump of the struct.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class BalanceEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BalanceEntry, ReadsAsExpected)
{
    const auto& c = GetParam();
    const auto result = cBalanceEntry::parse(c.text);
    EXPECT_EQ(result.verdict, c.verdict) << '"' << c.text << '"';
    // The value of rejected text is left unchecked.
    if (c.verdict == Verdict::Accepted) {
        EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
    }
}

// Worked edges: 12.5 is exactly half and goes to even 12, while 13.5 goes to 14.
// 12.500000000000000000001 must give 13, though a parse through double would read it as exactly
// 12.5 and give 12. -0.5 rounds to -0 and is accepted as 0, but -0.6 rounds to -1 and is Negative.
// 32767.5 rounds to even 32768, one past the int16_t maximum, so it is TooLarge.
INSTANTIATE_TEST_SUITE_P(Cases, BalanceEntry, ::testing::Values(
    // Plain numbers, blanks, signs.
    EntryCase{"250", Verdict::Accepted, 250},
    EntryCase{"  40  ", Verdict::Accepted, 40},
    EntryCase{"\t7\t", Verdict::Accepted, 7},
    EntryCase{"+12", Verdict::Accepted, 12},
    EntryCase{"0", Verdict::Accepted, 0},
    EntryCase{"-0", Verdict::Accepted, 0},
    EntryCase{"007", Verdict::Accepted, 7},
    // Halves go to the even neighbour; everything else to the nearest.
    EntryCase{"12.5", Verdict::Accepted, 12},
    EntryCase{"13.5", Verdict::Accepted, 14},
    EntryCase{"0.5", Verdict::Accepted, 0},
    EntryCase{"1.5", Verdict::Accepted, 2},
    EntryCase{"12.49999", Verdict::Accepted, 12},
    EntryCase{"12.500000000000000000001", Verdict::Accepted, 13},
    EntryCase{"12.", Verdict::Accepted, 12},
    EntryCase{".6", Verdict::Accepted, 1},
    EntryCase{"0.05", Verdict::Accepted, 0},
    EntryCase{"-0.4", Verdict::Accepted, 0},
    EntryCase{"-0.5", Verdict::Accepted, 0},
    // Exponents.
    EntryCase{"1e3", Verdict::Accepted, 1000},
    EntryCase{"1E+3", Verdict::Accepted, 1000},
    EntryCase{"25e-1", Verdict::Accepted, 2},
    EntryCase{"35e-1", Verdict::Accepted, 4},
    EntryCase{"1e-99999999999", Verdict::Accepted, 0},
    EntryCase{"0e99999999", Verdict::Accepted, 0},
    EntryCase{"3.2767e4", Verdict::Accepted, 32767},
    // The top of the range.
    EntryCase{"32767", Verdict::Accepted, 32767},
    EntryCase{"32767.4", Verdict::Accepted, 32767},
    EntryCase{"32767.5", Verdict::TooLarge, 0},
    EntryCase{"32768", Verdict::TooLarge, 0},
    EntryCase{"1e5", Verdict::TooLarge, 0},
    EntryCase{"99999999999999999999", Verdict::TooLarge, 0},
    EntryCase{"1e99999999999", Verdict::TooLarge, 0},
    // Below zero.
    EntryCase{"-5", Verdict::Negative, 0},
    EntryCase{"-0.6", Verdict::Negative, 0},
    EntryCase{"-1e9", Verdict::Negative, 0},
    EntryCase{" -40000 ", Verdict::Negative, 0},
    // Not numbers.
    EntryCase{"", Verdict::NotANumber, 0},
    EntryCase{"   ", Verdict::NotANumber, 0},
    EntryCase{"abc", Verdict::NotANumber, 0},
    EntryCase{"12abc", Verdict::NotANumber, 0},
    EntryCase{".", Verdict::NotANumber, 0},
    EntryCase{"-", Verdict::NotANumber, 0},
    EntryCase{"+-1", Verdict::NotANumber, 0},
    EntryCase{"1e", Verdict::NotANumber, 0},
    EntryCase{"e3", Verdict::NotANumber, 0},
    EntryCase{"1.2.3", Verdict::NotANumber, 0},
    EntryCase{"1 000", Verdict::NotANumber, 0},
    EntryCase{"1,000", Verdict::NotANumber, 0},
    EntryCase{"$50", Verdict::NotANumber, 0},
    EntryCase{"0x10", Verdict::NotANumber, 0},
    EntryCase{"- 5", Verdict::NotANumber, 0}));

} // namespace
