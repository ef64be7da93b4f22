#pragma once

#include "model/TableRules.h"

// What the table returns per credit staked, stake included, at one bet size, read from the rules
// table. Amounts that are not whole are rounded half to even, as the table rounds them, so some
// returns depend on the bet.
class cPayTable {
public:
    using BonusKind = TableRules::BonusKind;

    explicit cPayTable(int betSize) : bet(betSize) {}

    int betSize() const { return bet; }
    double blackjack() const { return paid(TableRules::blackjackReturn); } // an opening blackjack
    double win() const { return paid(TableRules::winReturn); } // any ordinary win, any 21
    double bonus(BonusKind kind) const { return paid(TableRules::bonus(kind).pays); }
    // The analysis weighs a 678 and a 777 alike, by the suits of the first two cards.
    double threeHalves() const { return bonus(BonusKind::SixSevenEight); } // 678, 777, five-card 21
    double suited() const { return bonus(BonusKind::SixSevenEightSuited); } // hearts, diamonds or clubs
    double spades() const { return bonus(BonusKind::SixSevenEightSpades); }
    double sixCard21() const { return bonus(BonusKind::SixCard21); }
    double sevenCard21() const { return bonus(BonusKind::SevenCard21); }
    double sevensAgainstSeven() const
    {
        return static_cast<double>(TableRules::sevensAgainstSeven.prize(bet)) / bet;
    }
    double surrenderRefund() const { return paid(TableRules::surrenderReturn); }
    // Insurance costs half the bet and returns the bet when the dealer has blackjack. (With an odd
    // bet the cost depends on the balance by a credit; the odds count it as exactly half.)
    double insuranceCost() const { return TableRules::insuranceCost.times(); }
    double insuranceReturn() const { return TableRules::insuranceReturn.times(); }

    // The return of an unsplit, undoubled hand that reached 21 with `cards` cards by a hit (three
    // cards only when it is not a 678 or 777, which the suits decide).
    double hitTo21(int cards) const
    {
        if (cards == TableRules::fiveCardBonusCards)
            return bonus(BonusKind::FiveCard21);
        if (cards == TableRules::fiveCardBonusCards + 1)
            return sixCard21();
        if (cards > TableRules::fiveCardBonusCards + 1)
            return sevenCard21();
        return win();
    }

private:
    double paid(TableRules::Return r) const
    {
        return static_cast<double>(TableRules::returned(r, bet)) / bet;
    }

    int bet;
};

// The analysis counts these returns as one; a rules table that parts them needs the analysis to
// tell them apart first.
static_assert(TableRules::bonus(TableRules::BonusKind::SixSevenEight).pays ==
                  TableRules::bonus(TableRules::BonusKind::SevenSevenSeven).pays &&
              TableRules::bonus(TableRules::BonusKind::SixSevenEight).pays ==
                  TableRules::bonus(TableRules::BonusKind::FiveCard21).pays);
static_assert(TableRules::bonus(TableRules::BonusKind::SixSevenEightSuited).pays ==
              TableRules::bonus(TableRules::BonusKind::SevenSevenSevenSuited).pays);
static_assert(TableRules::bonus(TableRules::BonusKind::SixSevenEightSpades).pays ==
              TableRules::bonus(TableRules::BonusKind::SevenSevenSevenSpades).pays);
