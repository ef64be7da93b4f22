/*
 * Tells the table in spoken sentences from the deal engine's state and the events of its last
 * operation. afterAction compares the engine with a snapshot (cards left in the shoe, bet,
 * credits, offers) taken by observe or by the previous afterAction, picks the sentences for the
 * action, tells the events through describeEvents, and ends by taking a new snapshot; so observe
 * must come first and afterAction once after every action. handNumber and finishedTotals carry the
 * split-hand count from call to call within a deal: a new deal under Play resets them,
 * describeEvents moves them on, and wholeTable only reads them. Sentences are joined by add and
 * lists by listOf.
 */
#include "cTableNarrator.h"

#include <algorithm>
#include <array>

namespace R = TableRules;

namespace {

// Appends a sentence with a space between sentences.
void add(QString& text, const QString& sentence)
{
    // An empty sentence adds nothing, not even a space, so callers pass newOffers or
    // describeEvents results without testing them.
    if (sentence.isEmpty())
        return;
    if (!text.isEmpty())
        text += u' ';
    text += sentence;
}

// "a", "a and b", "a, b and c".
QString listOf(const QStringList& items)
{
    QString text;
    // Between items a comma, and before the last a translated " and ": for "a", "b", "c", i 1 adds
    // ", " and i 2 adds " and ".
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? cTableNarrator::tr(" and ") : QStringLiteral(", ");
        text += items[i];
    }
    return text;
}

QString spokenCards(const cHand& hand)
{
    QStringList names;
    // The hand's cards are counted from 1.
    for (int16_t k = 1; k <= hand.numberOfCardsInHand(); ++k)
        names << cTableNarrator::cardName(hand.getCard(k));
    return listOf(names);
}

// The dealer's first two cards: the hole card and the up card.
QString dealerOpening(const cHand& dealer)
{
    return cTableNarrator::tr("%1 and %2")
        .arg(cTableNarrator::cardName(dealer.getCard(1)), cTableNarrator::cardName(dealer.getCard(2)));
}

QString handLabel(int number)
{
    return cTableNarrator::tr("Hand %1").arg(number);
}

QString balanceOf(long credits)
{
    return cTableNarrator::tr("Balance %1.").arg(credits);
}

} // namespace

QString cTableNarrator::cardName(const cCard& card)
{
    // QT_TR_NOOP only marks the names for the catalogues; tr translates them where a name is used.
    // Ace is rank 1, so a rank reads the entry at rank - 1.
    static constexpr std::array<const char*, cCard::rankCount> ranks{
        QT_TR_NOOP("Ace"), QT_TR_NOOP("Two"), QT_TR_NOOP("Three"), QT_TR_NOOP("Four"),
        QT_TR_NOOP("Five"), QT_TR_NOOP("Six"), QT_TR_NOOP("Seven"), QT_TR_NOOP("Eight"),
        QT_TR_NOOP("Nine"), QT_TR_NOOP("Ten"), QT_TR_NOOP("Jack"), QT_TR_NOOP("Queen"),
        QT_TR_NOOP("King")};
    const int rank = card.getValue();
    const int suit = card.getSuit();
    // A value outside the ranks or suits is said as a bare "card" rather than read past the array.
    if (rank < 1 || rank > cCard::rankCount || suit < 1 || suit > cCard::suitCount)
        return tr("card");
    // Each suit its own sentence, so a language can decline the rank or the suit as it needs.
    switch (static_cast<Suit>(suit)) {
    case Suit::Spades: return tr("%1 of spades").arg(tr(ranks[rank - 1]));
    case Suit::Hearts: return tr("%1 of hearts").arg(tr(ranks[rank - 1]));
    case Suit::Diamonds: return tr("%1 of diamonds").arg(tr(ranks[rank - 1]));
    // Clubs falls through to the return after the switch, which also gives the function a return
    // on every path.
    case Suit::Clubs: break;
    }
    return tr("%1 of clubs").arg(tr(ranks[rank - 1]));
}

QString cTableNarrator::bonusName(R::BonusKind kind)
{
    // Named in the rules table; translated here, under the narrator's name.
    return kind == R::BonusKind::None ? QString() : tr(R::bonus(kind).spoken);
}

void cTableNarrator::observe(const cDealEngine& deal)
{
    // cardsSeen stays at -1 until the first observe or afterAction; Play reads -1 as a table never
    // seen.
    cardsSeen = deal.getShoe().getCardsRemaining();
    betSeen = deal.getBetSize();
    creditsSeen = deal.getCredits();
    offersSeen = deal.offers();
}

