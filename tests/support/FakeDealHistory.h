#pragma once

#include "table/IDealHistory.h"

#include <functional>
#include <string>
#include <vector>

// The player's record in memory, with the figures a test sets and a log of what was asked of it.
// It answers at once, or, while `holding`, only when the test calls answer(): as the real record
// answers later, from the background lane.
class FakeDealHistory : public IDealHistory {
public:
    void record(DealRecord&& deal) override
    {
        shown.session.add(deal);
        shown.allTime.add(deal);
        shown.balances.push_back({deal.balanceAfter, deal.kind == DealRecord::Kind::BalanceReset});
        recorded.push_back(std::move(deal));
    }
    void askFigures(FiguresReady ready) override
    {
        ++reads;
        reply([this, ready] { ready(shown); });
    }
    void exportCsv(const std::string& path, Finished finished) override
    {
        exports.push_back(path);
        reply([this, finished] { finished(exportError); });
    }
    void clear(Finished finished) override
    {
        ++clears;
        reply([this, finished] {
            shown = {};
            finished({});
        });
    }

    // Gives the answers held back, in the order asked.
    void answer()
    {
        auto waiting = std::move(held);
        held.clear();
        for (auto& reply : waiting)
            reply();
    }

    Figures shown;
    std::vector<DealRecord> recorded;
    std::vector<std::string> exports;
    std::string exportError;
    int reads = 0;
    int clears = 0;
    bool holding = false;
    std::vector<std::function<void()>> held;

private:
    void reply(std::function<void()> answer)
    {
        if (holding)
            held.push_back(std::move(answer));
        else
            answer();
    }
};
