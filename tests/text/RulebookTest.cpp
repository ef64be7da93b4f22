// The rulebook is written from the rules table, and each of its rules carries example deals. The
// first test plays every example through the deal engine on a stacked shoe and checks each fact
// the example claims, so a change to the rules that leaves a sentence untrue fails here. The
// others check the wording against the rules table and the copies in the README and manual page.
#include "GeneratedSection.h"
#include "StackedSource.h"
#include "model/TableRules.h"
#include "table/TableControls.h"
#include "table/cDealEngine.h"
#include "text/cRulebook.h"
#include "text/cRulebookFormat.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace R = TableRules;
using P = cRuleExample::Press;
using F = cRuleExample::Fact;

// Turns Qt strings into std::string for gtest's comparisons and failure messages.
std::string s(const QString& text)
{
    return text.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Playing an example

// Whether `press` is on offer.
bool offered(const Offers& o, P press)
{
    // None names no button, so it falls through to false.
    switch (press) {
    case P::Play: return o.play;
    case P::Hit: return o.hit;
    case P::Stand: return o.stand;
    case P::DoubleDown: return o.doubleDown;
    case P::Split: return o.split;
    case P::Insurance: return o.insurance;
    case P::Surrender: return o.surrender;
    case P::BetUp: return o.betUp;
    case P::BetDown: return o.betDown;
    case P::None: break;
    }
    return false;
}

// Calls the engine operation behind each press; None presses nothing and reports Done.
ActionResult pressOn(cDealEngine& engine, P press)
{
    switch (press) {
    case P::Play: return engine.play();
    case P::Hit: return engine.hit();
    case P::Stand: return engine.stand();
    case P::DoubleDown: return engine.doubleDown();
    case P::Split: return engine.split();
    case P::Insurance: return engine.insurance();
    case P::Surrender: return engine.surrender();
    case P::BetUp: return engine.raiseBet();
    case P::BetDown: return engine.lowerBet();
    case P::None: break;
    }
    return ActionResult::Done;
}

// What the deal so far has shown, gathered from the engine's events.
struct DealSoFar {
    // Credits just before the first press; Net and Returns are measured from here.
    long balanceBefore = 0;
    // Every stake put out: the opening bet, a double, each split hand brought into play and
    // insurance.
    long staked = 0;
    int dealerDrew = 0;
    bool holeTurned = false;
    bool reshuffled = false;
    // Total of UnheldReturn amounts; Returns adds it back so it counts what the table paid even
    // when the balance kept less.
    long lostOverTop = 0;
    // Reflects the latest press only; starts true so a step with no press reads as accepted.
    bool accepted = true;

    // Called once after each press with that press's engine events; kinds not listed leave the
    // tallies unchanged.
    void take(const std::vector<DealEvent>& events)
    {
        for (const DealEvent& e : events) {
            switch (e.kind) {
            case DealEventKind::DealOpened:
            case DealEventKind::DoubledDown:
            case DealEventKind::NextSplitHand:
            case DealEventKind::InsuranceBought: staked += e.amount; break;
            case DealEventKind::DealerCard: ++dealerDrew; break;
            case DealEventKind::DealerReveals: holeTurned = true; break;
            case DealEventKind::ShoeReshuffled: reshuffled = true; break;
            case DealEventKind::UnheldReturn: lostOverTop += e.amount; break;
            default: break;
            }
        }
    }
};

// Reads one claimed fact from the engine or the tallies; yes/no facts come back as 1 or 0 to
// compare with the check's value.
long factOf(const cDealEngine& engine, const DealSoFar& deal, F fact)
{
    const long net = engine.getCredits() - deal.balanceBefore;
    switch (fact) {
    case F::Accepted: return deal.accepted;
    // Example: bet 10 from 1000 and a win. Balance 1010 gives net +10 and staked 10, so Returns is
    // 20, the figure told as "20 back".
    case F::Returns: return net + deal.staked + deal.lostOverTop; // what the table paid
    case F::Net: return net;
    case F::Staked: return deal.staked;
    case F::Balance: return engine.getCredits();
    case F::Bet: return engine.getBetSize();
    case F::Total: return engine.getCurrentHand().handValue();
    case F::Soft: return engine.getCurrentHand().isSoft();
    case F::UpCard: return engine.getDealerHand().getCardValue(2);
    case F::DealerTotal: return engine.getDealerHand().handValue();
    case F::DealerDrew: return deal.dealerDrew;
    case F::HoleTurned: return deal.holeTurned;
    case F::Settled: return engine.phase() == DealPhase::Settled;
    case F::Reshuffled: return deal.reshuffled;
    case F::LostOverTop: return deal.lostOverTop;
    // Offered is compared separately in play and is never looked up here; it falls to -1.
    case F::Offered: break;
    }
    return -1;
}

// Indexed by the fact's numeric value for failure messages, so this list must keep the same order
// as Fact's enumerators.
const char* factName(F fact)
{
    static const char* const names[] = {"accepted", "returns", "net", "staked", "balance", "bet",
                                        "total", "soft", "up card", "dealer's total",
                                        "dealer drew", "hole turned", "settled", "reshuffled",
                                        "lost over the top", "offered"};
    return names[static_cast<int>(fact)];
}

// Plays the example on a fresh table and checks every fact it claims.
void play(const cRuleExample& example)
{
    // Each example gets its own stacked source and engine, so no earlier deal's shoe or balance
    // carries in.
    StackedSource stacked;
    cDealEngine engine(stacked.source());
    engine.startUp(static_cast<int16_t>(example.balance()), R::defaultSoundLevel);
    // The bet is moved in the buttons' own steps until it reaches the example's bet or the engine
    // refuses. A bet off the step grid therefore stops at the nearest reachable value instead of
    // looping.
    while (engine.getBetSize() < example.bet() && engine.raiseBet() == ActionResult::Done) {}
    while (engine.getBetSize() > example.bet() && engine.lowerBet() == ActionResult::Done) {}
    if (example.shoeDrawnBelow() > 0) {
        cShoe& shoe = engine.getShoe();
        // Example: with a 100-card shoe and 25, this draws while remaining × 100 is at least 2500.
        // It stops at 24 cards, just under 25 %.
        while (shoe.getCardsRemaining() * 100 >= example.shoeDrawnBelow() * shoe.size())
            shoe.getNextCard();
        stacked.newLaying(); // the deal's cards come from the shoe laid again
    }
    // The example's cards are queued in the order the deal takes them.
    for (const cCard& card : example.dealt())
        stacked.stack(card.toString());

    DealSoFar deal;
    deal.balanceBefore = engine.getCredits();
    int stepNumber = 0;
    for (const cRuleExample::Step& step : example.steps()) {
        SCOPED_TRACE("after press " + std::to_string(stepNumber++));
        // A step whose press is None only checks the state the earlier presses left.
        if (step.press != P::None) {
            const ActionResult result = pressOn(engine, step.press);
            deal.accepted = result == ActionResult::Done;
            deal.take(engine.events());
        }
        for (const cRuleExample::Check& check : step.checks) {
            if (check.fact == F::Offered) {
                EXPECT_EQ(offered(engine.offers(), check.press), check.value == 1)
                    << "offer of press " << static_cast<int>(check.press);
                continue;
            }
            // ASSERT ends this example at once rather than comparing a balance from a deal still
            // in play.
            if (check.fact == F::Returns || check.fact == F::Net) {
                ASSERT_EQ(engine.phase(), DealPhase::Settled) << "a return is known once the deal ends";
            }
            EXPECT_EQ(factOf(engine, deal, check.fact), check.value) << factName(check.fact);
        }
    }
    // The cards stacked are the cards dealt: an example's deal is the one its words describe.
    if (!example.dealt().empty() && example.shoeDrawnBelow() == 0) {
        EXPECT_TRUE(stacked.exhausted()) << "cards stacked but never dealt";
    }
}

// Plays both item examples and pay-table row examples. The count guards against a rulebook that
// yields no examples and so would pass with nothing checked.
TEST(RulebookExamples, EveryExampleDealPlaysAsItsRuleSays)
{
    int examples = 0;
    for (const cRulebook::Section& section : cRulebook::sections()) {
        for (const cRulebook::Block& block : section.blocks) {
            std::vector<const cRuleExample*> all;
            for (const auto& item : block.items)
                for (const auto& e : item.examples)
                    all.push_back(&e);
            for (const auto& e : block.rowExamples)
                all.push_back(&e);
            for (const cRuleExample* e : all) {
                SCOPED_TRACE(s(section.title) + ": " + s(e->words()));
                play(*e);
                ++examples;
            }
        }
    }
    EXPECT_GT(examples, 0);
}

// Every rule of play is shown by a deal, and each of those shows its words. Only what the window
// does (the keys, keeping the balance, setting it) has none: the window's tests show those.
TEST(RulebookExamples, EveryRuleOfPlayHasADealWithWords)
{
    const TableControls controls;
    // The ampersand marking a button's access key is removed so the caption can be matched against
    // the start of an item's text.
    auto caption = [](const ButtonControl& b) { return QString::fromStdString(b.caption).remove(u'&'); };
    const QStringList windowOnly{caption(controls.cmdReset), caption(controls.cmdCashOut)};
    for (const cRulebook::Section& section : cRulebook::sections()) {
        // The last section counts as the keys section, and so does any section titled Keys.
        const bool keys = &section == &cRulebook::sections().back() || section.title == QStringLiteral("Keys");
        for (const cRulebook::Block& block : section.blocks) {
            for (const auto& item : block.items) {
                SCOPED_TRACE(s(item.text));
                const bool aboutTheWindow =
                    keys || std::any_of(windowOnly.begin(), windowOnly.end(),
                                        [&](const QString& c) { return item.text.startsWith(c); });
                if (aboutTheWindow) {
                    EXPECT_TRUE(item.examples.empty());
                    continue;
                }
                // ASSERT stops this item when it has no examples, before looking for words among
                // them.
                ASSERT_FALSE(item.examples.empty());
                EXPECT_TRUE(std::any_of(item.examples.begin(), item.examples.end(),
                                        [](const cRuleExample& e) { return !e.words().isEmpty(); }));
            }
            if (block.kind == cRulebook::Block::Kind::Table) {
                // A table's first row is its header, so there is one example deal per remaining
                // row.
                EXPECT_EQ(block.rowExamples.size() + 1, block.rows.size()) << "one deal a row";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The wording against the rules table

std::string n(long v)
{
    return std::to_string(v);
}

// Returns are held in halves: 5 halves gives "2.5 ×", 4 gives "2 ×".
std::string times(R::Return r)
{
    return n(r.halves / 2) + (r.halves % 2 ? ".5" : "") + " \u00d7";
}

// Flattens a section to one line each for the title, each item with its examples' words, and each
// table cell, for substring checks.
std::string textOf(const cRulebook::Section& section)
{
    std::string text = s(section.title) + "\n";
    for (const auto& b : section.blocks) {
        for (const auto& item : b.items) {
            text += s(item.text) + "\n";
            for (const auto& e : item.examples)
                text += s(e.words()) + "\n";
        }
        for (const auto& row : b.rows)
            for (const auto& cell : row)
                text += s(cell) + "\n";
    }
    return text;
}

class Rulebook : public ::testing::Test {
protected:
    // Text of the first section whose title contains the word. A missing one is a test failure and
    // yields empty text, so the checks on it fail with a message too.
    std::string section(const std::string& word)
    {
        for (const auto& sec : book)
            if (s(sec.title).find(word) != std::string::npos)
                return textOf(sec);
        ADD_FAILURE() << "no section about " << word;
        return {};
    }
    // The first Table block anywhere in the book is taken as the pay table.
    const cRulebook::Block* payTable()
    {
        for (const auto& sec : book)
            for (const auto& b : sec.blocks)
                if (b.kind == cRulebook::Block::Kind::Table)
                    return &b;
        return nullptr;
    }

    std::vector<cRulebook::Section> book = cRulebook::sections();
    const long bet = R::defaultBet;
};

// Substring check that prints the whole text when the part is missing.
#define EXPECT_SAYS(text, part)                                                                   \
    EXPECT_NE((text).find(part), std::string::npos) << "missing \"" << (part) << "\" in:\n" << (text)

TEST_F(Rulebook, EveryLimitCountAndReturnIsTheTables)
{
    const std::string shoe = section("shoe");
    EXPECT_SAYS(shoe, n(R::decks) + " decks");
    EXPECT_SAYS(shoe, n(R::countedCards) + " cards");
    EXPECT_SAYS(shoe, n(R::reshuffleBelowPercent) + " %");
    const std::string money = section("balance");
    EXPECT_SAYS(money, n(R::minBet) + " to " + n(R::maxBet) + " credits in steps of " + n(R::betStep));
    EXPECT_SAYS(money, n(R::creditsMin) + " to " + n(R::creditsMax));
    EXPECT_SAYS(section("hand"), "up to " + n(R::maxHands) + " hands");
    // For instance, with dealerStandsFrom at 17 the text must say "draws to 16 and on a soft 17".
    EXPECT_SAYS(section("dealer's play"), "draws to " + n(R::dealerStandsFrom - 1) +
                                              " and on a soft " + n(R::dealerStandsFrom));
    EXPECT_SAYS(section("stake"), "win returns " + times(R::winReturn) + " the stake");
    EXPECT_SAYS(section("deal"), times(R::blackjackReturn) + " the bet (" +
                                     n(R::returned(R::blackjackReturn, bet)) + " at a bet of " + n(bet));
    EXPECT_SAYS(section("insurance"), "costs half the bet (" + times(R::insuranceCost) + ")");
    EXPECT_SAYS(section("Surrender"), "(" + n(R::returned(R::surrenderReturn, bet)) + " at a bet of");
}

TEST_F(Rulebook, ThePayTableHasEveryBonusAndThePrizeAsTheTablePaysThem)
{
    const cRulebook::Block* table = payTable();
    ASSERT_NE(table, nullptr);
    // One header row, one row per bonus in the rules table's order, then the prize row.
    ASSERT_EQ(table->rows.size(), R::bonuses.size() + 2); // header, every bonus, the prize
    for (size_t i = 0; i < R::bonuses.size(); ++i) {
        const auto& row = table->rows[i + 1];
        const R::Bonus& b = R::bonuses[i];
        SCOPED_TRACE(std::string(b.name));
        EXPECT_EQ(s(row[1]), times(b.pays) + " the bet");
        EXPECT_EQ(s(row[2]), n(R::returned(b.pays, bet)));
        if (b.name.find("spades") != std::string::npos) {
            EXPECT_SAYS(s(row[0]), "spades");
        }
        // The rows that return less than an ordinary win are named in the line that says so.
        std::string name = s(row[0]);
        name[0] = static_cast<char>(std::tolower(name[0]));
        // From "Less than" to the section's end; the next line cuts it at the first newline.
        const std::string lessLine = section("Bonus").substr(section("Bonus").find("Less than"));
        EXPECT_EQ(lessLine.substr(0, lessLine.find('\n')).find(name) != std::string::npos,
                  b.pays.halves < R::winReturn.halves);
    }
    const auto& prize = R::sevensAgainstSeven;
    const auto& last = table->rows.back();
    EXPECT_SAYS(s(last[1]), n(prize.smallPrize));
    EXPECT_SAYS(s(last[1]), n(prize.largePrize) + " from " + n(prize.largePrizeFromBet));
    // The prize row's return is the prize at the default bet.
    EXPECT_EQ(s(last[2]), n(prize.prize(static_cast<int>(bet))));
}

TEST_F(Rulebook, TheKeysAreTheButtonsAccessKeys)
{
    const std::string keys = section("Keys");
    const TableControls controls;
    for (const ButtonControl* b : {&controls.cmdPlay, &controls.cmdHit, &controls.cmdStand,
                                   &controls.cmdDoubleDown, &controls.cmdSplit,
                                   &controls.cmdInsurance, &controls.cmdSurrender,
                                   &controls.cmdReset, &controls.cmdCashOut}) {
        // The character after '&' is the access key; the keys section must name it as Alt plus
        // that letter in upper case.
        const auto at = b->caption.find('&');
        ASSERT_NE(at, std::string::npos) << b->caption;
        EXPECT_SAYS(keys, std::string("Alt+") + static_cast<char>(std::toupper(b->caption[at + 1])));
    }
    EXPECT_SAYS(keys, "F1");
    EXPECT_SAYS(keys, "F2 reads the whole table aloud (for screen readers)");
}

TEST_F(Rulebook, EveryFormatCarriesEverySectionAndExample)
{
    const std::string md = s(cRulebookFormat::markdown()), man = s(cRulebookFormat::man()),
                      html = s(cRulebookFormat::html());
    for (const auto& sec : book) {
        EXPECT_SAYS(md, "### " + s(sec.title) + "\n");
        EXPECT_SAYS(man, ".SS " + s(sec.title) + "\n");
        EXPECT_SAYS(html, "<h3>" + s(sec.title.toHtmlEscaped()) + "</h3>");
        for (const auto& b : sec.blocks)
            for (const auto& item : b.items)
                for (const auto& e : item.examples) {
                    if (e.words().isEmpty())
                        continue;
                    EXPECT_SAYS(md, s(e.words()));
                    EXPECT_SAYS(html, s(e.words().toHtmlEscaped()));
                }
    }
    // Manual-page source: no text line that roff would take for a request, no raw times sign or
    // card suit.
    std::istringstream lines(man);
    // Every line starting with a dot must be one of the requests listed; roff would take any other
    // leading dot as a request.
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '.') {
            EXPECT_TRUE(std::regex_match(line, std::regex(R"(\.(SS|PP|TP|IP|RS|RE) ?.*)"))) << line;
        }
    }
    // The times sign and the four suit symbols must not appear raw in the manual-page text.
    for (const char* raw : {"\u00d7", "\u2660", "\u2665", "\u2666", "\u2663"})
        EXPECT_EQ(man.find(raw), std::string::npos) << raw;
}

// The README and the manual page carry the rulebook as tanvaro-rulebook prints it;
// scripts/update-generated-docs.sh writes it there again after a change.
TEST(RulebookCopies, TheCommittedCopiesAreTheGeneratedText)
{
    // The marked rules part of each file must equal the generated text byte for byte.
    const auto readme = generatedSection(TANVARO_SOURCE_DIR "/README.md", "rules");
    ASSERT_TRUE(readme) << "README.md has no rules section";
    EXPECT_EQ(*readme, s(cRulebookFormat::markdown())) << "run scripts/update-generated-docs.sh";
    const auto man = generatedSection(TANVARO_SOURCE_DIR "/app/desktop/tanvaro.6", "rules");
    ASSERT_TRUE(man) << "tanvaro.6 has no rules section";
    EXPECT_EQ(*man, s(cRulebookFormat::man())) << "run scripts/update-generated-docs.sh";
}

// The version the About window shows is the project's; the documents that name a version name
// the same one.
TEST(RulebookCopies, TheDocumentsNameThisVersion)
{
    std::ifstream page(TANVARO_SOURCE_DIR "/app/desktop/tanvaro.6");
    std::string first;
    // Only the manual page's first line is read; it must carry the quoted title with the project
    // version.
    std::getline(page, first);
    EXPECT_SAYS(first, "\"Tanvaro " TANVARO_PROJECT_VERSION "\"");

    std::ifstream meta(TANVARO_SOURCE_DIR "/app/desktop/io.github.tanvaro.tanvaro.metainfo.xml");
    std::stringstream all;
    all << meta.rdbuf();
    std::smatch newest;
    const std::string xml = all.str();
    // regex_search stops at the first release element in the file, so that one must carry the
    // project version.
    ASSERT_TRUE(std::regex_search(xml, newest, std::regex(R"re(<release version="([^"]+)")re")));
    EXPECT_EQ(newest[1].str(), TANVARO_PROJECT_VERSION);
}

} // namespace
