#pragma once

#include "model/cCard.h"

#include <cstdint>
#include <vector>

// The cards a practice deal starts from, in the order the shoe deals them: the dealer's hole
// card, the player's first card, the dealer's up card, the player's second card, then any cards
// after them (the player's hits to a recorded position, or a recorded deal's whole run). An empty
// card leaves its draw to the shuffled shoe.
struct PracticePosition {
    std::vector<cCard> cards;
    int16_t betSize = 0; // the bet to deal it at; 0 keeps the table's

    // A position from the player's cards and the up card, the hole card given.
    static PracticePosition of(const std::vector<cCard>& player, const cCard& up, const cCard& hole)
    {
        PracticePosition p;
        p.cards = {hole, player.empty() ? cCard{} : player[0], up,
                   player.size() < 2 ? cCard{} : player[1]};
        for (size_t i = 2; i < player.size(); ++i)
            p.cards.push_back(player[i]);
        return p;
    }
    std::vector<cCard> player() const
    {
        std::vector<cCard> hand;
        for (size_t i : {size_t{1}, size_t{3}})
            if (i < cards.size())
                hand.push_back(cards[i]);
        return hand;
    }
    cCard up() const { return cards.size() > 2 ? cards[2] : cCard{}; }
};
