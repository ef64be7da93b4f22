#pragma once

#include <cstdint>
#include <string>

// One playing card. Cards are laid by the shoe and never changed afterwards, so they are
// passed around by value.
class cCard {
public:
    std::string toString() const;

    int16_t getValue() const { return value; }
    int16_t getSuit() const { return suit; }
    int16_t getDeckValue() const { return deckValue; }
    void setValue(int16_t v) { value = v; }
    void setSuit(int16_t s) { suit = s; }
    void setDeckValue(int16_t d) { deckValue = d; }

    bool isFaceCard() const { return value > 10; }
    bool isAce() const { return value == 1; }

    friend bool operator==(const cCard&, const cCard&) = default;

private:
    int16_t value = 0;     // 1 ace, 2..10 pips, 11..13 jack, queen, king
    int16_t suit = 0;      // 1 spades, 2 hearts, 3 diamonds, 4 clubs
    int16_t deckValue = 0; // (suit - 1) * 13 + (value - 1): the picture index
};
