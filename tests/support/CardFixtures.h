/*
 * Builds cards and hands from short names for tests.
 */
#pragma once

#include "model/cCard.h"
#include "model/cHand.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

// Cards are written as in their picture names: value then suit letter ("1s", "13h", "7d").
inline cCard makeCard(const std::string& name)
{
    static const std::string letters = "shdc";
    const auto suitPos = letters.find(name.back());
    if (name.size() < 2 || suitPos == std::string::npos)
        throw std::invalid_argument("bad card name " + name);
    // The value is everything before the suit letter, so "13h" gives 13; std::stoi throws if that
    // part is not a number.
    const auto value = static_cast<Rank>(std::stoi(name.substr(0, name.size() - 1)));
    // The suit is the letter's position in "shdc" plus one: "s" gives 1 and "c" gives 4.
    const auto suit = static_cast<Suit>(suitPos + 1);
    return cCard(value, suit);
}

inline cHand makeHand(std::initializer_list<const char*> names)
{
    cHand hand;
    // The hand is reset before any cards are added.
    hand.resetHand();
    for (const char* name : names)
        hand.addCard(makeCard(name));
    return hand;
}