QString cTableNarrator::newOffers(const Offers& now) const
{
    QStringList names;
    // Names only offers that have turned on since the snapshot, in a fixed order of Split,
    // Insurance, Surrender; an offer already on is not said again.
    if (now.split && !offersSeen.split)
        names << tr("Split");
    if (now.insurance && !offersSeen.insurance)
        names << tr("Insurance");
    if (now.surrender && !offersSeen.surrender)
        names << tr("Surrender");
    return names.isEmpty() ? QString() : tr("On offer: %1.").arg(listOf(names));
}

QString cTableNarrator::afterAction(Action action, const cDealEngine& deal)
{
    QString text;
    switch (action) {
    case Action::BetUp:
    case Action::BetDown:
        // A bet button at its limit leaves the bet as it was, and nothing is said.
        if (deal.getBetSize() != betSeen)
            text = tr("Bet %1.").arg(deal.getBetSize());
        break;
    case Action::Reset:
        if (deal.getCredits() != creditsSeen)
            text = balanceOf(deal.getCredits());
        break;
    case Action::Play: {
        // A deal that was dealt took cards from the shoe; one the balance could not pay for
        // changed nothing. More cards than before means the shoe was laid anew first.
        const int remaining = deal.getShoe().getCardsRemaining();
        // Dealt if the deal is still running, or if the shoe count moved: 40 cards before and 36
        // now is a deal that may already have settled. With no count seen yet, a phase past
        // Betting stands in for the count.
        const bool dealt = deal.isDealInProgress() ||
                           (cardsSeen < 0 ? deal.phase() != DealPhase::Betting : remaining != cardsSeen);
        if (!dealt)
            break;
        // The shoe only grows when laid anew: 12 cards before and 300 now.
        if (cardsSeen >= 0 && remaining > cardsSeen)
            add(text, tr("Shoe reshuffled."));
        handNumber = 1;
        finishedTotals.clear();
        // Cleared so every offer of the new deal counts as new to newOffers.
        offersSeen = {};
        const cHand& player = deal.getPlayerHand();
        const cHand& dealer = deal.getDealerHand();
        const HandOutcome outcome = deal.outcome().hand;
        const bool blackjack = outcome == HandOutcome::Blackjack || outcome == HandOutcome::BlackjackTie;
        add(text, blackjack ? tr("You have %1: blackjack!").arg(spokenCards(player))
                            : tr("You have %1, %2.").arg(spokenCards(player)).arg(player.handValue()));
        add(text, tr("Dealer shows %1.").arg(cardName(dealer.getCard(2))));
        // A deal settled on the deal itself: the hole card, the return and the balance are told
        // here, before the events.
        if (outcome == HandOutcome::Blackjack) {
            add(text, tr("Dealer had %1.").arg(dealerOpening(dealer)));
            add(text, tr("Blackjack returns %1.").arg(deal.getLastWin()));
            add(text, balanceOf(deal.getCredits()));
        } else if (outcome == HandOutcome::BlackjackTie) {
            add(text, tr("Dealer has %1, blackjack too: your bet back, %2.")
                          .arg(dealerOpening(dealer)).arg(deal.getLastWin()));
            add(text, balanceOf(deal.getCredits()));
        }
        // True keeps describeEvents from adding the hole-card sentence at its end; the deal's
        // opening sentences above have already told the cards.
        add(text, describeEvents(deal, true));
        add(text, newOffers(deal.offers()));
        break;
    }
    case Action::Insurance: {
        const auto& events = deal.events();
        // Insurance settles against the dealer's blackjack at once, so its event in this
        // operation's list tells whether the dealer had one.
        const bool found = std::any_of(events.begin(), events.end(), [](const DealEvent& e) {
            return e.kind == DealEventKind::DealerBlackjack;
        });
        if (deal.isDealInProgress() || found)
            add(text, tr("Insurance taken, bet %1.").arg(deal.getTotalBet()));
        if (!found && deal.isDealInProgress())
            add(text, tr("Dealer has no blackjack."));
        add(text, describeEvents(deal, false));
        add(text, newOffers(deal.offers()));
        break;
    }
    default:
        add(text, describeEvents(deal, false));
        add(text, newOffers(deal.offers()));
        break;
    }
    // The same snapshot as observe takes, so the next action is measured from this one; the two
    // must stay in step.
    cardsSeen = deal.getShoe().getCardsRemaining();
    betSeen = deal.getBetSize();
    creditsSeen = deal.getCredits();
    offersSeen = deal.offers();
    return text;
}

