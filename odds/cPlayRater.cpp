/*
 * Rates recorded player decisions against the advisor's hint. Each decision becomes a hint
 * position, and the advisor's value for the chosen action is compared with the value of its best
 * action. The gap, in credits, is written back into the record. The two helpers translate between
 * table actions and odds actions, and rating a whole deal prepares the advisor first.
 */
#include "cPlayRater.h"

#include <algorithm>

namespace {

// The bet size comes from the deal, not the decision.
cHintPosition positionOf(const DecisionRecord& d, int betSize)
{
    cHintPosition p;
    p.hand = d.hand;
    p.fromSplit = d.fromSplit;
    p.up = d.up;
    p.blackjackUnknown = d.blackjackUnknown;
    p.hands = d.hands;
    p.betSize = betSize;
    p.canStand = d.offers.stand;
    p.canHit = d.offers.hit;
    p.canDouble = d.offers.doubleDown;
    p.canSplit = d.offers.split;
    p.canSurrender = d.offers.surrender;
    p.insuranceOffered = d.offers.insurance;
    return p;
}

// Insurance and other unlisted actions map to Stand; rate() has already returned for insurance
// before this is reached.
OddsAction oddsActionOf(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Hit: return OddsAction::Hit;
    case PlayerAction::Double: return OddsAction::Double;
    case PlayerAction::Split: return OddsAction::Split;
    case PlayerAction::Surrender: return OddsAction::Surrender;
    default: return OddsAction::Stand;
    }
}

PlayerAction playerActionOf(OddsAction action)
{
    switch (action) {
    case OddsAction::Hit: return PlayerAction::Hit;
    case OddsAction::Double: return PlayerAction::Double;
    case OddsAction::Split: return PlayerAction::Split;
    case OddsAction::Surrender: return PlayerAction::Surrender;
    case OddsAction::Stand: break;
    }
    return PlayerAction::Stand;
}

} // namespace

// A null advisor is replaced by a default-constructed one, so advisor is never null afterwards.
cPlayRater::cPlayRater(std::shared_ptr<cHintAdvisor> advisor)
    : advisor(advisor ? std::move(advisor) : std::make_shared<cHintAdvisor>())
{
}

void cPlayRater::rate(DealRecord& deal)
{
    if (deal.kind != DealRecord::Kind::Deal)
        return;
    if (!advisor->ready())
        advisor->prepare();
    for (DecisionRecord& d : deal.decisions)
        rate(d, deal.betSize);
}

void cPlayRater::rate(DecisionRecord& d, int betSize)
{
    // Results are cleared first, so a decision with no hint or no matching entry ends Unrated with
    // nothing given up.
    d.rating = PlayRating::Unrated;
    d.givenUp = 0;
    d.best.reset();
    const std::optional<cHint> hint = advisor->advise(positionOf(d, betSize));
    if (!hint)
        return;

    if (d.action == PlayerAction::Insurance) {
        // A side stake of its own: declining it is worth nothing either way.
        if (!hint->insurance)
            return;
        const double value = *hint->insurance;
        // value is insurance's expected value per credit; taking insurance at -0.08 with a bet of
        // 10 rates Other and gives up 0.8 credits.
        d.rating = value >= -tie ? PlayRating::Best : PlayRating::Other;
        d.givenUp = d.rating == PlayRating::Other ? -value * betSize : 0;
        return;
    }

    const OddsAction chosen = oddsActionOf(d.action);
    const auto entry = std::find_if(hint->entries.begin(), hint->entries.end(),
                                    [chosen](const cHint::Entry& e) { return e.action == chosen; });
    if (entry == hint->entries.end())
        return; // the table did not offer it as the advisor sees the position
    // Best value minus chosen value per credit: 0.12 - 0.05 = 0.07, which at a bet of 10 is 0.7
    // credits given up.
    const double lost = hint->valueOf(hint->best) - entry->value;
    d.rating = lost <= tie ? PlayRating::Best : PlayRating::Other;
    d.givenUp = d.rating == PlayRating::Other ? lost * betSize : 0;
    if (d.rating == PlayRating::Other)
        d.best = playerActionOf(hint->best);
}
