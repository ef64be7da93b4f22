#pragma once

#include <cstdint>

// A place of the strategy chart to practise: a kind of hand, its value and the dealer's up card.
struct PracticeSpot {
    enum class Hand : uint8_t { Hard, Soft, Pair };
    Hand hand = Hand::Hard;
    int value = 0;  // the hard total; the soft hand's other card (2 to 9); the pair's rank (10: a court pair)
    int upRank = 0; // the up card's rank, 1 an ace, 10 a jack, queen or king
};
