// The rulebook is written from the rules table: each check below takes the amount or limit it
// looks for from model/TableRules.h, so a change to the table that the text did not follow fails
// here. The README and the manual page carry the same text, generated from it.
#include "GeneratedSection.h"
#include "model/TableRules.h"
#include "table/TableControls.h"
#include "table/cRulebook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace R = TableRules;

// Decimal text of a whole number, used to build the phrases the rulebook must contain.
std::string n(long v)
{
    return std::to_string(v);
}

// Writes a return held in halves as the rulebook shows it: 5 halves gives "2.5 ×", 4 halves gives
// "2 ×".
std::string times(R::Return r)
{
    return n(r.halves / 2) + (r.halves % 2 ? ".5" : "") + " \u00d7";
}

// Every text of a section, one string.
std::string textOf(const cRulebook::Section& s)
{
    // Title, then every list item and every table cell, each followed by a newline. A searched
    // phrase must therefore lie within one item or cell.
    std::string text = s.title + "\n";
    for (const auto& b : s.blocks) {
        for (const auto& item : b.items)
            text += item + "\n";
        for (const auto& row : b.rows)
            for (const auto& cell : row)
                text += cell + "\n";
    }
    return text;
}

// Gives each check the rulebook's sections and the default bet that the stated amounts are worked
// at.
class Rulebook : public ::testing::Test {
protected:
    // The section whose title contains `word`; fails the test when there is none.
    std::string section(const std::string& word)
    {
        // The first section in rulebook order whose title contains the word; the match is
        // case-sensitive.
        for (const auto& s : book)
            if (s.title.find(word) != std::string::npos)
                return textOf(s);
        // The failure is recorded but the test goes on. The empty text then makes each phrase
        // check on it fail too, naming the missing phrase.
        ADD_FAILURE() << "no section about " << word;
        return {};
    }
    // Like section, but it returns the section itself for checks on its blocks. It gives nullptr
    // without failing, so callers assert on the result.
    const cRulebook::Section* find(const std::string& word)
    {
        for (const auto& s : book)
            if (s.title.find(word) != std::string::npos)
                return &s;
        return nullptr;
    }

    // Built afresh for each test.
    std::vector<cRulebook::Section> book = cRulebook::sections();
    const long bet = R::defaultBet;
};

// The do/while(false) wrapper makes the macro one statement under the unbraced if and for bodies
// that use it. On failure it prints the phrase and the whole text.
#define EXPECT_SAYS(text, part)                                                                   \
    do {                                                                                          \
        EXPECT_NE((text).find(part), std::string::npos) << "missing \"" << (part) << "\" in:\n"   \
                                                        << (text);                                \
    } while (false)

// Each phrase is built from the TableRules constant it states, so a changed constant fails here
// until the text follows it.
TEST_F(Rulebook, EveryLimitAndCountIsTheTables)
{
    const std::string shoe = section("shoe");
    EXPECT_SAYS(shoe, n(R::decks) + " decks");
    EXPECT_SAYS(shoe, n(R::countedCards) + " cards");
    EXPECT_SAYS(shoe, "every ten taken out");
    EXPECT_SAYS(shoe, n(R::reshuffleBelowPercent) + " %");

    const std::string money = section("balance");
    EXPECT_SAYS(money, n(R::minBet) + " to " + n(R::maxBet) + " credits in steps of " + n(R::betStep));
    EXPECT_SAYS(money, n(R::startingBalance) + " credits");
    EXPECT_SAYS(money, n(R::creditsMin) + " to " + n(R::creditsMax));

    EXPECT_SAYS(section("hand"), "up to " + n(R::maxHands) + " hands");
    EXPECT_SAYS(section("hand"), "on any number of cards");
    // The dealer draws up to one below dealerStandsFrom, and also draws on a soft total equal to
    // it.
    EXPECT_SAYS(section("dealer's play"), "draws to " + n(R::dealerStandsFrom - 1) +
                                              " and on a soft " + n(R::dealerStandsFrom));
}

