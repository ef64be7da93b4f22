/*
 * Writes a card as its rank number and suit letter, and names its picture file from that text.
 */
#include "cCard.h"

std::string cCard::toString() const
{
    static const char* const letters[] = {"s", "h", "d", "c"};
    if (suitNumber < 1 || suitNumber > suitCount)
        return {};
    return std::to_string(value) + letters[suitNumber - 1];
}

std::string cardPictureFile(const cCard& card) { return card.toString() + ".gif"; }
