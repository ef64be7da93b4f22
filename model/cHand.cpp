#include "cHand.h"

#include <algorithm>

void cHand::doubleDownBet()
{
    betDoubled = true;
    handBet = static_cast<int16_t>(handBet * 2);
}

void cHand::resetHand()
{
    cards.clear();
    fromSplit = false;
    betDoubled = false;
    handBet = 0;
}

cCard cHand::splitHand()
{
    const cCard first = cards.at(0);
    cards.erase(cards.begin());
    return first;
}

std::string cHand::toString() const
{
    std::string text = "Cards: " + std::to_string(cards.size()) + "\r\n";
    for (const cCard& card : cards)
        text += " " + card.toString();
    return text;
}

void cHand::hardTotal(int16_t& total, int16_t& aces) const
{
    total = 0;
    aces = 0;
    for (const cCard& card : cards) {
        if (card.isAce())
            ++aces;
        total = static_cast<int16_t>(total + (card.isFaceCard() ? 10 : card.getValue()));
    }
}

int16_t cHand::handValue() const
{
    int16_t total, aces;
    hardTotal(total, aces);
    if (aces > 0 && total <= 11)
        total = static_cast<int16_t>(total + 10);
    return total;
}

bool cHand::hasAce() const
{
    return std::any_of(cards.begin(), cards.end(), [](const cCard& c) { return c.isAce(); });
}

bool cHand::isSoft17() const
{
    if (handValue() != 17 || !hasAce())
        return false;
    int16_t total, aces;
    hardTotal(total, aces);
    return aces > 0 && total <= 11;
}

bool cHand::isSuited() const
{
    return cards.size() >= 3 && cards[1].getSuit() == cards[0].getSuit() &&
           cards[2].getSuit() == cards[0].getSuit();
}

bool cHand::is678() const
{
    if (cards.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (cards[i].getValue() < 6 || cards[i].getValue() > 8)
            return false;
    }
    return true;
}

std::string cHand::isBonusHand() const
{
    if (handValue() != 21 || fromSplit || betDoubled)
        return {};
    const auto count = cards.size();
    if (count == 5)
        return "5card21";
    if (count == 6)
        return "6card21";
    if (count > 6)
        return "7card21";
    if (count != 3)
        return {};
    const bool spades = cards[0].getSuit() == 1;
    if (cards[0].getValue() == 7 && cards[1].getValue() == 7 && cards[2].getValue() == 7) {
        if (isSuited())
            return spades ? "777spades" : "777suited";
        return "777";
    }
    if (is678()) {
        if (isSuited())
            return spades ? "678spades" : "678suited";
        return "678";
    }
    return {};
}
