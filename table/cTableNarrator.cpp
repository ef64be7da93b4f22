/*
 * Turns what the deal engine did into spoken English sentences. observe takes a baseline of the
 * shoe's card count, the bet, the balance and the offers. afterAction compares the engine with
 * that baseline to see what an action changed, tells the deal's events through describeEvents, and
 * then stores the new baseline. describeEvents carries handNumber and finishedTotals from call to
 * call within a deal, and wholeTable reads them to describe the table on request.
 */
#include "cTableNarrator.h"

#include <algorithm>
#include <array>

namespace R = TableRules;

namespace {

std::string num(long n) { return std::to_string(n); }

// Appends a sentence with a space between sentences.
void add(std::string& text, const std::string& sentence)
{
    // An empty sentence is dropped, so optional parts can be passed in unchecked and no stray
    // space is added.
    if (sentence.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += sentence;
}

// "a", "a and b", "a, b and c".
std::string listOf(const std::vector<std::string>& items, const char* last = " and ")
{
    std::string text;
    // With {"a", "b", "c"}, i = 1 adds ", " and i = 2 (the last, since 3 == size) adds `last`,
    // giving "a, b and c". One item gets no separator and an empty list gives an empty string.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last : ", ";
        text += items[i];
    }
    return text;
}

std::string spokenCards(const cHand& hand)
{
    std::vector<std::string> names;
    // Cards are numbered from 1 up to numberOfCardsInHand, not from 0.
    for (int16_t k = 1; k <= hand.numberOfCardsInHand(); ++k)
        names.push_back(cTableNarrator::cardName(hand.getCard(k)));
    return listOf(names);
}

// The dealer's first two cards: the hole card and the up card.
std::string dealerOpening(const cHand& dealer)
{
    return cTableNarrator::cardName(dealer.getCard(1)) + " and " +
           cTableNarrator::cardName(dealer.getCard(2));
}

std::string handLabel(int number) { return "Hand " + num(number); }

} // namespace

std::string cTableNarrator::cardName(const cCard& card)
{
    // Both tables are indexed from 1, so rank 12 with suit 2 reads "Queen of hearts".
    static constexpr std::array<const char*, cCard::rankCount> ranks{
        "Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
        "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static constexpr std::array<const char*, cCard::suitCount> suits{"spades", "hearts",
                                                                     "diamonds", "clubs"};
    const int rank = card.getValue();
    const int suit = card.getSuit();
    // A rank or suit outside the tables is named just "card" rather than read past the arrays.
    if (rank < 1 || rank > cCard::rankCount || suit < 1 || suit > cCard::suitCount)
        return "card";
    return std::string(ranks[rank - 1]) + " of " + suits[suit - 1];
}

std::string_view cTableNarrator::bonusName(R::BonusKind kind)
{
    // None, and any kind not listed below, gives an empty name.
    switch (kind) {
    case R::BonusKind::None: return {};
    case R::BonusKind::SixSevenEight: return "6-7-8";
    case R::BonusKind::SixSevenEightSpades: return "6-7-8 of spades";
    case R::BonusKind::SixSevenEightSuited: return "suited 6-7-8";
    case R::BonusKind::SevenSevenSeven: return "7-7-7";
    case R::BonusKind::SevenSevenSevenSpades: return "7-7-7 of spades";
    case R::BonusKind::SevenSevenSevenSuited: return "suited 7-7-7";
    case R::BonusKind::FiveCard21: return "five-card 21";
    case R::BonusKind::SixCard21: return "six-card 21";
    case R::BonusKind::SevenCard21: return "seven or more card 21";
    }
    return {};
}

void cTableNarrator::observe(const cDealEngine& deal)
{
    // This baseline is what the next afterAction compares against.
    cardsSeen = deal.getShoe().getCardsRemaining();
    betSeen = deal.getBetSize();
    creditsSeen = deal.getCredits();
    offersSeen = deal.offers();
}

