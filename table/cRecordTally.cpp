/*
 * Turns recorded deals into the Statistics figures. countsOf reduces one deal to hand results,
 * bonus rows and rated decisions. add(deal) adds those counts and the deal's money to the running
 * totals and to the bet-size maps. The other add takes in figures that were already summed
 * elsewhere. Balance resets have a kind other than Deal, and both countsOf and add(deal) skip
 * them.
 */
#include "cRecordTally.h"

#include "model/TranslationMark.h"

namespace R = TableRules;

std::string_view cRecordTally::bonusRowName(int row)
{
    // Marked for the catalogues: the Statistics window shows them in the player's language.
    static constexpr std::string_view names[bonusRows] = {
        QT_TRANSLATE_NOOP("cRecordTally", "6-7-8"),
        QT_TRANSLATE_NOOP("cRecordTally", "6-7-8 in spades"),
        QT_TRANSLATE_NOOP("cRecordTally", "6-7-8 suited"),
        QT_TRANSLATE_NOOP("cRecordTally", "7-7-7"),
        QT_TRANSLATE_NOOP("cRecordTally", "7-7-7 in spades"),
        QT_TRANSLATE_NOOP("cRecordTally", "7-7-7 suited"),
        QT_TRANSLATE_NOOP("cRecordTally", "Five-card 21"),
        QT_TRANSLATE_NOOP("cRecordTally", "Six-card 21"),
        QT_TRANSLATE_NOOP("cRecordTally", "Seven-card 21"),
        QT_TRANSLATE_NOOP("cRecordTally", "Suited 7-7-7 against a seven"),
    };
    // Pins the numbering that bonusRowOf relies on: kind 1 goes to row 0 and kind 9 to row 8,
    // which leaves the last row for the jackpot.
    static_assert(static_cast<int>(R::BonusKind::SixSevenEight) == 1 &&
                  static_cast<int>(R::BonusKind::SevenCard21) == 9);
    // A row out of range, -1 included, gives an empty name.
    return row >= 0 && row < bonusRows ? names[row] : std::string_view{};
}

int cRecordTally::bonusRowOf(const HandRecord& hand)
{
    // The jackpot is checked before the plain bonus, so a suited 7-7-7 against a seven is counted
    // only in the last row.
    if (hand.outcome == HandOutcome::SevensAgainstSeven)
        return jackpotRow;
    if (hand.outcome == HandOutcome::Bonus && hand.bonus != R::BonusKind::None)
        return static_cast<int>(hand.bonus) - 1;
    return -1;
}

cRecordTally::Counts cRecordTally::countsOf(const DealRecord& deal)
{
    Counts c;
    if (deal.kind != DealRecord::Kind::Deal)
        return c;
    for (const HandRecord& hand : deal.hands) {
        switch (hand.outcome) {
        case HandOutcome::Win:
        case HandOutcome::Bonus:
        // Bonus and jackpot hands count as wins and also count in their bonus row.
        case HandOutcome::SevensAgainstSeven: ++c.won; break;
        case HandOutcome::Blackjack: ++c.won; ++c.blackjacks; break;
        // A blackjack tie counts both as a push and as a blackjack.
        case HandOutcome::BlackjackTie: ++c.pushed; ++c.blackjacks; break;
        case HandOutcome::Push: ++c.pushed; break;
        case HandOutcome::Lose:
        case HandOutcome::Busted:
        case HandOutcome::DealerBlackjack: ++c.lost; break;
        case HandOutcome::Surrendered: ++c.surrendered; break;
        case HandOutcome::None: break;
        }
        const int row = bonusRowOf(hand);
        if (row >= 0) {
            ++c.bonusHands;
            ++c.bonus[row];
        }
    }
    for (const DecisionRecord& d : deal.decisions) {
        if (d.rating == PlayRating::Unrated)
            continue;
        ++c.decisions;
        if (d.rating == PlayRating::Best)
            ++c.bestDecisions;
        else
            c.givenUp += d.givenUp;
    }
    return c;
}

void cRecordTally::add(const DealRecord& deal)
{
    if (deal.kind != DealRecord::Kind::Deal)
        return;
    add(countsOf(deal), 1, deal.staked, deal.returned);
    // The deal is filed under its opening bet size, together with everything it staked.
    addBets(deal.betSize, 1, deal.staked);
}

// Deals, money and every count are added field by field; bonus rows are added index by index, so
// both sides must use the same row numbering.
void cRecordTally::add(const Counts& c, long dealCount, long stakedSum, long returnedSum)
{
    deals += dealCount;
    staked += stakedSum;
    returned += returnedSum;
    counts.won += c.won;
    counts.pushed += c.pushed;
    counts.lost += c.lost;
    counts.surrendered += c.surrendered;
    counts.blackjacks += c.blackjacks;
    counts.bonusHands += c.bonusHands;
    for (int i = 0; i < bonusRows; ++i)
        counts.bonus[i] += c.bonus[i];
    counts.decisions += c.decisions;
    counts.bestDecisions += c.bestDecisions;
    counts.givenUp += c.givenUp;
}
