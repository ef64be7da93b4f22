/*
 * Builds the player's rulebook from the table's rules and its button captions, then writes it out
 * in three formats. sections() works out every figure in the text from TableRules and the table's
 * own rounding, and static_asserts stop the build where the text states a rule in words. The
 * result is a list of sections, each made of a title and blocks that are a paragraph, a list or a
 * table. markdown(), man() and html() each call sections() again and render those same blocks,
 * escaping the text for their format.
 */
#include "cRulebook.h"

#include "TableControls.h"
#include "model/TableRules.h"

#include <algorithm>
#include <string_view>

namespace R = TableRules;
using R::BonusKind;

namespace {

using Block = cRulebook::Block;

std::string n(long value)
{
    return std::to_string(value);
}

// "2", "1.5": a return as a multiple of the stake.
std::string times(R::Return r)
{
    // Returns are held in halves of the stake: 4 halves are written "2" and 3 halves "1.5".
    const std::string whole = n(r.halves / 2);
    return r.halves % 2 == 0 ? whole : whole + ".5";
}

std::string credits(long amount)
{
    // Only exactly 1 takes the singular; 0 and every other amount read "credits".
    return n(amount) + (amount == 1 ? " credit" : " credits");
}

// What a return gives on a stake, as the table rounds it.
long on(R::Return r, long stake)
{
    // Every amount in the text goes through the table's own rounding, so the examples show what
    // the table pays.
    return R::returned(r, stake);
}

// A caption without its access-key mark, and its access key ('\0' for none).
std::string shown(const ButtonControl& b)
{
    std::string text = b.caption;
    // Every '&' is removed, so "&Hit" is shown as "Hit".
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

char accessKey(const ButtonControl& b)
{
    // The key is the character after the first '&'; a caption with no '&', or with '&' as its last
    // character, has no key.
    const auto at = b.caption.find('&');
    if (at == std::string::npos || at + 1 >= b.caption.size())
        return '\0';
    const char c = b.caption[at + 1];
    // A lower-case letter is raised, so "s&tand" gives 'T'; any other character is returned as it
    // is.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

Block paragraph(std::string text)
{
    // A paragraph's text is its only item; every writer reads it with items.front().
    return {Block::Kind::Paragraph, {std::move(text)}, {}};
}

Block list(std::vector<std::string> items)
{
    return {Block::Kind::List, std::move(items), {}};
}

// Row 0 is the heading row: markdown follows it with a separator, man uses it only for headings,
// and html writes it as th cells.
Block table(std::vector<std::vector<std::string>> rows)
{
    return {Block::Kind::Table, {}, std::move(rows)};
}

// How each bonus hand is called in the rulebook.
std::string handName(BonusKind kind)
{
    // None has no name and falls through to an empty string.
    switch (kind) {
    case BonusKind::SixSevenEight: return "6-7-8 in mixed suits";
    case BonusKind::SixSevenEightSpades: return "6-7-8 in spades";
    case BonusKind::SixSevenEightSuited: return "6-7-8 in one suit, not spades";
    case BonusKind::SevenSevenSeven: return "7-7-7 in mixed suits";
    case BonusKind::SevenSevenSevenSpades: return "7-7-7 in spades";
    case BonusKind::SevenSevenSevenSuited: return "7-7-7 in one suit, not spades";
    case BonusKind::FiveCard21: return "a five-card 21";
    case BonusKind::SixCard21: return "a six-card 21";
    case BonusKind::SevenCard21: return "a 21 of seven or more cards";
    case BonusKind::None: break;
    }
    return {};
}

// "a, b and c" (or "a; b and c" for parts that hold commas of their own)
std::string joined(const std::vector<std::string>& parts, const char* separator = ", ")
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : separator) + parts[i];
    return text;
}

std::string capitalised(std::string text)
{
    // Only a lower-case ASCII first letter changes; a text that starts with a digit, such as
    // "6-7-8 in spades", stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Half of `halves` written out: "37.5".
std::string exact(long halves)
{
    // Example: 75 halves are written "37.5" and 74 halves "37".
    return n(halves / 2) + (halves % 2 ? ".5" : "");
}

// The amount won or lost over a deal: "10 up", "5 down", "where it was".
std::string balanceMoves(long net)
{
    // net is the return less all that was staked: a return of 20 on a stake of 10 reads "the
    // balance ends 10 credits up".
    if (net == 0)
        return "the balance is where it was";
    return "the balance ends " + credits(net > 0 ? net : -net) + (net > 0 ? " up" : " down");
}

} // namespace

std::vector<cRulebook::Section> cRulebook::sections()
{
    // These asserts tie the text to rules that it states in words rather than as computed numbers;
    // if any of those rules changes, the build stops until the text is rewritten.
    static_assert(R::dealerHitsSoft17, "the dealer's play below says the dealer hits a soft 17");
    static_assert(R::blackjackTieReturn == R::pushReturn, "a blackjack against a blackjack ties");
    static_assert(R::sevensAgainstSeven.hand == BonusKind::SevenSevenSevenSuited &&
                      R::sevensAgainstSeven.dealerUpCard == Rank::Seven,
                  "the prize section names the suited 7-7-7 against a seven");

    // The button names and access keys come from the captions of a TableControls built here, so
    // the rulebook names each button as its caption shows it.
    const TableControls controls;
    const long bet = R::defaultBet;
    // win and push are the returns on the starting bet, and several sections and examples use
    // them.
    const long win = on(R::winReturn, bet);
    const long push = on(R::pushReturn, bet);
    const std::string winTimes = times(R::winReturn);
    // Each rank has one card per suit in each deck; the three face ranks together make 3 ×
    // perRank, with the tens taken out of the shoe.
    const int perRank = R::decks * cCard::suitCount;
    const auto& prize = R::sevensAgainstSeven;
    // Bets move in steps, so one step below the large-prize bet is the highest bet that still gets
    // the small prize.
    const long smallPrizeTop = prize.largePrizeFromBet - R::betStep;
    // An odd multiple of the step, where the table's rounding shows.
    const long oddBet = R::minBet;
    // Two steps on, the bet is still an odd multiple of the step, so the rounding text gives a
    // second odd bet where halves appear.
    const long oddBet2 = R::minBet + 2 * R::betStep;

    std::vector<Section> book;

    // The deck count, card count and reshuffle level in this section are read from the rules, so
    // changing those values updates the figures here.
    book.push_back({"The shoe",
        {paragraph("The cards come from a shoe of " + n(R::decks) +
                   " decks with every ten taken out: " + n(R::countedCards) + " cards, " +
                   n(perRank) + " of each rank from ace to nine and " + n(3 * perRank) +
                   " jacks, queens and kings. Jacks, queens and kings count 10, an ace 11 while "
                   "that keeps the hand at 21 or less and 1 otherwise, every other card its "
                   "number. A hand that counts an ace as 11 is soft."),
         paragraph("Before a deal the shoe is reshuffled when less than " +
                   n(R::reshuffleBelowPercent) + " % of its " + n(R::countedCards) +
                   " cards remain; the shoe meter shows how much is left.")}});

    // startingBalanceFrom(0) gives the balance that a game opens with when the kept balance is 0.
    book.push_back({"Bets and the balance",
        {list({"The balance starts at " + credits(R::startingBalance) + "; a game that opens "
                   "on a kept balance of 0 starts again from " + n(R::startingBalanceFrom(0)) + ".",
               "The bet is " + n(R::minBet) + " to " + n(R::maxBet) + " credits in steps of " +
                   n(R::betStep) + ", " + n(R::defaultBet) + " when the game starts; " +
                   shown(controls.cmdBetUp) + " and " + shown(controls.cmdBetDown) +
                   " raise and lower it between deals.",
               shown(controls.cmdPlay) + " needs a balance of at least the bet, takes the bet "
                   "from it and deals.",
               "Every other stake leaves the balance when it is placed: one more bet for a double "
                   "down and for each split hand, half the bet for insurance. These do not wait "
                   "for the balance to cover them, so it can fall below 0.",
               "The balance holds " + n(R::creditsMin) + " to " + n(R::creditsMax) +
                   " credits. Credits of a return that would take it above " + n(R::creditsMax) +
                   " are lost, and the table says how many.",
               shown(controls.cmdReset) + " sets the balance to any whole number from 0 to " +
                   n(R::creditsMax) + ".",
               shown(controls.cmdCashOut) + " keeps the balance for the next game and quits; "
                   "closing the window quits without keeping it."})}});

    // The rounding sentence calls on() at both odd bets, so it quotes what the table pays there
    // rather than exact halves.
    book.push_back({"Returns include the stake",
        {paragraph("Every amount the table pays is a return: the stake comes back inside it. An "
                   "ordinary win returns " + winTimes + " × the stake (the stake and as much "
                   "again), a push " + times(R::pushReturn) + " × (the stake back), a loss "
                   "nothing. The deal's whole return is shown as its last win and added to the "
                   "balance when the deal ends."),
         paragraph("Amounts that are not whole (a blackjack's " + times(R::blackjackReturn) +
                   " ×, half a bet, a bonus of 1.5 ×) are rounded to the nearest credit, an exact "
                   "half to the even neighbour: at a bet of " + n(oddBet) +
                   " a blackjack returns " + n(on(R::blackjackReturn, oddBet)) +
                   " and a surrender " + n(on(R::surrenderReturn, oddBet)) + ", at " +
                   n(oddBet2) + " they return " + n(on(R::blackjackReturn, oddBet2)) + " and " +
                   n(on(R::surrenderReturn, oddBet2)) + ".")}});

    book.push_back({"The deal",
        {paragraph(shown(controls.cmdPlay) + " deals a card to the dealer, one to you, one to "
                   "the dealer and one to you. The dealer's first card stays face down (the hole "
                   "card); the second is the up card."),
         paragraph("An ace with a jack, queen or king as your first two cards is a blackjack. It "
                   "ends the deal at once and returns " + times(R::blackjackReturn) +
                   " × the bet (" + n(on(R::blackjackReturn, bet)) + " at a bet of " + n(bet) +
                   "). If the dealer has a blackjack too, it returns the bet (" +
                   times(R::blackjackTieReturn) + " ×), shown as a win.")}});

    book.push_back({"Your hand",
        {list({shown(controls.cmdHit) + " takes another card; " + shown(controls.cmdStand) +
                   " ends the hand.",
               shown(controls.cmdDoubleDown) + ", on any number of cards, doubles the hand's "
                   "stake, takes exactly one more card and ends the hand.",
               "A hand ends at once when it reaches 21 or goes over (busts).",
               "A pair, two cards of the same rank (two kings, not a king and a queen), may "
                   "be split with " + shown(controls.cmdSplit) + ": the cards become two hands, "
                   "each with a bet of its own, played one after the other. A pair dealt again may be split again, up to " +
                   n(R::maxHands) + " hands in a deal. Split aces are played like any other hand: "
                   "you may hit and double them.",
               "A split hand of 21 on two cards is a 21, not a blackjack. Split hands and "
                   "doubled hands are never bonus hands: their 21 returns " + winTimes + " ×."})}});

    book.push_back({"A player's 21 never loses",
        {paragraph("A hand of 21 that is not a blackjack returns " + winTimes +
                   " × its stake whatever the dealer holds, even a dealer's 21 or blackjack. "
                   "Your blackjack is paid at once and only ties a dealer's blackjack (the bet "
                   "back). Behind an ace the dealer's blackjack is looked for before you act "
                   "(below), so it can end the deal before you make 21.")}});

    book.push_back({"The dealer's ace: the peek and insurance",
        {list({"When the dealer's up card is an ace, the dealer looks for a blackjack before "
                   "your first " + shown(controls.cmdHit) + ", " + shown(controls.cmdStand) +
                   ", " + shown(controls.cmdDoubleDown) + " or split. A blackjack ends the deal "
                   "there and takes the bet.",
               "Insurance is offered with the ace (" + shown(controls.cmdInsurance) +
                   ") until your first action. It costs half the bet (" + times(R::insuranceCost) + " ×). If the "
                   "dealer has a blackjack, insurance returns the bet (" +
                   times(R::insuranceReturn) + " ×) and the deal ends; if not, the half bet is "
                   "lost and the deal goes on. With an odd bet the half is rounded together "
                   "with your balance, so it may cost a credit more or less.",
               "Against a jack, queen or king up the dealer does not look: a dealer's blackjack "
                   "shows when the dealer plays and beats every hand but a 21."})}});

    book.push_back({"Surrender",
        {paragraph(shown(controls.cmdSurrender) + " is offered on your first two cards until you "
                   "hit, double down or split. It ends the hand and gives back half the bet (" +
                   n(on(R::surrenderReturn, bet)) + " at a bet of " + n(bet) + "). It comes "
                   "before the dealer's look for a blackjack: against an ace the half comes back "
                   "even when the dealer has one.")}});

    // The dealer draws to one below dealerStandsFrom; the soft total of dealerStandsFrom is drawn
    // to as well, as the first static_assert requires.
    book.push_back({"The dealer's play and the settlement",
        {paragraph("When your turn ends with a hand still standing, the dealer turns the hole "
                   "card, draws to " + n(R::dealerStandsFrom - 1) + " and on a soft " +
                   n(R::dealerStandsFrom) + ", and stands on a hard " + n(R::dealerStandsFrom) +
                   " or more. If every hand has bust or surrendered, the dealer draws nothing."),
         list({"A hand that busts loses, even if the dealer busts too.",
               "A dealer who busts loses to every other hand: " + winTimes + " ×.",
               "A 21 wins: " + winTimes + " ×.",
               "Equal totals push: " + times(R::pushReturn) + " ×.",
               "Otherwise the higher total wins."})}});

    // The bonus table, in the rules table's order, with the prize last.
    std::vector<std::vector<std::string>> payRows{
        {"Hand of 21", "Returns (stake included)", "At a bet of " + n(bet)}};
    // The rows grouped by how their return compares with an ordinary win's.
    std::vector<std::pair<std::string, R::Return>> less;
    std::vector<std::string> same, more;
    // Each bonus is filed by how its return compares with an ordinary win's. Only the lower ones
    // keep their return, because their sentence quotes it.
    for (const auto& b : R::bonuses) {
        payRows.push_back({capitalised(handName(b.kind)), times(b.pays) + " × the bet",
                           n(on(b.pays, bet))});
        // order is the difference in halves of the stake: below 0 the bonus returns less than a
        // win, 0 the same and above 0 more.
        const int order = b.pays.halves - R::winReturn.halves;
        if (order < 0)
            less.emplace_back(handName(b.kind), b.pays);
        else
            (order == 0 ? same : more).push_back(handName(b.kind));
    }
    // The prize row comes after the rules table's bonuses, and its third column asks prize() for
    // the amount at the starting bet.
    payRows.push_back({capitalised(handName(prize.hand)) + ", against a dealer's seven up",
                       credits(prize.smallPrize) + " at bets up to " + n(smallPrizeTop) + ", " +
                           n(prize.largePrize) + " from " + n(prize.largePrizeFromBet),
                       n(prize.prize(static_cast<int>(bet)))});

    std::vector<Block> bonusBlocks{
        paragraph("A 21 made in one of these ways by an unsplit, undoubled hand is paid from "
                  "the bonus pay table instead of as an ordinary win: the bonus return replaces "
                  "the " + winTimes + " × of the win, it does not come on top of it. 6-7-8 and "
                  "7-7-7 are hands of exactly three cards; one suit means all hearts, all diamonds or "
                  "all clubs, and spades have a row of their own."),
        table(payRows)};
    std::vector<std::string> compared;
    if (!less.empty()) {
        std::vector<std::string> byReturn;
        // Groups the lower bonuses by equal return, in the rules table's order. A return is
        // written only at its first bonus, where seen stays false, together with every bonus that
        // shares it. Example: if A and C return 1.5 × and B returns 1 ×, then i = 0 writes "A and
        // C return 1.5 ×", i = 1 writes "B return 1 ×" and i = 2 writes nothing.
        for (size_t i = 0; i < less.size(); ++i) {
            std::vector<std::string> names;
            bool seen = false;
            for (size_t j = 0; j < less.size(); ++j) {
                if (less[j].second == less[i].second) {
                    seen = seen || j < i;
                    names.push_back(less[j].first);
                }
            }
            if (!seen)
                byReturn.push_back(joined(names, "; ") + " return " + times(less[i].second) + " ×");
        }
        compared.push_back("Less than an ordinary win: " + joined(byReturn, "; ") +
                           " the bet, where the same 21 as an ordinary win would return " +
                           winTimes + " ×. The bonus still replaces the win.");
    }
    // The same and higher groups list only names; their returns are in the table above.
    if (!same.empty())
        compared.push_back("The same as an ordinary win: " + joined(same, "; ") + ".");
    if (!more.empty())
        compared.push_back("More than an ordinary win: " + joined(more, "; ") + ".");
    bonusBlocks.push_back(list(compared));
    book.push_back({"Bonus hands", bonusBlocks});

    // The prize paragraph quotes two returns: the suited 7-7-7's table return, which the prize
    // replaces, and the spades return, which never gets the prize.
    book.push_back({"The prize: suited 7-7-7 against a seven",
        {paragraph("Three sevens of hearts, of diamonds or of clubs (one suit, not spades) on an "
                   "unsplit, undoubled hand, while the dealer's up card is a seven of any suit, "
                   "win a fixed prize in place of their " +
                   times(R::bonus(prize.hand).pays) + " ×: " + credits(prize.smallPrize) +
                   " at bets of " + n(R::minBet) + " to " + n(smallPrizeTop) + ", " +
                   credits(prize.largePrize) + " at " + n(prize.largePrizeFromBet) +
                   " or more. Only the up card counts, not a seven the dealer draws later. "
                   "Three sevens of spades return " +
                   times(R::bonus(BonusKind::SevenSevenSevenSpades).pays) +
                   " × the bet, never the prize.")}});

    // One worked example for each kind of return, at the starting bet unless it says otherwise.
    BonusKind lowBonus = BonusKind::FiveCard21;
    // The low-bonus example uses the first bonus in the rules table that returns less than a win;
    // if there is none, FiveCard21 stays.
    for (const auto& b : R::bonuses)
        if (b.pays.halves < R::winReturn.halves) {
            lowBonus = b.kind;
            break;
        }
    const long lowReturn = on(R::bonus(lowBonus).pays, bet);
    // The insurance example uses the rounded cost and return, so the balance change it shows is
    // insuranceBack - bet - insuranceStake.
    const long insuranceStake = on(R::insuranceCost, bet);
    const long insuranceBack = on(R::insuranceReturn, bet);
    // The prize example uses the highest small-prize bet and then the large-prize bet, so both
    // prizes appear.
    const long prizeBet = smallPrizeTop;
    // The higher-return example is always SixCard21; it is not picked by its return.
    const auto& high = R::bonus(BonusKind::SixCard21);
    // Each example's balance change is its return less all it staked: two bets for the double and
    // the split, and the bet plus the insurance for insurance.
    book.push_back({"Worked examples (a bet of " + n(bet) + " unless said)",
        {list({
            "A win: you stand on 20 and the dealer on 19. The win returns " + n(win) + "; " +
                balanceMoves(win - bet) + ".",
            "A push: 18 against 18 returns " + n(push) + "; " + balanceMoves(push - bet) + ".",
            "A loss: 17 against 20 returns nothing; " + balanceMoves(-bet) + ".",
            "A 21 against a blackjack: you draw to 21 against a king up and the dealer turns an "
                "ace. Your 21 returns " + n(win) + "; " + balanceMoves(win - bet) + ".",
            "A blackjack returns " + n(on(R::blackjackReturn, bet)) + " at once; " +
                balanceMoves(on(R::blackjackReturn, bet) - bet) + ". Against a dealer's "
                "blackjack it returns " + n(on(R::blackjackTieReturn, bet)) + "; " +
                balanceMoves(on(R::blackjackTieReturn, bet) - bet) + ".",
            "A double down: you double on 11 (" + n(2 * bet) + " staked) and draw to 20; the "
                "dealer stands on 18. The hand returns " + n(on(R::winReturn, 2 * bet)) + "; " +
                balanceMoves(on(R::winReturn, 2 * bet) - 2 * bet) + ".",
            "A split: you split 8-8 (" + n(2 * bet) + " staked); one hand makes 18, the other "
                "busts, and the dealer stands on 17. The first returns " + n(win) +
                ", the second nothing; " + balanceMoves(win - 2 * bet) + ".",
            "A surrender returns " + n(on(R::surrenderReturn, bet)) + "; " +
                balanceMoves(on(R::surrenderReturn, bet) - bet) + ".",
            "Insurance: against an ace you insure for " + n(insuranceStake) + " and the dealer "
                "has a blackjack. The bet is lost and insurance returns " + n(insuranceBack) +
                "; " + balanceMoves(insuranceBack - bet - insuranceStake) + ". Without the "
                "blackjack the " + n(insuranceStake) + " is lost and the hand plays on.",
            capitalised(handName(lowBonus)) + " returns " + n(lowReturn) + "; " +
                balanceMoves(lowReturn - bet) + " (as an ordinary 21 it would have returned " +
                n(win) + ").",
            capitalised(handName(high.kind)) + " returns " + n(on(high.pays, bet)) + "; " +
                balanceMoves(on(high.pays, bet) - bet) + ".",
            "The prize: at a bet of " + n(prizeBet) + ", three sevens of hearts against a "
                "dealer's seven up return " + n(prize.prize(static_cast<int>(prizeBet))) + "; " +
                balanceMoves(prize.prize(static_cast<int>(prizeBet)) - prizeBet) +
                ". At a bet of " + n(prize.largePrizeFromBet) + " they return " +
                n(prize.prize(prize.largePrizeFromBet)) + ".",
            "Rounding: at a bet of " + n(oddBet2) + " a blackjack returns " +
                n(on(R::blackjackReturn, oddBet2)) + " (" + times(R::blackjackReturn) +
                " × is " + exact(oddBet2 * R::blackjackReturn.halves) + ", rounded to the even "
                "neighbour).",
        })}});

    // The keys: every button of the table with an access key, by its caption.
    std::vector<std::string> keyed, unkeyed;
    // Buttons without an access key are kept in a separate list, and the text tells the player to
    // reach them with Tab.
    for (const ButtonControl* b :
         {&controls.cmdPlay, &controls.cmdHit, &controls.cmdStand, &controls.cmdDoubleDown,
          &controls.cmdSplit, &controls.cmdInsurance, &controls.cmdSurrender, &controls.cmdReset,
          &controls.cmdCashOut, &controls.cmdBetUp, &controls.cmdBetDown, &controls.cmdSpeed}) {
        // A key of '\0' tests false, so that button goes to unkeyed.
        if (const char key = accessKey(*b))
            keyed.push_back(std::string("Alt+") + key + " " + shown(*b));
        else
            unkeyed.push_back(shown(*b));
    }
    // These three keys are written here by hand; they are not read from the captions of the
    // buttons above.
    keyed.push_back("Alt+A About (and from it these rules)");
    keyed.push_back("Alt+T Statistics (your record of every deal)");
    keyed.push_back("Alt+G Strategy (the best play of every hand at any bet, and the coach)");
    // joined(keyed) lists every keyed button and then the three added by hand, with " and " before
    // the last one.
    book.push_back({"Keys",
        {list({"Alt with the underlined letter presses a button: " + joined(keyed) + ". " +
                   capitalised(joined(unkeyed)) + " have no letter: reach them with Tab.",
               "Tab and Shift+Tab move between the controls; Enter or Space presses the button "
                   "that has the focus.",
               "F1, while a hand is in play, shows the best play and what each action on offer "
                   "is worth; Escape or the next button takes it away.",
               "F2 reads the whole table aloud (for screen readers).",
               "F3 turns the coach on or off: while it is on, a play that is not the best is held "
                   "back and the Coach window asks whether to make the best play instead."})}});
    return book;
}

// ---------------------------------------------------------------------------------------------
// Formats

namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on after the text just inserted, so a replacement that contains from, as
    // "&amp;" contains "&", is not replaced again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string htmlEscaped(std::string text)
{
    // Ampersands come first: done last, they would turn the "&lt;" and "&gt;" made here into
    // "&amp;lt;" and "&amp;gt;".
    text = replaced(std::move(text), "&", "&amp;");
    text = replaced(std::move(text), "<", "&lt;");
    return replaced(std::move(text), ">", "&gt;");
}

// Manual-page text: backslashes escaped, the times sign as roff's own, and a line that would
// start with a control character kept as text.
std::string roffEscaped(std::string text)
{
    // Backslashes come first, so the backslashes in the "\(mu" and "\&" added below are not
    // doubled.
    text = replaced(std::move(text), "\\", "\\e");
    text = replaced(std::move(text), "\u00d7", "\\(mu");
    // roff reads a line that starts with '.' or '\'' as a request; the zero-width "\&" in front
    // keeps it as text. Only the start of the whole text is checked.
    if (!text.empty() && (text[0] == '.' || text[0] == '\''))
        text.insert(0, "\\&");
    return text;
}

} // namespace