std::string cTableNarrator::newOffers(const Offers& now) const
{
    std::vector<std::string> names;
    // Only offers that were off at the baseline and are on now are named. Offers that stayed on or
    // were withdrawn are not said.
    if (now.split && !offersSeen.split)
        names.emplace_back("Split");
    if (now.insurance && !offersSeen.insurance)
        names.emplace_back("Insurance");
    if (now.surrender && !offersSeen.surrender)
        names.emplace_back("Surrender");
    return names.empty() ? std::string() : "On offer: " + listOf(names) + ".";
}

std::string cTableNarrator::afterAction(Action action, const cDealEngine& deal)
{
    std::string text;
    switch (action) {
    case Action::BetUp:
    case Action::BetDown:
        // A bet click that changed nothing, for example at the bet's limit, says nothing.
        if (deal.getBetSize() != betSeen)
            text = "Bet " + num(deal.getBetSize()) + ".";
        break;
    case Action::Reset:
        // A reset that left the balance as it was is likewise not told.
        if (deal.getCredits() != creditsSeen)
            text = "Balance " + num(deal.getCredits()) + ".";
        break;
    case Action::Play: {
        // A deal that was dealt took cards from the shoe; one the balance could not pay for
        // changed nothing. More cards than before means the shoe was laid anew first.
        const int remaining = deal.getShoe().getCardsRemaining();
        // A negative cardsSeen gives no count to compare, so in that case a deal is judged by the
        // phase having left Betting.
        const bool dealt = deal.isDealInProgress() ||
                           (cardsSeen < 0 ? deal.phase() != DealPhase::Betting : remaining != cardsSeen);
        if (!dealt)
            break;
        // For example, 40 cards seen before and 300 now means a new shoe was laid before this
        // deal.
        if (cardsSeen >= 0 && remaining > cardsSeen)
            add(text, "Shoe reshuffled.");
        // A new deal restarts the hand numbering and the finished totals. It also clears the
        // offers baseline, so every offer on the opening deal is told as new.
        handNumber = 1;
        finishedTotals.clear();
        offersSeen = {};
        const cHand& player = deal.getPlayerHand();
        const cHand& dealer = deal.getDealerHand();
        const HandOutcome outcome = deal.outcome().hand;
        // A blackjack is announced in place of the total, which would otherwise read as 21.
        const bool blackjack = outcome == HandOutcome::Blackjack || outcome == HandOutcome::BlackjackTie;
        add(text, "You have " + spokenCards(player) +
                      (blackjack ? ": blackjack!" : ", " + num(player.handValue()) + "."));
        add(text, "Dealer shows " + cardName(dealer.getCard(2)) + ".");
        // A blackjack outcome settles the deal at once, so the dealer's cards, the return and the
        // balance are told here.
        if (outcome == HandOutcome::Blackjack) {
            add(text, "Dealer had " + dealerOpening(dealer) + ".");
            add(text, "Blackjack returns " + num(deal.getLastWin()) + ".");
            add(text, "Balance " + num(deal.getCredits()) + ".");
        } else if (outcome == HandOutcome::BlackjackTie) {
            add(text, "Dealer has " + dealerOpening(dealer) + ", blackjack too: your bet back, " +
                          num(deal.getLastWin()) + ".");
            add(text, "Balance " + num(deal.getCredits()) + ".");
        }
        // dealStarted keeps describeEvents from adding its closing "Dealer had" sentence, because
        // this branch already speaks for the opening.
        add(text, describeEvents(deal, true));
        add(text, newOffers(deal.offers()));
        break;
    }
    case Action::Insurance: {
        const auto& events = deal.events();
        // A dealer blackjack found among the events means insurance settled the deal at once.
        const bool found = std::any_of(events.begin(), events.end(), [](const DealEvent& e) {
            return e.kind == DealEventKind::DealerBlackjack;
        });
        // The sentence is said when the deal goes on or when the dealer's blackjack was found.
        if (deal.isDealInProgress() || found)
            add(text, "Insurance taken, bet " + num(deal.getTotalBet()) + ".");
        // A deal still going after insurance means the peek found no blackjack.
        if (!found && deal.isDealInProgress())
            add(text, "Dealer has no blackjack.");
        add(text, describeEvents(deal, false));
        add(text, newOffers(deal.offers()));
        break;
    }
    default:
        add(text, describeEvents(deal, false));
        add(text, newOffers(deal.offers()));
        break;
    }
    cardsSeen = deal.getShoe().getCardsRemaining();
    betSeen = deal.getBetSize();
    creditsSeen = deal.getCredits();
    offersSeen = deal.offers();
    return text;
}

