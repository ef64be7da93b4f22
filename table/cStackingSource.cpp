#include "cStackingSource.h"

#include <utility>

cStackingSource::cStackingSource(RandomSource random)
    : state(std::make_shared<State>(std::move(random)))
{
}

RandomSource cStackingSource::source() const
{
    return RandomSource([state = state](int16_t n) { return state->draw(n); });
}

void cStackingSource::stack(const std::vector<cCard>& cards)
{
    state->wanted.assign(cards.begin(), cards.end());
}

// A place still in the shoe whose card fits, drawn among them; 0 when there is none. Always a
// place the shoe takes at once, so that its retries never take a wanted card.
template <class Fits>
int16_t cStackingSource::State::placeOf(Fits fits)
{
    int count = 0;
    for (int p = 0; p < cShoe::laidPositions; ++p)
        count += shoe->isInShoe(p) && fits(shoe->cardAt(p));
    if (count == 0)
        return 0;
    int pick = random(static_cast<int16_t>(count));
    for (int p = 0; p < cShoe::laidPositions; ++p)
        if (shoe->isInShoe(p) && fits(shoe->cardAt(p)) && --pick == 0)
            return static_cast<int16_t>(p + 1);
    return 0;
}

int16_t cStackingSource::State::draw(int16_t n)
{
    if (n != cShoe::laidPositions || !shoe || wanted.empty())
        return random(n);
    const cCard card = wanted.front();
    wanted.pop_front();
    int16_t place = 0;
    if (card.getSuit() == 0) {
        place = placeOf([](const cCard& c) { return c.rank() != Rank::Ten; });
    } else {
        place = placeOf([&card](const cCard& c) { return c == card; });
        if (place == 0)
            place = placeOf([&card](const cCard& c) { return c.rank() == card.rank(); });
    }
    return place != 0 ? place : random(n);
}