std::string cRulebook::markdown()
{
    std::string out;
    for (const Section& s : sections()) {
        // Each section is a level-3 heading, each block follows a blank line, and a blank line
        // closes the section.
        out += "### " + s.title + "\n";
        for (const Block& b : s.blocks) {
            out += "\n";
            switch (b.kind) {
            case Block::Kind::Paragraph:
                out += b.items.front() + "\n";
                break;
            case Block::Kind::List:
                for (const std::string& item : b.items)
                    out += "- " + item + "\n";
                break;
            case Block::Kind::Table:
                for (size_t r = 0; r < b.rows.size(); ++r) {
                    out += "|";
                    for (const std::string& cell : b.rows[r])
                        out += " " + cell + " |";
                    out += "\n";
                    // After the first row comes the separator row that markdown needs to read that
                    // row as the table's heading, one "---|" per cell.
                    if (r == 0) {
                        out += "|";
                        for (size_t c = 0; c < b.rows[r].size(); ++c)
                            out += "---|";
                        out += "\n";
                    }
                }
                break;
            }
        }
        out += "\n";
    }
    return out;
}

std::string cRulebook::man()
{
    std::string out;
    for (const Section& s : sections()) {
        out += ".SS " + roffEscaped(s.title) + "\n";
        for (const Block& b : s.blocks) {
            switch (b.kind) {
            case Block::Kind::Paragraph:
                // .PP starts a paragraph; each list item is a .IP with a bullet tag and an indent
                // of 2.
                out += ".PP\n" + roffEscaped(b.items.front()) + "\n";
                break;
            case Block::Kind::List:
                for (const std::string& item : b.items)
                    out += ".IP \\(bu 2\n" + roffEscaped(item) + "\n";
                break;
            case Block::Kind::Table:
                // A tagged paragraph per row: the first cell, then the others named by their
                // column headings.
                for (size_t r = 1; r < b.rows.size(); ++r) {
                    out += ".TP\n" + roffEscaped(b.rows[r][0]) + "\n";
                    // A row with only one cell gets an empty body under its tag.
                    std::string body = b.rows[r].size() > 1 ? b.rows[r][1] : "";
                    for (size_t c = 2; c < b.rows[r].size(); ++c)
                        body += "; " + b.rows[0][c] + ": " + b.rows[r][c];
                    out += roffEscaped(body) + "\n";
                }
                break;
            }
        }
    }
    return out;
}

std::string cRulebook::html()
{
    std::string out;
    for (const Section& s : sections()) {
        // Titles, items and cells are escaped, while the tags around them are written as they are.
        out += "<h3>" + htmlEscaped(s.title) + "</h3>\n";
        for (const Block& b : s.blocks) {
            switch (b.kind) {
            case Block::Kind::Paragraph:
                out += "<p>" + htmlEscaped(b.items.front()) + "</p>\n";
                break;
            case Block::Kind::List:
                out += "<ul>\n";
                for (const std::string& item : b.items)
                    out += "<li>" + htmlEscaped(item) + "</li>\n";
                out += "</ul>\n";
                break;
            case Block::Kind::Table:
                out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
                for (size_t r = 0; r < b.rows.size(); ++r) {
                    // Row 0 is written with th cells and every later row with td cells.
                    const char* cell = r == 0 ? "th" : "td";
                    out += "<tr>";
                    for (const std::string& text : b.rows[r])
                        out += std::string("<") + cell + ">" + htmlEscaped(text) + "</" + cell + ">";
                    out += "</tr>\n";
                }
                out += "</table>\n";
                break;
            }
        }
    }
    return out;
}
