#pragma once

#include "table/IDealHistory.h"

#include <string>
#include <vector>

// The player's record in memory, with the figures a test sets and a log of what was asked of it.
class FakeDealHistory : public IDealHistory {
public:
    void record(DealRecord&& deal) override
    {
        shown.session.add(deal);
        shown.allTime.add(deal);
        shown.balances.push_back({deal.balanceAfter, deal.kind == DealRecord::Kind::BalanceReset});
        recorded.push_back(std::move(deal));
    }
    Figures figures() override
    {
        ++reads;
        return shown;
    }
    bool exportCsv(const std::string& path, std::string& error) override
    {
        exports.push_back(path);
        error = exportError;
        return exportError.empty();
    }
    bool clear(std::string& error) override
    {
        ++clears;
        shown = {};
        error.clear();
        return true;
    }

    Figures shown;
    std::vector<DealRecord> recorded;
    std::vector<std::string> exports;
    std::string exportError;
    int reads = 0;
    int clears = 0;
};