std::string cTableNarrator::describeEvents(const cDealEngine& deal, bool dealStarted)
{
    const cHand& dealerHand = deal.getDealerHand();
    std::string text;
    std::string balance; // said last, after every result
    cHand dealer;        // the dealer's cards as told so far, for the running total
    bool dealerShown = false;
    bool dealerDrew = false;
    bool lostToBlackjack = false; // the dealer's blackjack took the bet, and no insurance paid
    for (const DealEvent& e : deal.events()) {
        // This is worked out again for each event because SplitHandDone raises handNumber partway
        // through the list.
        const bool splitDeal = handNumber > 1 || deal.getCurrentHand().isFromSplit();
        switch (e.kind) {
        case DealEventKind::PlayerCard:
            add(text, cardName(e.card) + ", " + num(e.total) + ".");
            break;
        case DealEventKind::HandBusted:
            add(text, "Busted.");
            break;
        case DealEventKind::DoubledDown:
            add(text, "Doubled down, bet " + num(e.totalBet) + ".");
            break;
        case DealEventKind::SplitMade:
            add(text, "Split. " + handLabel(handNumber) + ": " + spokenCards(*e.hand) + ", " +
                          num(e.total) + ".");
            break;
        case DealEventKind::SplitHandDone:
            // A busted split hand gets no "stands" sentence, since its bust was told with the
            // card. Its total is still kept for wholeTable.
            if (e.total <= R::blackjackTotal)
                add(text, handLabel(handNumber) + " stands on " + num(e.total) + ".");
            finishedTotals.push_back(e.total);
            // The number goes up only after the total is stored, so finishedTotals[i] belongs to
            // hand i + 1.
            ++handNumber;
            break;
        case DealEventKind::NextSplitHand:
            add(text, handLabel(handNumber) + ": " + spokenCards(*e.hand) + ", " + num(e.total) + ".");
            break;
        case DealEventKind::DealerReveals:
            // The local hand is rebuilt from the hole card and the up card, so each running total
            // counts only the cards told so far.
            dealer.addCard(dealerHand.getCard(1));
            dealer.addCard(dealerHand.getCard(2));
            dealerShown = true;
            add(text, "Dealer has " + dealerOpening(dealerHand) + ", " + num(dealer.handValue()) + ".");
            break;
        case DealEventKind::DealerCard:
            dealer.addCard(e.card);
            dealerDrew = true;
            add(text, "Draws " + cardName(e.card) + ", " + num(dealer.handValue()) + ".");
            break;
        // A total over 21 is a bust. A standing total is said only after draws, because the reveal
        // already gave the opening total.
        case DealEventKind::DealerStands:
            if (e.total > R::blackjackTotal)
                add(text, "Dealer busts.");
            else if (dealerDrew)
                add(text, "Dealer stands on " + num(e.total) + ".");
            break;
        case DealEventKind::DealerBlackjack:
            dealerShown = true;
            lostToBlackjack = true;
            add(text, "Dealer has blackjack, " + dealerOpening(dealerHand) + ".");
            // Each balance sentence replaces the one before, so only the last one is spoken, at
            // the end.
            balance = "Balance " + num(deal.getCredits()) + ".";
            break;
        case DealEventKind::InsuranceWon:
            // A paid insurance cancels the "You lose" that the dealer's blackjack would add.
            lostToBlackjack = false;
            add(text, "Insurance returns " + num(e.amount) + ".");
            balance = "Balance " + num(deal.getCredits()) + ".";
            break;
        case DealEventKind::HandSettled: {
            const std::string who = splitDeal ? handLabel(handNumber) : "You";
            switch (e.outcome) {
            case HandOutcome::Win:
                add(text, who + (splitDeal ? " wins, " : " win, ") + num(e.amount) + " back.");
                break;
            case HandOutcome::Push:
                add(text, (splitDeal ? who + " pushes" : std::string("Push")) + ", " +
                              num(e.amount) + " back.");
                break;
            case HandOutcome::Lose:
                add(text, who + (splitDeal ? " loses." : " lose."));
                break;
            case HandOutcome::Bonus:
                add(text, "Bonus hand: " + std::string(bonusName(e.bonus)) + ", returns " +
                              num(e.amount) + ".");
                break;
            case HandOutcome::SevensAgainstSeven:
                add(text, "Prize! " + std::string(bonusName(e.bonus)) +
                              " against the dealer's seven returns " + num(e.amount) + ".");
                break;
            default: // a bust was said as the card came
                break;
            }
            break;
        }
        case DealEventKind::FrameSettled: {
            // Slots start at 0, so slot 0 is told as Hand 1.
            const std::string who = handLabel(e.slot + 1);
            switch (e.outcome) {
            case HandOutcome::Win: add(text, who + " wins, " + num(e.amount) + " back."); break;
            case HandOutcome::Push: add(text, who + " pushes, " + num(e.amount) + " back."); break;
            case HandOutcome::Busted: add(text, who + " busted."); break;
            default: add(text, who + " loses."); break;
            }
            break;
        }
        case DealEventKind::Surrendered:
            add(text, "Surrendered, " + num(e.amount) + " back.");
            break;
        case DealEventKind::DealSettled:
            balance = "Balance " + num(e.credits) + ".";
            break;
        default: // nothing a listener needs: sounds, pauses, offers withdrawn, the cap's message box
            break;
        }
    }
    if (lostToBlackjack)
        add(text, "You lose.");
    // A deal that ended without the dealer playing still turns the hole card over.
    if (!balance.empty() && !dealerShown && !dealStarted)
        add(text, "Dealer had " + dealerOpening(dealerHand) + ".");
    add(text, balance);
    return text;
}

