/*
 * Wraps one shared cPlayRater over the advisor in a callback that rates each deal.
 */
#include "DecisionRater.h"

#include "odds/cPlayRater.h"

#include <memory>

std::function<void(DealRecord&)> DecisionRater::make(std::shared_ptr<cHintAdvisor> advisor)
{
    auto rater = std::make_shared<cPlayRater>(std::move(advisor));
    return [rater](DealRecord& deal) { rater->rate(deal); };
}
