#pragma once

#include "cCard.h"

#include <array>
#include <cstdint>

namespace BJ_utils {

// The 52-card reference deck in picture order (suit-major); names the card picture files.
extern std::array<cCard, cCard::deckSize> deck;

void initDeck();

// A whole number from 1 to n. Every call folds the time of day into the running state of the
// generator, so the sequence is never restarted and calls within one clock tick still differ.
int16_t getRandomNumber(int16_t n);

// The raw 64-bit draw behind getRandomNumber, with the same folding of the clock; for testing the
// stream itself.
uint64_t getRandomBits();

} // namespace BJ_utils