std::string cTableNarrator::wholeTable(const cDealEngine& deal) const
{
    std::string text;
    // Between deals, only the bet size and the balance are told.
    if (!deal.isDealInProgress()) {
        add(text, "Between deals. Bet " + num(deal.getBetSize()) + ". Balance " +
                      num(deal.getCredits()) + ".");
        return text;
    }
    const cHand& hand = deal.getCurrentHand();
    add(text, "Dealer shows " + cardName(deal.getDealerHand().getCard(2)) + ".");
    const int waiting = deal.waitingSplitHands();
    // The deal counts as a split while hands are waiting, hands are finished, or the current hand
    // came from a split.
    const bool split = waiting > 0 || !finishedTotals.empty() || hand.isFromSplit();
    add(text, (split ? handLabel(handNumber) + ": " : std::string("You have ")) + spokenCards(hand) +
                  ", " + num(hand.handValue()) + ".");
    // A stored total over 21 is told as busted, and any other as the total the hand stood on.
    for (size_t i = 0; i < finishedTotals.size(); ++i) {
        const int16_t total = finishedTotals[i];
        add(text, handLabel(static_cast<int>(i) + 1) +
                      (total > R::blackjackTotal ? " busted." : " stood on " + num(total) + "."));
    }
    if (waiting > 0)
        add(text, num(waiting) + (waiting == 1 ? " split hand waiting." : " split hands waiting."));
    add(text, "Bet " + num(deal.getTotalBet()) + ". Balance " + num(deal.getCredits()) + ".");
    const Offers& o = deal.offers();
    std::vector<std::string> names;
    // The offers are listed in this fixed order whatever order they were made in.
    const std::pair<bool, const char*> offered[] = {
        {o.hit, "Hit"},           {o.stand, "Stand"}, {o.doubleDown, "Double Down"},
        {o.surrender, "Surrender"}, {o.split, "Split"}, {o.insurance, "Insurance"}};
    for (const auto& [on, name] : offered)
        if (on)
            names.emplace_back(name);
    if (!names.empty())
        add(text, "On offer: " + listOf(names) + ".");
    return text;
}
