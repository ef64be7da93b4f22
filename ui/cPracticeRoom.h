#pragma once

#include "table/cPracticeDrill.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class ISoundRequests;
class ITableHost;
class cHintAdvisor;
class cPracticeTable;
class cStrategyChart;

// The practice table beside the real one: made when a drill starts, rating each decision by the
// hint's advisor as its deals end, and summed up in a line when the player leaves it. The window
// plays whichever table this says.
class cPracticeRoom {
public:
    // Practice deals are played through `host` and heard through `sound`; `assetRoot` holds the
    // strategy charts the drills of chart spots read.
    cPracticeRoom(ITableHost& host, ISoundRequests& sound, std::shared_ptr<cHintAdvisor> advisor,
                  const QString& assetRoot);
    ~cPracticeRoom();

    // Opens the practice table at the sound level of the real one.
    cPracticeTable& start(cPracticeDrill drill, int16_t soundLevel);
    // Closes it, keeping the line that sums it up (summary()).
    void leave();
    cPracticeTable* table() const { return practice.get(); }
    // The line the last practice ended with.
    const QString& summary() const { return lastSummary; }

    // The strategy chart of a bet, from the file the build made; null when it cannot be read.
    std::shared_ptr<const cStrategyChart> chartFor(int bet);

private:
    ITableHost& host;
    ISoundRequests& sound;
    std::shared_ptr<cHintAdvisor> advisor;
    QString assets;
    std::unique_ptr<cPracticeTable> practice;
    QString lastSummary;
    std::vector<std::shared_ptr<const cStrategyChart>> charts; // by bet, read when first wanted
    bool chartsRead = false;
};
