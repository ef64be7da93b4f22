#include "cCard.h"

std::string cCard::toString() const
{
    static const char* const letters[] = {"s", "h", "d", "c"};
    if (suit < 1 || suit > 4)
        return {};
    return std::to_string(value) + letters[suit - 1];
}
