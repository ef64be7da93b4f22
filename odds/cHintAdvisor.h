#pragma once

#include "cComposition.h"
#include "cHint.h"
#include "cHintPosition.h"

#include <atomic>
#include <memory>
#include <optional>

// The best play at the table, worked out by the analysis for the cards actually held: any number
// of cards, split hands, after insurance. Values assume a newly laid shoe less the hand in play
// and the dealer's up card (and, for a split hand, the other card of its pair), as the analysis
// does; cards of earlier deals and of the other split hands are not counted.
//
// The dealer's chances for every hand the player can reach are the costly part and do not depend
// on the bet, so they are worked out once by prepare(), which may run on another thread. After
// that a hint is the player's side of the analysis from the position on, at the position's bet.
class cHintAdvisor {
public:
    cHintAdvisor();
    cHintAdvisor(const cComposition& shoe, int maxHands);
    ~cHintAdvisor();

    // The one-time preparation: about as long as one analysis of the game on one core. With
    // `stop` set from another thread it ends early, unprepared.
    void prepare(const std::atomic<bool>* stop = nullptr);
    bool ready() const { return prepared.load(std::memory_order_acquire); }

    // The hint for a position; nothing before prepare() has finished. Not for use from two
    // threads at once.
    std::optional<cHint> advise(const cHintPosition& position);
    // Drops the hands worked out for earlier hints (the preparation stays).
    void forget();

private:
    struct Analysis; // the analysis's classes stay out of the callers' way

    cComposition full;
    int maxHands;
    std::atomic<bool> prepared{false};
    std::unique_ptr<Analysis> analysis;
};