QString cTableNarrator::describeEvents(const cDealEngine& deal, bool dealStarted)
{
    const cHand& dealerHand = deal.getDealerHand();
    QString text;
    QString balance; // said last, after every result
    // Rebuilt card by card so each total is the one as told; with 10 and 6 revealed it says 16
    // and, after a 5 is drawn, 21, where dealerHand would give 21 at once.
    cHand dealer;    // the dealer's cards as told so far, for the running total
    bool dealerShown = false;
    bool dealerDrew = false;
    bool lostToBlackjack = false; // the dealer's blackjack took the bet, and no insurance paid
    for (const DealEvent& e : deal.events()) {
        // Taken at each event, so a result is said with its hand number once a split has begun.
        const bool splitDeal = handNumber > 1 || deal.getCurrentHand().isFromSplit();
        switch (e.kind) {
        case DealEventKind::PlayerCard:
            add(text, tr("%1, %2.").arg(cardName(e.card)).arg(e.total));
            break;
        case DealEventKind::HandBusted:
            add(text, tr("Busted."));
            break;
        case DealEventKind::DoubledDown:
            add(text, tr("Doubled down, bet %1.").arg(e.totalBet));
            break;
        case DealEventKind::SplitMade:
            add(text, tr("Split. %1: %2, %3.").arg(handLabel(handNumber), spokenCards(*e.hand))
                          .arg(e.total));
            break;
        case DealEventKind::SplitHandDone:
            // A total over 21 was said as "Busted." when the card came; it is still recorded and
            // the hand count still moves on.
            if (e.total <= R::blackjackTotal)
                add(text, tr("%1 stands on %2.").arg(handLabel(handNumber)).arg(e.total));
            finishedTotals.push_back(e.total);
            ++handNumber;
            break;
        case DealEventKind::NextSplitHand:
            add(text, tr("%1: %2, %3.").arg(handLabel(handNumber), spokenCards(*e.hand)).arg(e.total));
            break;
        case DealEventKind::DealerReveals:
            dealer.addCard(dealerHand.getCard(1));
            dealer.addCard(dealerHand.getCard(2));
            dealerShown = true;
            add(text, tr("Dealer has %1, %2.").arg(dealerOpening(dealerHand)).arg(dealer.handValue()));
            break;
        case DealEventKind::DealerCard:
            dealer.addCard(e.card);
            dealerDrew = true;
            add(text, tr("Draws %1, %2.").arg(cardName(e.card)).arg(dealer.handValue()));
            break;
        case DealEventKind::DealerStands:
            // Over 21 is a bust; a dealer who drew nothing already had the standing total said
            // when the cards were revealed.
            if (e.total > R::blackjackTotal)
                add(text, tr("Dealer busts."));
            else if (dealerDrew)
                add(text, tr("Dealer stands on %1.").arg(e.total));
            break;
        case DealEventKind::DealerBlackjack:
            dealerShown = true;
            lostToBlackjack = true;
            add(text, tr("Dealer has blackjack, %1.").arg(dealerOpening(dealerHand)));
            // Held for the end so the balance is said after every result; a later settlement or
            // insurance event replaces it.
            balance = balanceOf(deal.getCredits());
            break;
        case DealEventKind::InsuranceWon:
            // A paid insurance takes back the closing "You lose." that the dealer's blackjack
            // would add.
            lostToBlackjack = false;
            add(text, tr("Insurance returns %1.").arg(e.amount));
            balance = balanceOf(deal.getCredits());
            break;
        case DealEventKind::HandSettled: {
            const QString hand = handLabel(handNumber);
            switch (e.outcome) {
            case HandOutcome::Win:
                add(text, splitDeal ? tr("%1 wins, %2 back.").arg(hand).arg(e.amount)
                                    : tr("You win, %1 back.").arg(e.amount));
                break;
            case HandOutcome::Push:
                add(text, splitDeal ? tr("%1 pushes, %2 back.").arg(hand).arg(e.amount)
                                    : tr("Push, %1 back.").arg(e.amount));
                break;
            case HandOutcome::Lose:
                add(text, splitDeal ? tr("%1 loses.").arg(hand) : tr("You lose."));
                break;
            case HandOutcome::Bonus:
                add(text, tr("Bonus hand: %1, returns %2.").arg(bonusName(e.bonus)).arg(e.amount));
                break;
            case HandOutcome::SevensAgainstSeven:
                add(text, tr("Prize! %1 against the dealer's seven returns %2.")
                              .arg(bonusName(e.bonus)).arg(e.amount));
                break;
            default: // a bust was said as the card came
                break;
            }
            break;
        }
        case DealEventKind::FrameSettled: {
            // The slot counts from 0, the spoken hand from 1.
            const QString hand = handLabel(e.slot + 1);
            switch (e.outcome) {
            case HandOutcome::Win: add(text, tr("%1 wins, %2 back.").arg(hand).arg(e.amount)); break;
            case HandOutcome::Push: add(text, tr("%1 pushes, %2 back.").arg(hand).arg(e.amount)); break;
            case HandOutcome::Busted: add(text, tr("%1 busted.").arg(hand)); break;
            default: add(text, tr("%1 loses.").arg(hand)); break;
            }
            break;
        }
        case DealEventKind::Surrendered:
            add(text, tr("Surrendered, %1 back.").arg(e.amount));
            break;
        case DealEventKind::DealSettled:
            // The settlement carries the balance as it stood when the deal closed.
            balance = balanceOf(e.credits);
            break;
        default: // nothing a listener needs: sounds, pauses, offers withdrawn, the cap's message box
            break;
        }
    }
    // Said once, after all the events, however many hands the dealer's blackjack took.
    if (lostToBlackjack)
        add(text, tr("You lose."));
    // A deal that ended without the dealer playing still turns the hole card over.
    if (!balance.isEmpty() && !dealerShown && !dealStarted)
        add(text, tr("Dealer had %1.").arg(dealerOpening(dealerHand)));
    // Empty while the deal is still in play, so nothing is added then.
    add(text, balance);
    return text;
}

