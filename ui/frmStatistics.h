#pragma once

#include "table/IDealHistory.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <memory>

class cBetFigures;
class IBalanceChart;
class QComboBox;
class QTableWidget;
class QGridLayout;
class QLabel;
class QLineSeries;
class QPushButton;

// The player's record: two columns of figures ("This session", "All time") and a chart of the
// balance after every deal, with Reset statistics and Export… . Modal; Escape and Close close it.
// Every figure is a label of its own whose accessible name reads "<row>, <column>: <value>".
// The record answers later (it is read on the background lane): until it has, the window says it
// is working and Reset statistics and Export… wait.
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    using MessageFn = std::function<void(const QString&)>;
    // Asks a yes-or-no question; true for yes.
    using ConfirmFn = std::function<bool(const QString&)>;
    // Asks where to write the export; empty when cancelled.
    using SaveAsFn = std::function<QString()>;
    // Deals a chosen decision's deal again (its cards are known to be there).
    using DealAgainFn = std::function<void(const CostlyDecision&)>;
    using PractiseFn = std::function<void()>;

    frmStatistics(IDealHistory& history, MessageFn message, QWidget* parent = nullptr);

    void setConfirm(ConfirmFn fn) { confirm = std::move(fn); }
    void setSaveAs(SaveAsFn fn) { saveAs = std::move(fn); }
    // Deal again and Practise… are offered only when these are set.
    void setDealAgain(DealAgainFn fn);
    void setPractise(PractiseFn fn);
    // What best play gives at each bet, read from the file the build made; a file that cannot be
    // read is told in the window, whose figures of best play then stay blank.
    void readBetFigures(const QString& path);
    void setBetFigures(const cBetFigures& figures);

    // Asks the record again, and shows it when it answers.
    void refresh();

    // The figure label of a row and column (0 this session, 1 all time), for tests.
    QLabel* figure(const QString& row, int column) const;
    // The sentence under the figures, and the notice of a data file that cannot be read.
    QLabel* inWords() const { return lblInWords; }
    QLabel* dataNotice() const { return lblBetFigures; }
    // The balance chart's widget, or the notice in its place when the chart's module cannot be
    // loaded (then balanceChart() is null).
    QWidget* chartView() const { return chart; }
    IBalanceChart* balanceChart() const { return balance; }
    QTableWidget* costliestTable() const { return tblCostliest; }
    QComboBox* costliestColumn() const { return cboCostliest; }
    QLabel* costliestNotice() const { return lblCostliest; }
    // "Working…" while the record has not yet answered; hidden otherwise.
    QLabel* workingNotice() const { return lblWorking; }
    // The decisions the table shows, in its order.
    const std::vector<CostlyDecision>& costliestShown() const;
    const IDealHistory::Figures& figuresShown() const { return shown; }

public slots:
    void cmdReset_Click();
    void cmdExport_Click();
    void cmdDealAgain_Click();
    void cmdPractise_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFigures(const IDealHistory::Figures& figures);
    // Shows what is being waited for, and lets the buttons that would ask again wait too.
    void showWaiting();
    void setFigure(const QString& row, int column, const QString& value);
    void showTally(const cRecordTally& tally, int column);
    QString sentence(const cRecordTally& tally) const;
    void showChart(const std::vector<IDealHistory::BalancePoint>& balances);
    QLabel* labelFor(const QString& row, int column);
    void showCostliest();

    IDealHistory& history;
    MessageFn message;
    ConfirmFn confirm;
    SaveAsFn saveAs;
    std::shared_ptr<const cBetFigures> betFigures; // null: not known
    QGridLayout* grid;
    QLabel* lblWorking;
    QLabel* lblKeeping;
    QLabel* lblBetFigures;
    QLabel* lblInWords;
    QWidget* chart;
    IBalanceChart* balance = nullptr; // owned by its widget
    QPushButton* cmdResetStatistics;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
    QComboBox* cboCostliest;
    QTableWidget* tblCostliest;
    QLabel* lblCostliest;
    QPushButton* cmdDealAgain;
    QPushButton* cmdPractise;
    DealAgainFn dealAgain;
    PractiseFn practise;
    std::map<QString, std::array<QLabel*, 2>> figures;
    std::map<QString, QLabel*> rowLabels;
    IDealHistory::Figures shown;
    bool readOnce = false;
    bool figuresCame = false;
    // The answers not yet come.
    bool awaitingFigures = false;
    bool awaitingExport = false;
    bool awaitingReset = false;
};
