/*
 * Builds the rulebook as sections of paragraphs, lists and one pay table, each statement paired
 * with example deals whose cards, presses and expected facts the tests can replay. Every number in
 * the text comes from TableRules or from R::returned through on(), and every button name from the
 * TableControls captions translated under that context, so the text and the examples follow the
 * rules table. The static_asserts in sections() pin the facts that sentences state outright. Each
 * example is built first, given its words with says(), then copied into a statement; a few deals
 * serve more than one statement.
 */
#include "cRulebook.h"

#include "cNumberWording.h"
#include "model/TableRules.h"
#include "table/TableControls.h"

#include <QCoreApplication>
#include <QStringList>

namespace R = TableRules;
using R::BonusKind;
using P = cRuleExample::Press;
using F = cRuleExample::Fact;

namespace {

// QString::number ignores the locale, so the pay table's amounts show as plain digits.
QString n(long value)
{
    return QString::number(value);
}

// "2", "1.5" ("1,5" in German): a return as a multiple of the stake.
QString times(R::Return r)
{
    return cNumberWording::halves(r.halves);
}

QString credits(long amount)
{
    // Only exactly 1 takes the singular; 0 and every other count take "credits". Callers pass
    // magnitudes, as balanceMoves does.
    return (amount == 1 ? cRulebook::tr("%1 credit") : cRulebook::tr("%1 credits")).arg(amount);
}

// What a return gives on a stake, as the table rounds it.
long on(R::Return r, long stake)
{
    return R::returned(r, stake);
}

// A button's caption in the player's language, without its access-key mark.
QString shown(const ButtonControl& b)
{
    // The context "TableControls" must be the one the captions are translated under, or the
    // English caption comes back. Every '&' is removed, so "&Hit" reads "Hit".
    return QCoreApplication::translate("TableControls", b.caption.c_str()).remove(QLatin1Char('&'));
}

// Its access key in the player's language, or a null character for none.
QChar accessKey(const ButtonControl& b)
{
    // The key is read from the translated caption, so it follows the player's language rather than
    // the English one.
    const QString caption = QCoreApplication::translate("TableControls", b.caption.c_str());
    const auto at = caption.indexOf(QLatin1Char('&'));
    // The letter after the first '&', upper-cased: "&Hit" gives 'H'. No '&', or a '&' as the last
    // character, gives a null QChar, which the Keys section treats as no key.
    return at < 0 || at + 1 >= caption.size() ? QChar() : caption.at(at + 1).toUpper();
}

cRulebook::Statement says(QString text, std::vector<cRuleExample> examples = {})
{
    // A statement with no examples is allowed; the Keys section uses only these.
    return {std::move(text), std::move(examples)};
}

cRulebook::Block paragraph(cRulebook::Statement s)
{
    // The last two members are the table's rows and examples, used only by Kind::Table (see
    // payTable below), so they stay empty here.
    return {cRulebook::Block::Kind::Paragraph, {std::move(s)}, {}, {}};
}

cRulebook::Block list(std::vector<cRulebook::Statement> items)
{
    return {cRulebook::Block::Kind::List, std::move(items), {}, {}};
}

// How each bonus hand is called in the rulebook.
QString handName(BonusKind kind)
{
    // BonusKind::None has no name and yields an empty string.
    switch (kind) {
    case BonusKind::SixSevenEight: return cRulebook::tr("6-7-8 in mixed suits");
    case BonusKind::SixSevenEightSpades: return cRulebook::tr("6-7-8 in spades");
    case BonusKind::SixSevenEightSuited: return cRulebook::tr("6-7-8 in one suit, not spades");
    case BonusKind::SevenSevenSeven: return cRulebook::tr("7-7-7 in mixed suits");
    case BonusKind::SevenSevenSevenSpades: return cRulebook::tr("7-7-7 in spades");
    case BonusKind::SevenSevenSevenSuited: return cRulebook::tr("7-7-7 in one suit, not spades");
    case BonusKind::FiveCard21: return cRulebook::tr("a five-card 21");
    case BonusKind::SixCard21: return cRulebook::tr("a six-card 21");
    case BonusKind::SevenCard21: return cRulebook::tr("a 21 of seven or more cards");
    case BonusKind::None: break;
    }
    return {};
}

// "a, b and c" (or "a; b and c" for parts that hold commas of their own)
QString joined(const QStringList& parts, const QString& separator = QStringLiteral(", "))
{
    // The first part has no separator, the last is joined by the translatable " and ", all others
    // by `separator`: {"a", "b", "c"} gives "a, b and c", a single part comes back alone, and an
    // empty list gives "".
    QString text;
    for (qsizetype i = 0; i < parts.size(); ++i)
        text += (i == 0 ? QString() : i + 1 == parts.size() ? cRulebook::tr(" and ") : separator) + parts[i];
    return text;
}

QString capitalised(QString text)
{
    // Only the first character is upper-cased; an empty text is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// How the balance moved over a deal: "the balance ends 10 credits up", or where it was.
QString balanceMoves(long net)
{
    // The sign picks the wording and the magnitude goes to credits(), so a net of -10 reads "the
    // balance ends 10 credits down" and a net of 1 "the balance ends 1 credit up".
    if (net == 0)
        return cRulebook::tr("the balance is where it was");
    return (net > 0 ? cRulebook::tr("the balance ends %1 up") : cRulebook::tr("the balance ends %1 down"))
        .arg(credits(net > 0 ? net : -net));
}

// An example's deal: the bet and the cards; the facts are added by the caller.
cRuleExample deal(std::initializer_list<const char*> cards, int bet = R::defaultBet,
                  long balance = R::startingBalance)
{
    // The cards are stacked in dealing order; cRuleExample::card throws std::invalid_argument on a
    // badly written name, so a mistyped card stops sections() rather than dealing a wrong hand.
    cRuleExample e(bet, balance);
    e.cards(cards);
    return e;
}

// The usual closing facts of a deal that has ended: its return and the balance's change.
cRuleExample& ends(cRuleExample& e, long returned, long staked)
{
    // Net is derived, not given: a win returning W at a bet of B is checked as Net W − B, so every
    // ended example checks the same arithmetic the text states.
    return e.expect(F::Settled, 1).expect(F::Returns, returned).expect(F::Staked, staked)
        .expect(F::Net, returned - staked);
}

} // namespace

std::vector<cRulebook::Section> cRulebook::sections()
{
    // Each assertion ties a sentence below to the rules table: a changed rule stops the build
    // instead of leaving a false sentence.
    static_assert(R::dealerHitsSoft17, "the dealer's play below says the dealer hits a soft 17");
    static_assert(R::blackjackTieReturn == R::pushReturn, "a blackjack against a blackjack ties");
    static_assert(R::sevensAgainstSeven.hand == BonusKind::SevenSevenSevenSuited &&
                      R::sevensAgainstSeven.dealerUpCard == Rank::Seven,
                  "the prize section names the suited 7-7-7 against a seven");

    // Constructed only to read the button captions and access keys below.
    const TableControls controls;
    const long bet = R::defaultBet;
    // Amounts at the default bet, as the table rounds them; most sentences quote these.
    const long win = on(R::winReturn, bet);
    const long push = on(R::pushReturn, bet);
    const QString winTimes = times(R::winReturn);
    // Copies of each rank in the shoe: one per suit per deck. The three court ranks are counted
    // together as 3 × perRank in the text.
    const int perRank = R::decks * cCard::suitCount;
    const auto& prize = R::sevensAgainstSeven;
    // The highest bet that still wins the small prize: one bet step below the bet from which the
    // large prize is paid.
    const long smallPrizeTop = prize.largePrizeFromBet - R::betStep;
    // Odd multiples of the step, where the table's rounding shows.
    const int oddBet = R::minBet;
    // Two steps above the minimum keeps the bet an odd multiple of the step, so a second rounding
    // case shows.
    const int oddBet2 = R::minBet + 2 * R::betStep;
    // Captions without their '&' marks, as the sentences name the buttons.
    const QString hit = shown(controls.cmdHit), stand = shown(controls.cmdStand),
                  doubleDown = shown(controls.cmdDoubleDown), split = shown(controls.cmdSplit),
                  insurance = shown(controls.cmdInsurance), surrender = shown(controls.cmdSurrender),
                  play = shown(controls.cmdPlay);

    std::vector<Section> book;

    // -- The shoe ------------------------------------------------------------------------------
    {
        // Hole 9♣, yours A♠, up 8♥, yours 5♦, then K♣: A+5 is a soft 16, and the king makes the
        // ace count 1, a hard 16.
        cRuleExample soft = deal({"9c", "1s", "8h", "5d", "13c"});
        soft.press(P::Play).expect(F::Total, 16).expect(F::Soft, 1)
            .press(P::Hit).expect(F::Total, 16).expect(F::Soft, 0)
            .says(tr("You hold %1, a soft 16, and draw %2: the ace now counts 1 and the hand is a "
                     "hard 16.").arg(soft.shownCards({1, 3}), soft.shownCards({4})));
        // No cards are stacked: only the shoe's remaining share is set, at exactly the reshuffle
        // threshold, and the check is that Play reshuffled.
        cRuleExample low(R::defaultBet);
        low.drawShoeBelow(R::reshuffleBelowPercent).press(P::Play).expect(F::Reshuffled, 1)
            .says(tr("With less than %1 % of the shoe left, %2 reshuffles it before dealing.")
                      .arg(R::reshuffleBelowPercent).arg(play));
        cRuleExample enough(R::defaultBet);
        // One percent more than the threshold, so Play deals on without a reshuffle; the pair
        // brackets the rule.
        enough.drawShoeBelow(R::reshuffleBelowPercent + 1).press(P::Play)
            .expect(F::Reshuffled, 0)
            .says(tr("With %1 % left it deals on from the same shoe.").arg(R::reshuffleBelowPercent));
        book.push_back({tr("The shoe"),
            {paragraph(says(tr("The cards come from a shoe of %1 decks with every ten taken out: "
                               "%2 cards, %3 of each rank from ace to nine and %4 jacks, queens "
                               "and kings. Jacks, queens and kings count 10, an ace 11 while "
                               "that keeps the hand at 21 or less and 1 otherwise, every other "
                               "card its number. A hand that counts an ace as 11 is soft.")
                                .arg(R::decks).arg(R::countedCards).arg(perRank).arg(3 * perRank),
                            {soft})),
             paragraph(says(tr("Before a deal the shoe is reshuffled when less than %1 % of its "
                               "%2 cards remain; the shoe meter shows how much is left.")
                                .arg(R::reshuffleBelowPercent).arg(R::countedCards),
                            {low, enough}))}});
    }

    // -- Bets and the balance -------------------------------------------------------------------
    {
        // No press is made, so expect() opens a step with Press::None and the facts are those of
        // the table before Play.
        cRuleExample fresh(R::defaultBet, 0);
        fresh.expect(F::Balance, R::startingBalanceFrom(0)).expect(F::Bet, R::defaultBet)
            .says(tr("A game that opens on a kept balance of 0 shows a balance of %1 and a bet of "
                     "%2.").arg(R::startingBalanceFrom(0)).arg(R::defaultBet));
        cRuleExample top(R::maxBet), bottom(R::minBet);
        // Both buttons are checked before any press, then the refused press is checked to leave
        // the bet unchanged. Only `bottom` carries words; `top` is shown with them.
        top.offered(P::BetUp, false).offered(P::BetDown).press(P::BetUp)
            .expect(F::Accepted, 0).expect(F::Bet, R::maxBet);
        bottom.offered(P::BetDown, false).offered(P::BetUp).press(P::BetDown)
            .expect(F::Accepted, 0).expect(F::Bet, R::minBet)
            .says(tr("At a bet of %1 %2 is not on offer, at %3 %4 is not.")
                      .arg(R::maxBet).arg(shown(controls.cmdBetUp)).arg(R::minBet)
                      .arg(shown(controls.cmdBetDown)));
        // Play is refused at one bet step short, so no cards are needed and the balance stays
        // untouched.
        cRuleExample tooFew = deal({}, R::defaultBet, R::defaultBet - R::betStep);
        tooFew.press(P::Play).expect(F::Accepted, 0).expect(F::Balance, R::defaultBet - R::betStep);
        // Hole K, yours K, up 9, yours Q (20 against 19): the check is only that Play accepts and
        // takes the whole balance.
        cRuleExample justEnough = deal({"13c", "13s", "9h", "12d"}, R::defaultBet, R::defaultBet);
        justEnough.press(P::Play).expect(F::Accepted, 1).expect(F::Balance, 0)
            .says(tr("With %1 credits and a bet of %2, %3 is refused; with %2 it deals and the "
                     "balance shows 0.").arg(R::defaultBet - R::betStep).arg(R::defaultBet).arg(play));
        const long insured = on(R::insuranceCost, bet);
        // Hole 9 under an ace up, so no dealer blackjack. Insurance taken from a balance of 0
        // leaves it at −insured; you stand on 20 against 20 and the push returns the bet, with bet
        // + insured staked in all.
        cRuleExample below = deal({"9c", "13s", "1h", "12d"}, R::defaultBet, R::defaultBet);
        below.press(P::Play).press(P::Insurance).expect(F::Settled, 0)
            .expect(F::Balance, -insured).press(P::Stand);
        ends(below, push, bet + insured)
            .says(tr("From a balance of %1 at a bet of %1, insurance against the dealer's ace "
                     "takes the balance to %2 while the hand plays on.").arg(bet).arg(-insured));
        // After Play the balance is nearTop − bet; the win adds win, and everything above
        // creditsMax is lost: nearTop − bet + win − creditsMax, that is win − bet − 7.
        const long nearTop = R::creditsMax - 7;
        cRuleExample full = deal({"13c", "13s", "9h", "12d"}, R::defaultBet, nearTop);
        full.press(P::Play).press(P::Stand).expect(F::Returns, win)
            .expect(F::Balance, R::creditsMax).expect(F::LostOverTop, nearTop - bet + win - R::creditsMax)
            .says(tr("From %1 credits a win that returns %2 fills the balance to %3, and %4 "
                     "credits are lost.").arg(nearTop).arg(win).arg(R::creditsMax)
                      .arg(nearTop - bet + win - R::creditsMax));
        book.push_back({tr("Bets and the balance"),
            {list({says(tr("The balance starts at %1; a game that opens on a kept balance of 0 "
                           "starts again from %2.").arg(credits(R::startingBalance))
                            .arg(R::startingBalanceFrom(0)), {fresh}),
                   says(tr("The bet is %1 to %2 credits in steps of %3, %4 when the game starts; "
                           "%5 and %6 raise and lower it between deals.")
                            .arg(R::minBet).arg(R::maxBet).arg(R::betStep).arg(R::defaultBet)
                            .arg(shown(controls.cmdBetUp), shown(controls.cmdBetDown)),
                        {top, bottom}),
                   says(tr("%1 needs a balance of at least the bet, takes the bet from it and "
                           "deals.").arg(play), {tooFew, justEnough}),
                   says(tr("Every other stake leaves the balance when it is placed: one more bet "
                           "for a double down and for each split hand, half the bet for "
                           "insurance. These do not wait for the balance to cover them, so it "
                           "can fall below 0."), {below}),
                   says(tr("The balance holds %1 to %2 credits. Credits of a return that would "
                           "take it above %2 are lost, and the table says how many.")
                            .arg(R::creditsMin).arg(R::creditsMax), {full}),
                   says(tr("%1 sets the balance to any whole number from 0 to %2.")
                            .arg(shown(controls.cmdReset)).arg(R::creditsMax)),
                   says(tr("%1 keeps the balance for the next game and quits; closing the window "
                           "quits without keeping it.").arg(shown(controls.cmdCashOut)))})}});
    }

    // -- Returns ------------------------------------------------------------------------------
    {
        // Hole K, yours K, up 9, yours Q: you stand on 20 and the dealer's K 9 is 19.
        cRuleExample won = deal({"13c", "13s", "9h", "12d"});
        won.press(P::Play).press(P::Stand).expect(F::Total, 20).expect(F::DealerTotal, 19);
        ends(won, win, bet).says(tr("A win: you stand on 20 and the dealer on 19. The win "
                                    "returns %1; %2.").arg(win).arg(balanceMoves(win - bet)));
        // Hole 8 under a king up, and you hold 8 K: 18 each.
        cRuleExample pushed = deal({"8c", "8s", "13h", "13d"});
        pushed.press(P::Play).press(P::Stand).expect(F::Total, 18).expect(F::DealerTotal, 18);
        ends(pushed, push, bet).says(tr("A push: 18 against 18 returns %1; %2.")
                                         .arg(push).arg(balanceMoves(push - bet)));
        // Hole K, yours 7, up K, yours K: 17 against 20, a return of 0.
        cRuleExample lost = deal({"13c", "7s", "13h", "13d"});
        lost.press(P::Play).press(P::Stand).expect(F::Total, 17).expect(F::DealerTotal, 20);
        ends(lost, 0, bet).says(tr("A loss: 17 against 20 returns nothing; %1.")
                                    .arg(balanceMoves(-bet)));

        // Hole 9, yours A, up 8, yours K: a blackjack against an 8 up, so there is no peek and the
        // deal ends on Play.
        auto blackjackAt = [&](int stake) {
            cRuleExample e = deal({"9c", "1s", "8h", "13d"}, stake);
            e.press(P::Play);
            ends(e, on(R::blackjackReturn, stake), stake);
            return e;
        };
        // K K against a 9 up, surrendered at once: the return is R::surrenderReturn on the stake.
        auto surrenderAt = [&](int stake) {
            cRuleExample e = deal({"13c", "13s", "9h", "6d"}, stake);
            e.press(P::Play).press(P::Surrender);
            ends(e, on(R::surrenderReturn, stake), stake);
            return e;
        };
        // Only bj15 gets words; the other three are shown with the paragraph below and carry facts
        // without text.
        cRuleExample bj5 = blackjackAt(oddBet), bj15 = blackjackAt(oddBet2);
        cRuleExample sur5 = surrenderAt(oddBet), sur15 = surrenderAt(oddBet2);
        // The last argument is the unrounded return counted in halves, shown next to the rounded
        // return from on().
        bj15.says(tr("At a bet of %1 a blackjack returns %2 (%3 × is %4, rounded to the even "
                     "neighbour).").arg(oddBet2).arg(on(R::blackjackReturn, oddBet2))
                      .arg(times(R::blackjackReturn))
                      .arg(cNumberWording::halves(oddBet2 * R::blackjackReturn.halves)));
        book.push_back({tr("Returns include the stake"),
            {paragraph(says(tr("Every amount the table pays is a return: the stake comes back "
                               "inside it, and the net is the return less the stake. An ordinary "
                               "win returns %1 × the stake (the stake and as much again), a push "
                               "%2 × (the stake back), a loss nothing. The deal's whole return is "
                               "shown as its last win and added to the balance when the deal "
                               "ends.").arg(winTimes, times(R::pushReturn)),
                            {won, pushed, lost})),
             paragraph(says(tr("Amounts that are not whole (a blackjack's %1 ×, half a bet, a "
                               "bonus of 1.5 ×) are rounded to the nearest credit, an exact half "
                               "to the even neighbour: at a bet of %2 a blackjack returns %3 and "
                               "a surrender %4, at %5 they return %6 and %7.")
                                .arg(times(R::blackjackReturn)).arg(oddBet)
                                .arg(on(R::blackjackReturn, oddBet)).arg(on(R::surrenderReturn, oddBet))
                                .arg(oddBet2).arg(on(R::blackjackReturn, oddBet2))
                                .arg(on(R::surrenderReturn, oddBet2)),
                            {bj5, sur5, bj15, sur15}))}});
    }

    // -- The deal -------------------------------------------------------------------------------
    {
        // Hole A♣, yours 9♥, up 7♠, yours 8♦: you hold 17; with a 7 up insurance is not on offer
        // and the hole card stays down.
        cRuleExample order = deal({"1c", "9h", "7s", "8d"});
        order.press(P::Play).expect(F::UpCard, 7).expect(F::Total, 17).expect(F::HoleTurned, 0)
            .offered(P::Insurance, false)
            .says(tr("Dealt %1, %2, %3, %4 in that order: the dealer's %1 stays face down, %3 is "
                     "the up card, and you hold %2 %4.").arg(order.shownCards({0}),
                     order.shownCards({1}), order.shownCards({2}), order.shownCards({3})));
        cRuleExample blackjack = deal({"9c", "1s", "8h", "13d"});
        // The blackjack ends the deal before the dealer plays: the hole card is not turned and the
        // dealer draws nothing.
        blackjack.press(P::Play).expect(F::HoleTurned, 0).expect(F::DealerDrew, 0);
        ends(blackjack, on(R::blackjackReturn, bet), bet)
            .says(tr("%1 returns %2 at once; %3.").arg(blackjack.shownCards({1, 3}))
                      .arg(on(R::blackjackReturn, bet)).arg(balanceMoves(on(R::blackjackReturn, bet) - bet)));
        // Hole A, yours A, up K, yours Q: both hold a blackjack. The up card and the hole card are
        // shown in that order in the sentence.
        cRuleExample both = deal({"1c", "1s", "13h", "12d"});
        both.press(P::Play);
        ends(both, on(R::blackjackTieReturn, bet), bet)
            .says(tr("%1 against the dealer's %2 returns %3; %4.").arg(both.shownCards({1, 3}),
                      both.shownCards({2, 0})).arg(on(R::blackjackTieReturn, bet))
                      .arg(balanceMoves(on(R::blackjackTieReturn, bet) - bet)));
        book.push_back({tr("The deal"),
            {paragraph(says(tr("%1 deals a card to the dealer, one to you, one to the dealer and "
                               "one to you. The dealer's first card stays face down (the hole "
                               "card); the second is the up card.").arg(play), {order})),
             paragraph(says(tr("An ace with a jack, queen or king as your first two cards is a "
                               "blackjack. It ends the deal at once and returns %1 × the bet (%2 "
                               "at a bet of %3). If the dealer has a blackjack too, it returns "
                               "the bet (%4 ×), shown as a win.").arg(times(R::blackjackReturn))
                                .arg(on(R::blackjackReturn, bet)).arg(bet)
                                .arg(times(R::blackjackTieReturn)),
                            {blackjack, both}))}});
    }

    // -- Your hand ------------------------------------------------------------------------------
    {
        // Hole K, yours 5 and 6, up 9, hit 8: 19. Hit and Stand both stay on offer at 19; the
        // dealer's K 9 makes the push.
        cRuleExample hitStand = deal({"13c", "5s", "9h", "6d", "8c"});
        hitStand.press(P::Play).press(P::Hit).expect(F::Total, 19).offered(P::Hit)
            .offered(P::Stand).press(P::Stand).expect(F::DealerTotal, 19);
        ends(hitStand, push, bet).says(tr("You hold %1, hit and draw %2 for 19, and stand; the "
                                          "dealer has 19 and the push returns %3.")
                                           .arg(hitStand.shownCards({1, 3}), hitStand.shownCards({4}))
                                           .arg(push));
        // 2 3 plus a hit 6 is 11 on three cards; the double draws the 9 to 20 against the dealer's
        // K 8. Stake and return are both on 2 × bet.
        cRuleExample doubled = deal({"13c", "2s", "8h", "3d", "6h", "9c"});
        doubled.press(P::Play).press(P::Hit).expect(F::Total, 11).offered(P::DoubleDown)
            .press(P::DoubleDown).expect(F::Total, 20).expect(F::DealerTotal, 18);
        ends(doubled, on(R::winReturn, 2 * bet), 2 * bet)
            .says(tr("A double down on three cards: %1 makes 11, you double (%2 staked) and draw "
                     "%3 to 20; the dealer stands on 18. The hand returns %4; %5.")
                      .arg(doubled.shownCards({1, 3, 4})).arg(2 * bet).arg(doubled.shownCards({5}))
                      .arg(on(R::winReturn, 2 * bet)).arg(balanceMoves(on(R::winReturn, 2 * bet) - 2 * bet)));
        // 5 6 and a drawn K make 21: Hit and Stand are no longer offered because the hand has
        // ended by itself.
        cRuleExample to21 = deal({"13c", "5s", "7h", "6d", "13h"});
        to21.press(P::Play).press(P::Hit).expect(F::Total, 21).offered(P::Hit, false)
            .offered(P::Stand, false);
        ends(to21, win, bet).says(tr("%1 and a drawn %2 make 21: the hand ends there.")
                                      .arg(to21.shownCards({1, 3}), to21.shownCards({4})));
        // A A split: the first ace takes K♠ and ends on 21 at once; the second takes Q♥ only as it
        // comes into play, so it still offers Stand and Hit. Against the dealer's 19 each 21 is an
        // ordinary win.
        cRuleExample waits = deal({"13c", "1s", "9h", "1d", "13s", "12h"});
        waits.press(P::Play).press(P::Split).expect(F::Settled, 0).expect(F::Total, 21)
            .offered(P::Stand).offered(P::Hit).press(P::Stand).expect(F::DealerTotal, 19);
        ends(waits, 2 * win, 2 * bet)
            .says(tr("You split %1: the first ace takes %2, makes 21 and ends; the second takes "
                     "%3, makes 21 and waits for %4. Each 21 returns %5: %6 in all, not a "
                     "blackjack's %7 each.").arg(waits.shownCards({1, 3}), waits.shownCards({4}),
                     waits.shownCards({5}), stand).arg(win).arg(2 * win)
                      .arg(on(R::blackjackReturn, bet)));
        // 8 8 split: the first takes K to 18 and stands, the second takes 6 to 14 and hits 9 to
        // 23. Only the first returns win against the dealer's K 7.
        cRuleExample eights = deal({"13c", "8s", "7h", "8d", "13h", "6c", "9s"});
        eights.press(P::Play).press(P::Split).expect(F::Total, 18).press(P::Stand)
            .expect(F::Total, 14).press(P::Hit).expect(F::DealerTotal, 17);
        ends(eights, win, 2 * bet)
            .says(tr("A split: you split %1 (%2 staked); one hand makes 18, the other busts, and "
                     "the dealer stands on 17. The first returns %3, the second nothing; %4.")
                      .arg(eights.shownCards({1, 3})).arg(2 * bet).arg(win)
                      .arg(balanceMoves(win - 2 * bet)));
        // Two cards of ten value but of different ranks: Split is not on offer.
        cRuleExample courts = deal({"13c", "13s", "7h", "12d"});
        courts.press(P::Play).offered(P::Split, false)
            .says(tr("%1 is not a pair.").arg(courts.shownCards({1, 3})));
        // Each split deals the hand in play another eight, making a pair again; after the fourth
        // split the hand holds 8 8 (16) and Split is no longer offered, the sentence stating the
        // limit as R::maxHands.
        cRuleExample five = deal({"13c", "8s", "7h", "8d", "8h", "8c", "8s", "8d"});
        five.press(P::Play).press(P::Split).offered(P::Split).press(P::Split).press(P::Split)
            .offered(P::Split).press(P::Split).expect(F::Total, 16).offered(P::Split, false)
            .says(tr("Dealt %1 and another eight after each split, you split four times; the "
                     "fifth hand, a pair again, cannot be split.").arg(five.shownCards({1, 3})));
        // A A split, the first ace takes 5: a soft 16 on which Hit and Double Down are both
        // offered.
        cRuleExample aces = deal({"13c", "1s", "7h", "1d", "5c"});
        aces.press(P::Play).press(P::Split).expect(F::Total, 16).expect(F::Soft, 1)
            .offered(P::Hit).offered(P::DoubleDown)
            .says(tr("Split %1, the first ace takes %2: you may hit it or double it.")
                      .arg(aces.shownCards({1, 3}), aces.shownCards({4})));
        // 7♥ 7♥ doubled and drawing 7♥ is three suited sevens, yet as a doubled hand it is paid as
        // an ordinary win on 2 × bet, not as a bonus.
        cRuleExample doubledSevens = deal({"13c", "7h", "9s", "7h", "7h"});
        doubledSevens.press(P::Play).press(P::DoubleDown).expect(F::Total, 21);
        ends(doubledSevens, on(R::winReturn, 2 * bet), 2 * bet)
            .says(tr("%1 doubled with %2 is three sevens of hearts, but doubled: it returns %3, "
                     "%4 × its %5.").arg(doubledSevens.shownCards({1, 3}),
                     doubledSevens.shownCards({4})).arg(on(R::winReturn, 2 * bet)).arg(winTimes)
                      .arg(2 * bet));
        book.push_back({tr("Your hand"),
            {list({says(tr("%1 takes another card; %2 ends the hand.").arg(hit, stand), {hitStand}),
                   says(tr("%1, on any number of cards, doubles the hand's stake, takes exactly "
                           "one more card and ends the hand.").arg(doubleDown), {doubled}),
                   says(tr("A hand ends at once when a card you draw (by %1, %2 or a split) takes "
                           "it to 21 or over. A later split hand is dealt its second card as it "
                           "comes into play: if that makes 21, the hand waits for %3.")
                            .arg(hit, doubleDown, stand), {to21, waits}),
                   says(tr("A pair, two cards of the same rank (two kings, not a king and a "
                           "queen), may be split with %1: the cards become two hands, each with "
                           "a bet of its own, played one after the other. A pair dealt again may "
                           "be split again, up to %2 hands in a deal. Split aces are played like "
                           "any other hand: you may hit and double them.").arg(split).arg(R::maxHands),
                        {eights, courts, five, aces}),
                   says(tr("A split hand of 21 on two cards is a 21, not a blackjack. Split hands "
                           "and doubled hands are never bonus hands: their 21 returns %1 ×.")
                            .arg(winTimes), {waits, doubledSevens})})}});
    }

    // -- A player's 21 --------------------------------------------------------------------------
    // Its deals show other rules too, below.
        cRuleExample overBlackjack = deal({"1c", "5s", "13h", "6d", "13s"});
        // Hole A, up K: no peek. 5 6 and a drawn K make 21; the dealer then turns the hole card to
        // a blackjack, and your 21 still wins. Being declared outside any section's braces, this
        // deal is reused by the ace and settlement statements below.
        overBlackjack.press(P::Play).press(P::Hit).expect(F::Total, 21).expect(F::DealerTotal, 21)
            .expect(F::HoleTurned, 1);
        ends(overBlackjack, win, bet)
            .says(tr("You draw %1 to 21 against the dealer's %2 up, and the dealer turns %3: a "
                     "blackjack. Your 21 returns %4; %5.").arg(overBlackjack.shownCards({1, 3, 4}),
                     overBlackjack.shownCards({2}), overBlackjack.shownCards({0})).arg(win)
                      .arg(balanceMoves(win - bet)));
        const long fiveCard = on(R::bonus(BonusKind::FiveCard21).pays, bet);
        // 2 3 plus hits 4 5 7 is a five-card 21 against the same A under K; the check is the bonus
        // return, not an ordinary win.
        cRuleExample bonusOver21 = deal({"1c", "2s", "13h", "3d", "4c", "5h", "7s"});
        bonusOver21.press(P::Play).press(P::Hit).press(P::Hit).press(P::Hit)
            .expect(F::Total, 21).expect(F::DealerTotal, 21);
        ends(bonusOver21, fiveCard, bet)
            .says(tr("%1, a five-card 21, against the same blackjack returns the bonus, %2; "
                     "%3.").arg(bonusOver21.shownCards({1, 3, 4, 5, 6})).arg(fiveCard)
                      .arg(balanceMoves(fiveCard - bet)));
        // Hole K under an ace up: the peek finds the blackjack on your first Hit, so the total
        // stays 11 and no card is drawn.
        cRuleExample peeked = deal({"13c", "5s", "1h", "6d"});
        peeked.press(P::Play).press(P::Hit).expect(F::Total, 11);
        ends(peeked, 0, bet).says(tr("Against %1 your first %2 ends the deal: the dealer's "
                                     "blackjack is found and you draw no card.")
                                      .arg(peeked.shownCards({2, 0}), hit));
        book.push_back({tr("A player's 21 never loses"),
            {paragraph(says(tr("A hand of 21 that is not a blackjack is never beaten, whatever "
                               "the dealer holds, even a dealer's 21 or blackjack: an ordinary "
                               "21 returns %1 × its stake, a bonus hand the return of its row of "
                               "the pay table (below; some return less than %1 ×), and the prize "
                               "hand the prize. Your blackjack is paid at once and only ties a "
                               "dealer's blackjack (the bet back). Behind an ace the dealer's "
                               "blackjack is looked for before you act (below), so it can end "
                               "the deal before you make 21.").arg(winTimes),
                            {overBlackjack, bonusOver21, peeked}))}});

    // -- The dealer's ace -----------------------------------------------------------------------
    {
        // Standing against an ace up with a K in the hole: the blackjack is found by the peek, so
        // the hole card is never turned in play.
        cRuleExample peek = deal({"13c", "13s", "1h", "12d"});
        peek.press(P::Play).press(P::Stand).expect(F::HoleTurned, 0);
        ends(peek, 0, bet).says(tr("You stand on 20 against %1: the dealer's blackjack ends the "
                                   "deal and takes the bet.").arg(peek.shownCards({2, 0})));
        const long cost = on(R::insuranceCost, bet);
        const long back = on(R::insuranceReturn, bet);
        // Hole K under an ace: the dealer has a blackjack, so insuring ends the deal with no
        // further press. The bet is lost, the insurance returns `back`, and bet + cost is staked.
        cRuleExample insuredWon = deal({"13c", "13s", "1h", "9d"});
        insuredWon.press(P::Play).offered(P::Insurance).press(P::Insurance);
        ends(insuredWon, back, bet + cost)
            .says(tr("Insurance against %1: you insure for %2 and the bet is lost, insurance "
                     "returns %3; %4.").arg(insuredWon.shownCards({2, 0})).arg(cost).arg(back)
                      .arg(balanceMoves(back - bet - cost)));
        // Hole 9 under an ace: the insurance is lost, and the deal goes on with insurance
        // withdrawn and Hit offered; 20 against 20 pushes.
        cRuleExample insuredLost = deal({"9c", "13s", "1h", "12d"});
        insuredLost.press(P::Play).press(P::Insurance).expect(F::Settled, 0)
            .expect(F::Staked, bet + cost).offered(P::Insurance, false).offered(P::Hit)
            .press(P::Stand).expect(F::DealerTotal, 20);
        ends(insuredLost, push, bet + cost)
            .says(tr("Against %1 the %2 is lost and you play on: 20 against 20 returns %3; %4.")
                      .arg(insuredLost.shownCards({2, 0})).arg(cost).arg(push)
                      .arg(balanceMoves(push - bet - cost)));
        // With an odd bet the half is taken by rounding the balance, so it depends on the balance.
        auto insuranceFrom = [&](long balance) {
            // After Play takes the odd bet the balance is `before`. The balance in half credits,
            // less the insurance cost in half credits, is rounded back by R::roundHalves, so the
            // cost taken is before − after and can differ between two balances one credit apart.
            const long before = balance - oddBet;
            const long after = R::roundHalves(2 * before - oddBet * R::insuranceCost.halves);
            cRuleExample e = deal({"9c", "13s", "1h", "12d"}, oddBet, balance);
            e.press(P::Play).press(P::Insurance).expect(F::Balance, after);
            return std::pair{e, before - after};
        };
        // Two balances one credit apart show the two costs; only oddB carries the sentence, and it
        // quotes both.
        auto [oddA, costA] = insuranceFrom(R::startingBalance);
        auto [oddB, costB] = insuranceFrom(R::startingBalance + 1);
        oddB.says(tr("At a bet of %1, insurance costs %2 from a balance of %3 and %4 from %5.")
                      .arg(oddBet).arg(costA).arg(R::startingBalance).arg(costB)
                      .arg(R::startingBalance + 1));
        // An ace up with no blackjack: insurance is offered after Play and withdrawn once you hit.
        cRuleExample gone = deal({"9c", "13s", "1h", "5d", "2c"});
        gone.press(P::Play).offered(P::Insurance).press(P::Hit).offered(P::Insurance, false)
            .says(tr("Once you hit, insurance is no longer offered."));
        // Hole A under a K up: no peek and no insurance, so the blackjack only shows when the
        // dealer plays, turning the hole card to 21 against your 20.
        cRuleExample noPeek = deal({"1c", "13s", "13h", "12d"});
        noPeek.press(P::Play).offered(P::Insurance, false).press(P::Stand).expect(F::HoleTurned, 1)
            .expect(F::DealerTotal, 21);
        ends(noPeek, 0, bet).says(tr("You stand on 20 against the dealer's %1 up; the dealer "
                                     "turns %2 and the blackjack beats your 20.")
                                      .arg(noPeek.shownCards({2}), noPeek.shownCards({0})));
        book.push_back({tr("The dealer's ace: the peek and insurance"),
            {list({says(tr("When the dealer's up card is an ace, the dealer looks for a "
                           "blackjack before your first %1, %2, %3 or split. A blackjack ends "
                           "the deal there and takes the bet.").arg(hit, stand, doubleDown),
                        {peek, peeked}),
                   says(tr("Insurance is offered with the ace (%1) until your first action. It "
                           "costs half the bet (%2 ×). If the dealer has a blackjack, insurance "
                           "returns the bet (%3 ×) and the deal ends; if not, the half bet is "
                           "lost and the deal goes on. With an odd bet the half is rounded "
                           "together with your balance, so it may cost a credit more or less.")
                            .arg(insurance, times(R::insuranceCost), times(R::insuranceReturn)),
                        {insuredWon, insuredLost, oddA, oddB, gone}),
                   says(tr("Against a jack, queen or king up the dealer does not look: a "
                           "dealer's blackjack shows when the dealer plays and beats every hand "
                           "but a 21."), {noPeek, overBlackjack})})}});
    }

    // -- Surrender ------------------------------------------------------------------------------
    {
        // The surrender return at the default bet, quoted both in the sentences and in the
        // section's paragraph.
        const long half = on(R::surrenderReturn, bet);
        // 16 against a 9 up, surrendered: the deal ends without the hole card being turned.
        cRuleExample plain = deal({"13c", "13s", "9h", "6d"});
        plain.press(P::Play).press(P::Surrender).expect(F::HoleTurned, 0);
        ends(plain, half, bet).says(tr("You surrender %1 against %2 up: it returns %3; %4.")
                                        .arg(plain.shownCards({1, 3}), plain.shownCards({2}))
                                        .arg(half).arg(balanceMoves(half - bet)));
        // Hole K under an ace: the dealer holds a blackjack, yet the surrender, coming before the
        // peek, still returns the half.
        cRuleExample beforePeek = deal({"13c", "13s", "1h", "6d"});
        beforePeek.press(P::Play).press(P::Surrender);
        ends(beforePeek, half, bet)
            .says(tr("Against %1 a surrender still returns %2.")
                      .arg(beforePeek.shownCards({2, 0})).arg(half));
        // 2 3 against a 9: Surrender is offered after Play and gone after the hit draws 4.
        cRuleExample late = deal({"13c", "2s", "9h", "3d", "4c"});
        late.press(P::Play).offered(P::Surrender).press(P::Hit).offered(P::Surrender, false)
            .says(tr("After a hit, %1 is no longer offered.").arg(surrender));
        // No words and no ends(): the deal is left unfinished, and only Surrender's absence after
        // the split is checked.
        cRuleExample afterSplit = deal({"13c", "8s", "9h", "8d", "2c"});
        afterSplit.press(P::Play).press(P::Split).offered(P::Surrender, false);
        book.push_back({tr("Surrender"),
            {paragraph(says(tr("%1 is offered on your first two cards until you hit, double down "
                               "or split. It ends the hand and gives back half the bet (%2 at a "
                               "bet of %3). It comes before the dealer's look for a blackjack: "
                               "against an ace the half comes back even when the dealer has "
                               "one.").arg(surrender).arg(half).arg(bet),
                            {plain, beforePeek, late, afterSplit}))}});
    }

    // -- The dealer's play ----------------------------------------------------------------------
    {
        // Hole A, up 6: a soft 17, which the dealer hits (asserted at the top); the K makes a hard
        // 17 and the dealer stands after one card.
        cRuleExample soft17 = deal({"1c", "13s", "6h", "12d", "13h"});
        soft17.press(P::Play).press(P::Stand).expect(F::HoleTurned, 1).expect(F::DealerDrew, 1)
            .expect(F::DealerTotal, 17);
        ends(soft17, win, bet).says(tr("The dealer turns %1 to %2, a soft 17, draws %3 and "
                                       "stands on a hard 17.").arg(soft17.shownCards({0}),
                                       soft17.shownCards({2}), soft17.shownCards({4})));
        // Hole K with a 7 up is a hard 17: the dealer draws nothing, and your K Q (20) wins.
        cRuleExample hard17 = deal({"13c", "13s", "7h", "12d"});
        hard17.press(P::Play).press(P::Stand).expect(F::DealerDrew, 0).expect(F::DealerTotal, 17);
        ends(hard17, win, bet).says(tr("With %1, a hard 17, the dealer draws nothing.")
                                        .arg(hard17.shownCards({0, 2})));
        // K 6 hits a 9 to 25: with the only hand bust the dealer turns nothing and draws nothing.
        cRuleExample bust = deal({"13c", "13s", "6h", "6d", "9h"});
        bust.press(P::Play).press(P::Hit).expect(F::Total, 25).expect(F::HoleTurned, 0)
            .expect(F::DealerDrew, 0);
        ends(bust, 0, bet).says(tr("Your only hand busts: the dealer draws nothing."));
        // 8 8 split: the first takes 6 and hits K to 24, the second takes 6 and hits K to 24. Both
        // are bust, yet the dealer turns K under the 6 and draws the 9 (position 8) to 25; both
        // hands still return nothing.
        cRuleExample allBust = deal({"13c", "8s", "6h", "8d", "6c", "13h", "6s", "13d", "9h"});
        allBust.press(P::Play).press(P::Split).press(P::Hit).press(P::Hit)
            .expect(F::HoleTurned, 1).expect(F::DealerDrew, 1).expect(F::DealerTotal, 25);
        ends(allBust, 0, 2 * bet)
            .says(tr("You split %1 and both hands bust; the dealer still turns %2 and draws %3, "
                     "busting with 25. Both hands return nothing.")
                      .arg(allBust.shownCards({1, 3}), allBust.shownCards({0}),
                           allBust.shownCards({8})));
        // K 2 is 12 standing; the dealer's K 6 draws 9 to 25, so the 12 wins.
        cRuleExample dealerBusts = deal({"13c", "13s", "6h", "2d", "9h"});
        dealerBusts.press(P::Play).press(P::Stand).expect(F::DealerTotal, 25);
        ends(dealerBusts, win, bet).says(tr("You stand on 12, the dealer draws to 25: your 12 "
                                            "returns %1.").arg(win));
        // Same cards as `won`: 20 against 19. The sentence's second half quotes the `lost` deal.
        cRuleExample higher = deal({"13c", "13s", "9h", "12d"});
        higher.press(P::Play).press(P::Stand);
        ends(higher, win, bet).says(tr("20 against 19 returns %1; 17 against 20 returns nothing.")
                                        .arg(win));
        cRuleExample equal = deal({"8c", "8s", "13h", "13d"});
        equal.press(P::Play).press(P::Stand);
        ends(equal, push, bet).says(tr("18 against 18 returns %1.").arg(push));
        // The dealer draws while below R::dealerStandsFrom: a value of 17 would give "draws to 16
        // and on a soft 17, stands on a hard 17 or more".
        book.push_back({tr("The dealer's play and the settlement"),
            {paragraph(says(tr("When your turn ends, the dealer turns the hole card, draws to %1 "
                               "and on a soft %2, and stands on a hard %2 or more. The dealer "
                               "draws nothing when your only hand has bust or been surrendered; "
                               "after a split the dealer turns the hole card and draws even if "
                               "every hand has bust.").arg(R::dealerStandsFrom - 1)
                                .arg(R::dealerStandsFrom),
                            {soft17, hard17, bust, allBust})),
             list({says(tr("A hand that busts loses, even if the dealer busts too."), {allBust}),
                   says(tr("A dealer who busts loses to every other hand: %1 ×.").arg(winTimes),
                        {dealerBusts}),
                   says(tr("A 21 wins: %1 ×, unless it is a bonus hand (below).").arg(winTimes),
                        {overBlackjack}),
                   says(tr("Equal totals push: %1 ×.").arg(times(R::pushReturn)), {equal}),
                   says(tr("Otherwise the higher total wins."), {higher})})}});
    }

    // -- Bonus hands ----------------------------------------------------------------------------
    {
        // A deal for each row: the dealer's K 9 (19), your cards and your hits to 21.
        auto bonusDeal = [&](std::initializer_list<const char*> cards, int hits, long returned) {
            // Each bonus example is Play, then `hits` presses of Hit, a check for 21 and the
            // deal's close at the default bet with the row's return.
            cRuleExample e = deal(cards);
            e.press(P::Play);
            for (int i = 0; i < hits; ++i)
                e.press(P::Hit);
            e.expect(F::Total, 21);
            ends(e, returned, bet);
            return e;
        };
        // The deal for one bonus kind: the stacked cards and how many hits reach 21. Positions 1
        // and 3 are your first two cards, 4 on are your hits.
        struct RowDeal {
            BonusKind kind;
            std::initializer_list<const char*> cards;
            int hits;
        };
        // Dealer K under a 9 each time. The five-card deal is 2 3 4 5 7; the six-card deal is A 2
        // 3 4 5 6 with the ace counting 1; the seven-card deal is A A 2 2 3 3 9.
        const RowDeal rowDeals[] = {
            {BonusKind::SixSevenEight, {"13c", "6s", "9h", "7h", "8d"}, 1},
            {BonusKind::SixSevenEightSpades, {"13c", "6s", "9h", "7s", "8s"}, 1},
            {BonusKind::SixSevenEightSuited, {"13c", "6h", "9s", "7h", "8h"}, 1},
            {BonusKind::SevenSevenSeven, {"13c", "7s", "9h", "7h", "7d"}, 1},
            {BonusKind::SevenSevenSevenSpades, {"13c", "7s", "9h", "7s", "7s"}, 1},
            {BonusKind::SevenSevenSevenSuited, {"13c", "7d", "9h", "7d", "7d"}, 1},
            {BonusKind::FiveCard21, {"13c", "2s", "9h", "3d", "4c", "5h", "7s"}, 3},
            {BonusKind::SixCard21, {"13c", "1s", "9h", "2d", "3c", "4h", "5s", "6d"}, 4},
            {BonusKind::SevenCard21, {"13c", "1s", "9h", "1d", "2c", "2h", "3s", "3d", "9c"}, 5},
        };
        // The first row holds the column headings; each bonus then adds its name, its multiple and
        // its return at the default bet.
        std::vector<std::vector<QString>> payRows{
            {tr("Hand of 21"), tr("Returns (stake included)"), tr("At a bet of %1").arg(bet)}};
        std::vector<cRuleExample> rowExamples;
        QStringList less, same, more;
        std::vector<cRuleExample> lessShown, sameShown, moreShown;
        // The table follows the order of R::bonuses, not of rowDeals; a bonus without a matching
        // deal still gets its row but no example.
        for (const auto& b : R::bonuses) {
            const long returned = on(b.pays, bet);
            payRows.push_back({capitalised(handName(b.kind)), tr("%1 × the bet").arg(times(b.pays)),
                               n(returned)});
            for (const RowDeal& d : rowDeals) {
                if (d.kind != b.kind)
                    continue;
                cRuleExample e = bonusDeal(d.cards, d.hits, returned);
                // Your cards: the first two (positions 1 and 3), then one position for each hit
                // from 4.
                QList<int> yours{1, 3};
                for (int i = 0; i < d.hits; ++i)
                    yours << 4 + i;
                QStringList cards;
                for (const int at : yours)
                    cards << cRuleExample::shownCard(e.dealt().at(static_cast<size_t>(at)));
                e.says(tr("At a bet of %1, %2 returns %3; %4.").arg(bet).arg(cards.join(u' '))
                           .arg(returned).arg(balanceMoves(returned - bet)));
                rowExamples.push_back(e);
                // The row's multiple against an ordinary win, both in halves: negative pays less,
                // zero the same, positive more.
                const int order = b.pays.halves - R::winReturn.halves;
                // One deal shows each comparison with an ordinary win.
                auto& shownFor = order < 0 ? lessShown : order == 0 ? sameShown : moreShown;
                // Only the first deal of each group is kept to illustrate it in the comparison
                // statements.
                if (shownFor.empty())
                    shownFor.push_back(e);
            }
            // Every bonus name, with or without a deal, goes into exactly one of the three groups.
            const int order = b.pays.halves - R::winReturn.halves;
            (order < 0 ? less : order == 0 ? same : more) << handName(b.kind);
        }
        // Hole K, yours 7♥ 7♥, up 7♠, hit 7♥: suited sevens against a seven up, returning the
        // prize at the default bet.
        cRuleExample prizeRow = deal({"13c", "7h", "7s", "7h", "7h"});
        prizeRow.press(P::Play).press(P::Hit);
        ends(prizeRow, prize.prize(bet), bet)
            .says(tr("At a bet of %1, %2 against the dealer's %3 returns %4.").arg(bet)
                      .arg(prizeRow.shownCards({1, 3, 4}), prizeRow.shownCards({2}))
                      .arg(prize.prize(bet)));
        // The prize gets the table's last row, after every bonus: the small prize up to
        // smallPrizeTop, the large prize from largePrizeFromBet, and the prize at the default bet.
        payRows.push_back({tr("%1, against a dealer's seven up").arg(capitalised(handName(prize.hand))),
                           tr("%1 at bets up to %2, %3 from %4").arg(credits(prize.smallPrize))
                               .arg(smallPrizeTop).arg(prize.largePrize).arg(prize.largePrizeFromBet),
                           n(prize.prize(static_cast<int>(bet)))});
        rowExamples.push_back(prizeRow);

        // 5 7 and a drawn 9 is a three-card 21 that is no bonus, so it returns an ordinary win.
        cRuleExample ordinary = deal({"13c", "5s", "9h", "7d", "9c"});
        ordinary.press(P::Play).press(P::Hit).expect(F::Total, 21);
        ends(ordinary, win, bet).says(tr("An ordinary 21 of three cards, %1, returns %2.")
                                          .arg(ordinary.shownCards({1, 3, 4})).arg(win));
        // Only groups with at least one hand get a statement; the ordinary 21 joins only the
        // "less" group, where the comparison with a win needs showing.
        std::vector<Statement> compared;
        if (!less.isEmpty()) {
            lessShown.push_back(ordinary);
            // Hand names are joined with "; " because some hold commas of their own ("in one suit,
            // not spades").
            compared.push_back(says(tr("Less than an ordinary win: %1 return less than %2 × the "
                                       "bet, where the same 21 as an ordinary win would return "
                                       "%2 ×. The bonus still replaces the win.")
                                        .arg(joined(less, QStringLiteral("; ")), winTimes),
                                    lessShown));
        }
        if (!same.isEmpty())
            compared.push_back(says(tr("The same as an ordinary win: %1.")
                                        .arg(joined(same, QStringLiteral("; "))), sameShown));
        if (!more.isEmpty())
            compared.push_back(says(tr("More than an ordinary win: %1.")
                                        .arg(joined(more, QStringLiteral("; "))), moreShown));
        // The table block carries no statements: its rows and every row's example deal are its
        // content.
        Block payTable{Block::Kind::Table, {}, payRows, rowExamples};
        // rowExamples is never empty here, since the prize deal is always pushed, so front() is
        // the first bonus's deal, or the prize deal when no bonus has one.
        book.push_back({tr("Bonus hands"),
            {paragraph(says(tr("A 21 made in one of these ways by an unsplit, undoubled hand is "
                               "paid from the bonus pay table instead of as an ordinary win: the "
                               "bonus return replaces the %1 × of the win, it does not come on "
                               "top of it. 6-7-8 and 7-7-7 are hands of exactly three cards; one "
                               "suit means all hearts, all diamonds or all clubs, and spades have "
                               "a row of their own.").arg(winTimes),
                            {rowExamples.front()})),
             payTable, list(compared)}});
    }

    // -- The prize ------------------------------------------------------------------------------
    {
        // Each prize example is Play and one hit to three sevens, checked for 21 and closed with
        // the given return at the given stake.
        auto sevens = [&](std::initializer_list<const char*> cards, int stake, long returned) {
            cRuleExample e = deal(cards, stake);
            e.press(P::Play).press(P::Hit).expect(F::Total, 21);
            ends(e, returned, stake);
            return e;
        };
        // At the highest bet of the small prize: 7♥ 7♥ plus 7♥ against a 7♠ up.
        cRuleExample small = sevens({"13c", "7h", "7s", "7h", "7h"}, smallPrizeTop, prize.smallPrize);
        small.says(tr("At a bet of %1, %2 against the dealer's %3 up return %4; %5.")
                       .arg(smallPrizeTop).arg(small.shownCards({1, 3, 4}), small.shownCards({2}))
                       .arg(prize.smallPrize).arg(balanceMoves(prize.smallPrize - smallPrizeTop)));
        // At the first bet of the large prize, with clubs against a 7♦ up, so both the suit and
        // the up card differ from the small example.
        cRuleExample large = sevens({"13c", "7c", "7d", "7c", "7c"}, prize.largePrizeFromBet,
                                    prize.largePrize);
        large.says(tr("At a bet of %1, %2 against %3 return %4.").arg(prize.largePrizeFromBet)
                       .arg(large.shownCards({1, 3, 4}), large.shownCards({2})).arg(prize.largePrize));
        const long suited = on(R::bonus(prize.hand).pays, bet);
        // 7♦ 7♦ 7♦ against a 6 up: the dealer's K 6 draws 7♣ to 23. The drawn seven does not
        // count, so the return is the suited row's, not the prize.
        cRuleExample drawnSeven = sevens({"13c", "7d", "6h", "7d", "7d", "7c"}, bet, suited);
        drawnSeven.expect(F::DealerDrew, 1).expect(F::DealerTotal, 23)
            .says(tr("%1 against the dealer's %2 up, the dealer drawing %3: no prize, the row's "
                     "%4.").arg(drawnSeven.shownCards({1, 3, 4}), drawnSeven.shownCards({2}),
                     drawnSeven.shownCards({5})).arg(suited));
        // Spade sevens at the large prize's bet against a 7♥ up return only the spades row's
        // multiple.
        const long spades = on(R::bonus(BonusKind::SevenSevenSevenSpades).pays, prize.largePrizeFromBet);
        cRuleExample spadeSevens = sevens({"13c", "7s", "7h", "7s", "7s"}, prize.largePrizeFromBet,
                                          spades);
        spadeSevens.says(tr("At a bet of %1, %2 against %3 return %4.").arg(prize.largePrizeFromBet)
                             .arg(spadeSevens.shownCards({1, 3, 4}), spadeSevens.shownCards({2}))
                             .arg(spades));
        book.push_back({tr("The prize: suited 7-7-7 against a seven"),
            {paragraph(says(tr("Three sevens of hearts, of diamonds or of clubs (one suit, not "
                               "spades) on an unsplit, undoubled hand, while the dealer's up card "
                               "is a seven of any suit, win a fixed prize in place of their %1 ×: "
                               "%2 at bets of %3 to %4, %5 at %6 or more. Only the up card "
                               "counts, not a seven the dealer draws later. Three sevens of "
                               "spades return %7 × the bet, never the prize.")
                                .arg(times(R::bonus(prize.hand).pays), credits(prize.smallPrize))
                                .arg(R::minBet).arg(smallPrizeTop).arg(credits(prize.largePrize))
                                .arg(prize.largePrizeFromBet)
                                .arg(times(R::bonus(BonusKind::SevenSevenSevenSpades).pays)),
                            {small, large, drawnSeven, spadeSevens}))}});
    }

    // -- Keys -----------------------------------------------------------------------------------
    QStringList keyed, unkeyed;
    // Buttons with an access key are listed as "Alt+H Hit"-style entries; the rest are named as
    // reachable only with Tab.
    for (const ButtonControl* b :
         {&controls.cmdPlay, &controls.cmdHit, &controls.cmdStand, &controls.cmdDoubleDown,
          &controls.cmdSplit, &controls.cmdInsurance, &controls.cmdSurrender, &controls.cmdReset,
          &controls.cmdCashOut, &controls.cmdBetUp, &controls.cmdBetDown, &controls.cmdSpeed}) {
        if (const QChar key = accessKey(*b); !key.isNull())
            keyed << tr("Alt+%1 %2").arg(key).arg(shown(*b));
        else
            unkeyed << shown(*b);
    }
    // These three keys are written into the text, not read from the TableControls captions.
    keyed << tr("Alt+A About (and from it these rules)");
    keyed << tr("Alt+T Statistics (your record of every deal)");
    keyed << tr("Alt+G Strategy (the best play of every hand at any bet, and the coach)");
    book.push_back({tr("Keys"),
        {list({says(tr("Alt with the underlined letter presses a button: %1. %2 have no letter: "
                       "reach them with Tab.").arg(joined(keyed), capitalised(joined(unkeyed)))),
               says(tr("Tab and Shift+Tab move between the controls; Enter or Space presses the "
                       "button that has the focus.")),
               says(tr("F1, while a hand is in play, shows the best play and what each action on "
                       "offer is worth; Escape or the next button takes it away.")),
               says(tr("F2 reads the whole table aloud (for screen readers).")),
               says(tr("F3 turns the coach on or off: while it is on, a play that is not the best is "
                       "held back and the Coach window asks whether to make the best play "
                       "instead."))})}});
    // Sections come out in the order they were pushed, from the shoe to the keys.
    return book;
}
