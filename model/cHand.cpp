/*
 * Changes a hand's cards and stake and reads its bonus from them. splitHand and resetHand keep the
 * running hard total and ace count in step with the cards, as addCard does, so handValue stays
 * right after a split. bonusKind checks the card count first and the three-card 777 and 678
 * patterns after; isBonusHand turns the kind into its name from the table rules.
 */
#include "cHand.h"

void cHand::doubleDownBet()
{
    betDoubled = true;
    handBet = static_cast<int16_t>(handBet * 2);
}

void cHand::resetHand()
{
    cards.clear();
    hard = 0;
    aces = 0;
    fromSplit = false;
    betDoubled = false;
    handBet = 0;
}

cCard cHand::splitHand()
{
    // The first card becomes the split card, and its points and any ace leave the running counts;
    // at() throws std::out_of_range on an empty hand.
    const cCard first = cards.at(0);
    cards.erase(cards.begin());
    hard = static_cast<int16_t>(hard - first.points());
    aces = static_cast<int16_t>(aces - first.isAce());
    return first;
}

std::string cHand::toString() const
{
    std::string text = "Cards: " + std::to_string(cards.size()) + "\r\n";
    for (const cCard& card : cards)
        text += " " + card.toString();
    return text;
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
        if (cards[i].rank() < Rank::Six || cards[i].rank() > Rank::Eight)
            return false;
    }
    return true;
}

TableRules::BonusKind cHand::bonusKind() const
{
    using TableRules::BonusKind;
    // Only a 21 played without a split or a double can pay a bonus.
    if (handValue() != TableRules::blackjackTotal || fromSplit || betDoubled)
        return BonusKind::None;
    const auto count = static_cast<int>(cards.size());
    // Card-count bonuses are checked before the three-card patterns, and every count above one
    // past the five-card size pays the same kind.
    if (count == TableRules::fiveCardBonusCards)
        return BonusKind::FiveCard21;
    if (count == TableRules::fiveCardBonusCards + 1)
        return BonusKind::SixCard21;
    if (count > TableRules::fiveCardBonusCards + 1)
        return BonusKind::SevenCard21;
    // A count that matches no bonus size gives None, so a two-card 21 never reaches the pattern
    // checks.
    if (count != TableRules::threeCardBonusCards)
        return BonusKind::None;
    // A suited hand shares the first card's suit, so that card alone decides spades.
    const bool spades = cards[0].suit() == Suit::Spades;
    if (cards[0].rank() == Rank::Seven && cards[1].rank() == Rank::Seven &&
        cards[2].rank() == Rank::Seven) {
        if (isSuited())
            return spades ? BonusKind::SevenSevenSevenSpades : BonusKind::SevenSevenSevenSuited;
        return BonusKind::SevenSevenSeven;
    }
    if (is678()) {
        if (isSuited())
            return spades ? BonusKind::SixSevenEightSpades : BonusKind::SixSevenEightSuited;
        return BonusKind::SixSevenEight;
    }
    return BonusKind::None;
}

std::string cHand::isBonusHand() const
{
    const TableRules::BonusKind kind = bonusKind();
    if (kind == TableRules::BonusKind::None)
        return {};
    return std::string(TableRules::bonus(kind).name);
}