QString cTableNarrator::wholeTable(const cDealEngine& deal) const
{
    QString text;
    // Between deals there are no cards to tell: the bet and balance only.
    if (!deal.isDealInProgress()) {
        add(text, tr("Between deals. Bet %1. Balance %2.").arg(deal.getBetSize()).arg(deal.getCredits()));
        return text;
    }
    const cHand& hand = deal.getCurrentHand();
    add(text, tr("Dealer shows %1.").arg(cardName(deal.getDealerHand().getCard(2))));
    const int waiting = deal.waitingSplitHands();
    // A split deal is told by hand number: hands waiting, hands finished, or a hand in play that
    // came from a split.
    const bool split = waiting > 0 || !finishedTotals.empty() || hand.isFromSplit();
    add(text, split ? tr("%1: %2, %3.").arg(handLabel(handNumber), spokenCards(hand)).arg(hand.handValue())
                    : tr("You have %1, %2.").arg(spokenCards(hand)).arg(hand.handValue()));
    // Finished totals come in hand order, so index i is hand i + 1: totals 19 and 23 give "Hand 1
    // stood on 19. Hand 2 busted."
    for (size_t i = 0; i < finishedTotals.size(); ++i) {
        const int16_t total = finishedTotals[i];
        const QString finished = handLabel(static_cast<int>(i) + 1);
        add(text, total > R::blackjackTotal ? tr("%1 busted.").arg(finished)
                                            : tr("%1 stood on %2.").arg(finished).arg(total));
    }
    if (waiting > 0)
        add(text, waiting == 1 ? tr("1 split hand waiting.") : tr("%1 split hands waiting.").arg(waiting));
    add(text, tr("Bet %1. Balance %2.").arg(deal.getTotalBet()).arg(deal.getCredits()));
    const Offers& o = deal.offers();
    QStringList names;
    // Split, Insurance and Surrender are the same source texts newOffers uses, so each has one
    // catalogue entry under this class.
    const std::pair<bool, const char*> offered[] = {
        {o.hit, QT_TR_NOOP("Hit")},           {o.stand, QT_TR_NOOP("Stand")},
        {o.doubleDown, QT_TR_NOOP("Double Down")}, {o.surrender, QT_TR_NOOP("Surrender")},
        {o.split, QT_TR_NOOP("Split")},       {o.insurance, QT_TR_NOOP("Insurance")}};
    for (const auto& [on, name] : offered)
        if (on)
            names << tr(name);
    if (!names.isEmpty())
        add(text, tr("On offer: %1.").arg(listOf(names)));
    return text;
}
