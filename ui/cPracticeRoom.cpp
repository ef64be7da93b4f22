/*
 * Opens practice tables that rate each deal as it ends, keeps a one-line summary when the player
 * leaves, and reads the strategy charts once, the first time one is asked for.
 */
#include "cPracticeRoom.h"

#include "model/BJ_utils.h"
#include "odds/cHintAdvisor.h"
#include "odds/cPlayRater.h"
#include "odds/cStrategyChartFile.h"
#include "table/cPracticeTable.h"
#include "text/cPracticeWording.h"

#include <QDir>

cPracticeRoom::cPracticeRoom(ITableHost& host, ISoundRequests& sound, std::shared_ptr<cHintAdvisor> advisor,
                             const QString& assetRoot)
    : host(host), sound(sound), advisor(std::move(advisor)), assets(assetRoot)
{
}

cPracticeRoom::~cPracticeRoom() = default;

cPracticeTable& cPracticeRoom::start(cPracticeDrill drill, int16_t soundLevel)
{
    // Rated as each practice deal ends, by the hint's advisor once it is ready (its preparation
    // goes to the lane, never this thread); a decision before that stays unrated.
    auto rater = std::make_shared<cPlayRater>(advisor);
    // The lambda holds its own shared pointers to the rater and advisor, so both outlive this call
    // for as long as the table keeps the callback.
    auto rate = [rater, advisor = advisor](DealRecord& deal) {
        if (advisor->ready())
            rater->rate(deal);
    };
    practice = std::make_unique<cPracticeTable>(std::move(drill), host, sound, soundLevel, rate,
                                                BJ_utils::getRandomNumber);
    // Cleared so that summary() never reports a practice from before this one.
    lastSummary.clear();
    return *practice;
}

void cPracticeRoom::leave()
{
    if (!practice)
        return;
    // Read before reset(): the summary needs the table's counts, which go with it.
    lastSummary = cPracticeWording::summary(practice->drill().kind(), practice->dealsDealt(),
                                            practice->bestDecisions(), practice->decisions(), practice->givenUp(),
                                            practice->net());
    practice.reset();
}

std::shared_ptr<const cStrategyChart> cPracticeRoom::chartFor(int bet)
{
    if (!chartsRead) {
        // Set before reading so a failed read is not retried; charts then stays empty and every
        // call returns null.
        chartsRead = true;
        std::string error;
        if (auto read = cStrategyChartFile::read(
                QDir(assets).filePath(QString::fromUtf8(cStrategyChartFile::fileName())).toStdString(), error)) {
            for (auto& chart : *read)
                charts.push_back(std::make_shared<const cStrategyChart>(std::move(chart)));
        }
    }
    // The first chart whose bet matches wins; a duplicate later in the file is never returned.
    for (const auto& chart : charts)
        if (chart->betSize() == bet)
            return chart;
    return nullptr;
}
