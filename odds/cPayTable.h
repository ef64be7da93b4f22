#pragma once

#include <cmath>

// What the table returns per credit staked, stake included, at one bet size. Amounts that are not
// whole are rounded half to even, as the table rounds them, so some returns depend on the bet.
class cPayTable {
public:
    explicit cPayTable(int betSize) : bet(betSize) {}

    int betSize() const { return bet; }
    double blackjack() const { return rounded(2.5 * bet); }       // an opening blackjack
    double win() const { return 2.0; }                            // any ordinary win, any 21
    double threeHalves() const { return rounded(1.5 * bet); }     // 678, 777, five-card 21
    double suited() const { return 2.0; }                         // 678 or 777 in hearts/diamonds/clubs
    double spades() const { return 3.0; }                         // 678 or 777 in spades
    double sixCard21() const { return 3.0; }
    double sevenCard21() const { return 2.0; }
    double sevensAgainstSeven() const { return (bet < 25 ? 1000.0 : 5000.0) / bet; }
    double surrenderRefund() const { return rounded(0.5 * bet); }
    // Insurance costs half the bet and returns the bet when the dealer has blackjack. (With an odd
    // bet the cost depends on the balance by a credit; the odds count it as exactly half.)
    double insuranceCost() const { return 0.5; }
    double insuranceReturn() const { return 1.0; }

    // The return of an unsplit, undoubled hand that reached 21 with `cards` cards by a hit (three
    // cards only when it is not a 678 or 777, which the suits decide).
    double hitTo21(int cards) const
    {
        if (cards == 5)
            return threeHalves();
        if (cards == 6)
            return sixCard21();
        if (cards >= 7)
            return sevenCard21();
        return win();
    }

private:
    double rounded(double credits) const { return std::nearbyint(credits) / bet; }

    int bet;
};
