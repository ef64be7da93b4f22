/*
 * Parses the written card names of the rulebook's examples, stacks them in dealing order, and
 * shows any card as the player reads it, rank then suit symbol.
 */
#include "cRuleExample.h"

#include <QStringList>

#include <stdexcept>
#include <string>

// A name is rank digits then one suit letter: "13s" gives rank 13 and suit index 0, so Suit 1;
// "1h" gives an ace of Suit 2. A non-digit before the letter drives the rank negative for good, so
// such names are refused like empty or one-letter ones.
cCard cRuleExample::card(std::string_view name)
{
    static constexpr std::string_view letters = "shdc";
    const auto suit = name.empty() ? std::string_view::npos : letters.find(name.back());
    int rank = 0;
    for (const char c : name.substr(0, name.empty() ? 0 : name.size() - 1))
        rank = c >= '0' && c <= '9' ? rank * 10 + (c - '0') : -1;
    if (name.size() < 2 || suit == std::string_view::npos || rank < 1 || rank > cCard::rankCount)
        throw std::invalid_argument("bad card name " + std::string(name));
    return cCard(static_cast<Rank>(rank), static_cast<Suit>(suit + 1));
}

cRuleExample& cRuleExample::cards(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        stacked.push_back(card(name));
    return *this;
}

QString cRuleExample::shownCard(const cCard& c)
{
    static const char* const ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        "J", "Q", "K"};
    static const char16_t suits[] = {u'?', u'\u2660', u'\u2665', u'\u2666', u'\u2663'};
    // A rank or suit out of range falls back to entry 0: no rank text and a "?" for the suit.
    const int rank = c.getValue() >= 1 && c.getValue() <= cCard::rankCount ? c.getValue() : 0;
    const int suit = c.getSuit() >= 1 && c.getSuit() <= cCard::suitCount ? c.getSuit() : 0;
    return QString::fromLatin1(ranks[rank]) + QChar(suits[suit]);
}

QString cRuleExample::shownCards(std::initializer_list<int> positions) const
{
    QStringList shownOnes;
    // at() throws std::out_of_range for a position past the stacked cards.
    for (const int at : positions)
        shownOnes << shownCard(stacked.at(static_cast<size_t>(at)));
    return shownOnes.join(QLatin1Char(' '));
}