TEST_F(Rulebook, EveryReturnIsTheTablesWithTheStakeIncluded)
{
    // Each multiple comes from times, and each amount from R::returned at the default bet, so the
    // stake is counted inside every return.
    EXPECT_SAYS(section("stake"), "win returns " + times(R::winReturn) + " the stake");
    EXPECT_SAYS(section("stake"), "push " + times(R::pushReturn));
    EXPECT_SAYS(section("deal"), times(R::blackjackReturn) + " the bet (" +
                                     n(R::returned(R::blackjackReturn, bet)) + " at a bet of " + n(bet));
    EXPECT_SAYS(section("insurance"), "costs half the bet (" + times(R::insuranceCost) + ")");
    EXPECT_SAYS(section("insurance"), "returns the bet (" + times(R::insuranceReturn) + ")");
    // For surrender, only the amount at the default bet is checked, up to "at a bet of".
    EXPECT_SAYS(section("Surrender"), "(" + n(R::returned(R::surrenderReturn, bet)) + " at a bet of");
    EXPECT_SAYS(section("Surrender"), "before the dealer's look for a blackjack");
    EXPECT_SAYS(section("never loses"), times(R::winReturn) + " its stake whatever the dealer holds");

    // Rounding, at the odd bets where a half credit goes up and where it goes down.
    const std::string rounding = section("stake");
    // Two bets, minBet and two steps above it. The rounded blackjack return of each must be
    // printed in the stake section.
    for (long odd : {long(R::minBet), long(R::minBet + 2 * R::betStep)})
        EXPECT_SAYS(rounding, n(R::returned(R::blackjackReturn, odd)));
    EXPECT_SAYS(rounding, "even neighbour");
}

TEST_F(Rulebook, ThePayTableHasEveryBonusAndThePrizeAsTheTablePaysThem)
{
    // The pay table is a Table block of the first section whose title contains "Bonus"; when there
    // are several, the loop keeps the last.
    const cRulebook::Section* bonuses = find("Bonus");
    ASSERT_NE(bonuses, nullptr);
    const cRulebook::Block* table = nullptr;
    for (const auto& b : bonuses->blocks)
        if (b.kind == cRulebook::Block::Kind::Table)
            table = &b;
    ASSERT_NE(table, nullptr);
    // One header row, then the bonuses in R::bonuses order, then the prize. Row i + 1 therefore
    // belongs to bonus i.
    ASSERT_EQ(table->rows.size(), R::bonuses.size() + 2); // header, every bonus, the prize
    for (size_t i = 0; i < R::bonuses.size(); ++i) {
        const auto& row = table->rows[i + 1];
        const R::Bonus& b = R::bonuses[i];
        SCOPED_TRACE(std::string(b.name));
        // Column 1 holds the multiple and column 2 the amount at the default bet.
        EXPECT_EQ(row[1], times(b.pays) + " the bet");
        EXPECT_EQ(row[2], n(R::returned(b.pays, bet)));
        // A three-card row names its ranks as 6-7-8 or 7-7-7.
        if (b.name.size() >= 3 && b.name.substr(0, 3) == "678")
            EXPECT_SAYS(row[0], "6-7-8");
        if (b.name.size() >= 3 && b.name.substr(0, 3) == "777")
            EXPECT_SAYS(row[0], "7-7-7");
        // A bonus named for spades must say spades in its hand column.
        if (b.name.find("spades") != std::string::npos)
            EXPECT_SAYS(row[0], "spades");
    }
    const auto& prize = R::sevensAgainstSeven;
    const auto& last = table->rows.back();
    // The last row's column 1 names the small prize, and the large prize with the bet it starts
    // from.
    EXPECT_SAYS(last[1], n(prize.smallPrize));
    EXPECT_SAYS(last[1], n(prize.largePrize) + " from " + n(prize.largePrizeFromBet));
    // Column 2 is the prize at the default bet.
    EXPECT_EQ(last[2], n(prize.prize(static_cast<int>(bet))));

    // Who gets the prize, and that the bonuses replace the win.
    const std::string prizeText = section("prize");
    EXPECT_SAYS(prizeText, "hearts, of diamonds or of clubs");
    EXPECT_SAYS(prizeText, "not spades");
    EXPECT_SAYS(prizeText, "unsplit, undoubled");
    // The small prize covers bets from minBet to one step below where the large prize starts.
    EXPECT_SAYS(prizeText, n(R::minBet) + " to " + n(prize.largePrizeFromBet - R::betStep));
    // The triple-seven-of-spades bonus is paid at its own multiple, never as the prize.
    EXPECT_SAYS(prizeText, times(R::bonus(R::BonusKind::SevenSevenSevenSpades).pays) +
                               " the bet, never the prize");
    // Checked on the whole bonus section, items and cells together.
    EXPECT_SAYS(textOf(*bonuses), "replaces the " + times(R::winReturn) + " of the win");
}

