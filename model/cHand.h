#pragma once

#include "TableRules.h"
#include "cCard.h"

#include <cstdint>
#include <string>
#include <vector>

// One hand at the table: its cards in dealing order (positions from 1), its stake, and whether it
// came from a split or was doubled down.
class cHand {
public:
    void doubleDownBet();
    bool wasBetDoubled() const { return betDoubled; }
    void setBet(int16_t bet) { handBet = bet; }
    int16_t getTotalCreditsBetOnThisHand() const { return handBet; }
    bool isFromSplit() const { return fromSplit; }
    void yourASplit() { fromSplit = true; }
    void resetHand();
    void addCard(const cCard& c)
    {
        cards.push_back(c);
        hard = static_cast<int16_t>(hard + c.points());
        aces = static_cast<int16_t>(aces + c.isAce());
    }
    int16_t getCardValue(int16_t i) const { return cards.at(i - 1).getValue(); }
    const cCard& getCard(int16_t i) const { return cards.at(i - 1); }
    cCard splitHand();
    bool isBlackJack() const { return cards.size() == 2 && handValue() == TableRules::blackjackTotal; }
    int16_t numberOfCardsInHand() const { return static_cast<int16_t>(cards.size()); }
    std::string toString() const;
    // The best total: one ace counts 11 when that does not bust the hand.
    int16_t handValue() const
    {
        return static_cast<int16_t>(TableRules::bestTotal(hard, aces > 0));
    }
    // An ace counts 11 in the total.
    bool isSoft() const { return TableRules::countsSoft(hard, aces > 0); }
    // 17 only by counting an ace as 11 (ace and six; not ace, six and king): the dealer draws on it.
    bool isSoft17() const { return TableRules::isSoft17(handValue(), isSoft()); }
    // The hand's bonus, None unless it is an unsplit, undoubled 21 made in a special way.
    TableRules::BonusKind bonusKind() const;
    // The bonus's name ("777spades"), empty for none.
    std::string isBonusHand() const;

private:
    bool isSuited() const;
    bool is678() const;

    std::vector<cCard> cards; // created empty with the hand: resetting first is then harmless
    bool fromSplit = false;
    bool betDoubled = false;
    int16_t handBet = 0;
    // Kept as the cards come and go: the total with every ace counted as 1, and the aces.
    int16_t hard = 0;
    int16_t aces = 0;
};
