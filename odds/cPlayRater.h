#pragma once

#include "cHintAdvisor.h"
#include "table/DealRecord.h"

#include <atomic>
#include <memory>

// Marks each decision of a recorded deal as the best play or not, by the same advisor (and so the
// same model) as the F1 hint, and says what a lesser play gave up in expected credits. The
// advisor's preparation is costly: run prepare() and rate() off the user-interface thread.
class cPlayRater {
public:
    // Values closer than this per credit of the bet count as the same play.
    static constexpr double tie = 1e-9;

    explicit cPlayRater(std::shared_ptr<cHintAdvisor> advisor = nullptr);

    void prepare(const std::atomic<bool>* stop = nullptr) { advisor->prepare(stop); }
    bool ready() const { return advisor->ready(); }

    // Rates every decision of the deal, preparing the advisor first if need be; a decision the
    // advisor gives no advice for stays unrated.
    void rate(DealRecord& deal);
    void rate(DecisionRecord& decision, int betSize);

private:
    std::shared_ptr<cHintAdvisor> advisor;
};
