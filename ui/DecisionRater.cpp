#include "DecisionRater.h"

#include "odds/cPlayRater.h"

#include <memory>

std::function<void(DealRecord&)> DecisionRater::make()
{
    auto rater = std::make_shared<cPlayRater>();
    return [rater](DealRecord& deal) { rater->rate(deal); };
}