// Every bonus returning fewer halves than an ordinary win must be named in the item that begins
// "Less than an ordinary win", and no other bonus may be.
TEST_F(Rulebook, RowsThatReturnLessThanAWinAreSaidPlainly)
{
    const cRulebook::Section* bonuses = find("Bonus");
    ASSERT_NE(bonuses, nullptr);
    const cRulebook::Block* table = nullptr;
    std::string lessLine;
    for (const auto& b : bonuses->blocks) {
        if (b.kind == cRulebook::Block::Kind::Table)
            table = &b;
        // rfind from position 0 can only match at the start, so this is a prefix test.
        for (const auto& item : b.items)
            if (item.rfind("Less than an ordinary win", 0) == 0)
                lessLine = item;
    }
    ASSERT_NE(table, nullptr);
    int less = 0;
    for (size_t i = 0; i < R::bonuses.size(); ++i) {
        const bool isLess = R::bonuses[i].pays.halves < R::winReturn.halves;
        const std::string& hand = table->rows[i + 1][0];
        std::string name = hand;
        // The hand is looked for with its first letter lower-cased, as it stands mid-sentence.
        name[0] = static_cast<char>(std::tolower(name[0]));
        // If no such item exists, lessLine stays empty and no bonus may be less than a win.
        EXPECT_EQ(lessLine.find(name) != std::string::npos, isLess) << hand;
        less += isLess;
    }
    // The closing comparison is required only when at least one row is less.
    if (less > 0)
        EXPECT_SAYS(lessLine, "would return " + times(R::winReturn));
}

// Each worked example must state an amount and the balance change it leads to, both worked from
// TableRules at the default bet.
TEST_F(Rulebook, EachWorkedExampleAddsUp)
{
    const std::string examples = section("Worked examples");
    const long win = R::returned(R::winReturn, bet);
    const std::pair<std::string, std::string> cases[] = {
        {"The win returns " + n(win), "ends " + n(win - bet) + " credits up"},
        {"returns " + n(R::returned(R::blackjackReturn, bet)) + " at once",
         "ends " + n(R::returned(R::blackjackReturn, bet) - bet) + " credits up"},
        {"The hand returns " + n(R::returned(R::winReturn, 2 * bet)),
         "ends " + n(R::returned(R::winReturn, 2 * bet) - 2 * bet) + " credits up"},
        {"A surrender returns " + n(R::returned(R::surrenderReturn, bet)),
         "ends " + n(bet - R::returned(R::surrenderReturn, bet)) + " credits down"},
        {"insurance returns " + n(R::returned(R::insuranceReturn, bet)),
         "ends " + n(bet + R::returned(R::insuranceCost, bet) - R::returned(R::insuranceReturn, bet)) +
             " credits down"},
        {"return " + n(R::sevensAgainstSeven.prize(R::sevensAgainstSeven.largePrizeFromBet - R::betStep)),
         "return " + n(R::sevensAgainstSeven.largePrize)},
    };
    for (const auto& [amount, balance] : cases) {
        EXPECT_SAYS(examples, amount);
        EXPECT_SAYS(examples, balance);
    }
}

// Each button caption marks its access key with '&'. The letter after it, upper-cased, must appear
// as "Alt+" in the Keys section.
TEST_F(Rulebook, TheKeysAreTheButtonsAccessKeys)
{
    const std::string keys = section("Keys");
    const TableControls controls;
    for (const ButtonControl* b : {&controls.cmdPlay, &controls.cmdHit, &controls.cmdStand,
                                   &controls.cmdDoubleDown, &controls.cmdSplit,
                                   &controls.cmdInsurance, &controls.cmdSurrender,
                                   &controls.cmdReset, &controls.cmdCashOut}) {
        const auto at = b->caption.find('&');
        // A caption without '&' stops the test here, before the character after it is read.
        ASSERT_NE(at, std::string::npos) << b->caption;
        EXPECT_SAYS(keys, std::string("Alt+") +
                              static_cast<char>(std::toupper(b->caption[at + 1])));
    }
    EXPECT_SAYS(keys, "F1");
    EXPECT_SAYS(keys, "F2 reads the whole table aloud (for screen readers)");
}

