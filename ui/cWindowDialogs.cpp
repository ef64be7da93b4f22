/*
 * Opens the table window's dialogs: reset balance, about, statistics with an optional practice
 * choice, and the strategy chart. showMessage, built in the constructor, is handed to each dialog
 * that needs it, so its message boxes stand over whichever modal dialog is active, or else over
 * the window. statistics() returns the drill picked inside it, if any. The strategy dialog is
 * created once and reused on later calls.
 */
#include "cWindowDialogs.h"

#include "cCoach.h"
#include "frmAbout.h"
#include "frmPractise.h"
#include "frmResetBalance.h"
#include "frmStatistics.h"
#include "frmStrategy.h"
#include "model/BJ_utils.h"
#include "odds/cBetFigures.h"
#include "odds/cStrategyChartFile.h"
#include "table/ISoundRequests.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>

cWindowDialogs::cWindowDialogs(QWidget& window, const QString& assetRoot) : window(window), assets(assetRoot)
{
    // Captures this, so the function is valid only while this object lives.
    showMessage = [this](const QString& text) {
        QWidget* owner = QApplication::activeModalWidget();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tanvaro"), text, QMessageBox::Ok,
                        owner ? owner : &this->window);
        box.exec();
    };
}

bool cWindowDialogs::resetBalance(ISettingsStore& store)
{
    // The answer is read from the dialog after exec() returns.
    frmResetBalance dialog(store, showMessage, &window);
    dialog.exec();
    return dialog.m_reallyReset;
}

void cWindowDialogs::about(ISoundRequests& sound)
{
    // The sound is requested before exec() blocks on the dialog.
    sound.pumpTheJam(SoundCategoryId::About);
    frmAbout about(&window);
    about.exec();
}

std::optional<cPracticeDrill> cWindowDialogs::statistics(IDealHistory& history, bool betweenDeals,
                                                         const ChartFn& chart)
{
    frmStatistics statistics(history, showMessage, &window);
    statistics.readBetFigures(QDir(assets).filePath(QString::fromUtf8(cBetFigures::fileName())));
    std::optional<cPracticeDrill> chosen;
    // Only between deals can the dialog start a drill. Otherwise no callbacks are set and the
    // result is always empty.
    if (betweenDeals) {
        // A DealAgain drill is one deal with no spots and a single position: the decision's next
        // cards and bet size. The callbacks hold references to locals, which are valid because
        // they run only during exec().
        statistics.setDealAgain([&statistics, &chosen](const CostlyDecision& d) {
            chosen.emplace(cPracticeDrill::Kind::DealAgain, 1, BJ_utils::getRandomNumber, std::vector<PracticeSpot>{},
                           std::vector<PracticePosition>{PracticePosition{d.nextCards, d.betSize}});
            statistics.accept();
        });
        // Accepts only when a drill was chosen. Cancelling the practice dialog leaves the
        // statistics open.
        statistics.setPractise([this, &statistics, &chosen, &chart] {
            chosen = choosePractice(statistics, chart);
            if (chosen)
                statistics.accept();
        });
    }
    statistics.refresh(); // asks the record now; the figures fill in when it answers
    statistics.exec();
    return chosen;
}

std::optional<cPracticeDrill> cWindowDialogs::choosePractice(frmStatistics& statistics, const ChartFn& chart)
{
    // Parented to the statistics dialog so that it stands over it.
    frmPractise practise(&statistics);
    if (practise.exec() != QDialog::Accepted)
        return std::nullopt;
    const auto kind = practise.kind();
    std::vector<PracticeSpot> spots;
    // Chart spots apply only to these two kinds, and only when chart() yields a chart. Otherwise
    // the list stays empty.
    if (kind == cPracticeDrill::Kind::Surrender || kind == cPracticeDrill::Kind::ChartDifferences) {
        if (const auto shown = chart())
            spots = frmPractise::chartSpots(*shown, kind);
    }
    std::vector<PracticePosition> positions;
    // Costliest drills take their positions from the all-time costliest decisions the statistics
    // show.
    if (kind == cPracticeDrill::Kind::Costliest)
        positions = frmPractise::costlyPositions(statistics.figuresShown().costliestAllTime);
    return cPracticeDrill(kind, practise.deals(), BJ_utils::getRandomNumber, std::move(spots), std::move(positions));
}

void cWindowDialogs::strategy(cCoach& coach, const cDealEngine& table)
{
    // Built only on the first call. The coach state is set and the connection made once, and the
    // position is set only here.
    if (!strategyShown) {
        strategyShown = new frmStrategy(QDir(assets).filePath(QString::fromUtf8(cStrategyChartFile::fileName())),
                                        showMessage, &window);
        strategyShown->setCoach(coach.isOn());
        QObject::connect(strategyShown, &frmStrategy::coachToggled, &coach, &cCoach::setOn);
        // Beside the table, where the screen has room.
        strategyShown->adjustSize();
        // 8 pixels right of the window frame's top-right corner.
        strategyShown->move(window.frameGeometry().topRight() + QPoint(8, 0));
    }
    // On every call the chart follows the current table and is brought to the front.
    strategyShown->follow(table);
    strategyShown->show();
    strategyShown->raise();
    strategyShown->activateWindow();
}