TEST_F(Rulebook, EveryFormatCarriesEverySection)
{
    // Each of the three renderings is built once and checked for every section.
    const std::string md = cRulebook::markdown(), man = cRulebook::man(), html = cRulebook::html();
    for (const auto& s : book) {
        EXPECT_SAYS(md, "### " + s.title + "\n");
        EXPECT_SAYS(man, ".SS " + s.title + "\n");
        std::string escaped = s.title;
        // Steps past the five characters of the inserted "&amp;" so its own '&' is not replaced
        // again; "A & B" becomes "A &amp; B".
        for (size_t at = 0; (at = escaped.find('&', at)) != std::string::npos; at += 5)
            escaped.replace(at, 1, "&amp;");
        EXPECT_SAYS(html, "<h3>" + escaped + "</h3>");
    }
    // Manual-page source: no text line that roff would take for a request, no raw times sign.
    std::istringstream lines(man);
    // A line starting with a dot must be one of the macros SS, PP, TP or IP, since roff reads any
    // dot-led line as a request.
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '.')
            continue;
        EXPECT_TRUE(std::regex_match(line, std::regex(R"(\.(SS|PP|TP|IP) ?.*)"))) << line;
    }
    // The manual page must write the times sign without the raw character.
    EXPECT_EQ(man.find("\u00d7"), std::string::npos);
    // Nothing the old summary got wrong.
    for (const std::string& text : {md, man, html}) {
        // The phrase and the '$' sign must appear in none of the three renderings.
        EXPECT_EQ(text.find("always wins"), std::string::npos);
        EXPECT_EQ(text.find('$'), std::string::npos);
    }
}

// The README and the manual page carry the rulebook as tanvaro-rulebook prints it;
// scripts/update-generated-docs.sh writes it there again after a change.
TEST(RulebookCopies, TheCommittedCopiesAreTheGeneratedText)
{
    // The path is built by literal concatenation with TANVARO_SOURCE_DIR, and the result is
    // checked for presence before it is dereferenced.
    const auto readme = generatedSection(TANVARO_SOURCE_DIR "/README.md", "rules");
    ASSERT_TRUE(readme) << "README.md has no rules section";
    // The committed section must equal the generated markdown exactly.
    EXPECT_EQ(*readme, cRulebook::markdown()) << "run scripts/update-generated-docs.sh";
    const auto man = generatedSection(TANVARO_SOURCE_DIR "/app/desktop/tanvaro.6", "rules");
    ASSERT_TRUE(man) << "tanvaro.6 has no rules section";
    EXPECT_EQ(*man, cRulebook::man()) << "run scripts/update-generated-docs.sh";
}

// The version the About window shows is the project's; the documents that name a version name
// the same one.
TEST(RulebookCopies, TheDocumentsNameThisVersion)
{
    std::ifstream page(TANVARO_SOURCE_DIR "/app/desktop/tanvaro.6");
    std::string first;
    std::getline(page, first);
    // The manual page's first line must quote the title with the project version.
    EXPECT_SAYS(first, "\"Tanvaro " TANVARO_PROJECT_VERSION "\"");

    std::ifstream meta(TANVARO_SOURCE_DIR "/app/desktop/io.github.tanvaro.tanvaro.metainfo.xml");
    std::stringstream all;
    all << meta.rdbuf();
    std::smatch newest;
    const std::string xml = all.str();
    // regex_search stops at the first release element, so the first release listed is the one
    // compared; the capture is its version attribute.
    ASSERT_TRUE(std::regex_search(xml, newest, std::regex(R"re(<release version="([^"]+)")re")));
    EXPECT_EQ(newest[1].str(), TANVARO_PROJECT_VERSION);
}

} // namespace
