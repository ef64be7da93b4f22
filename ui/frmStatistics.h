#pragma once

#include "table/IDealHistory.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <optional>

class QChartView;
class QGridLayout;
class QLabel;
class QLineSeries;
class QPushButton;

// The player's record: two columns of figures ("This session", "All time") and a chart of the
// balance after every deal, with Reset statistics and Export… . Modal; Escape and Close close it.
// Every figure is a label of its own whose accessible name reads "<row>, <column>: <value>".
class frmStatistics : public QDialog {
    Q_OBJECT
public:
    using MessageFn = std::function<void(const QString&)>;
    // Asks a yes-or-no question; true for yes.
    using ConfirmFn = std::function<bool(const QString&)>;
    // Asks where to write the export; empty when cancelled.
    using SaveAsFn = std::function<QString()>;
    // The return to player at a bet size, or nothing while it is still being worked out.
    using ReturnFn = std::function<std::optional<double>(const std::map<int16_t, long>&)>;

    frmStatistics(IDealHistory& history, MessageFn message, QWidget* parent = nullptr);

    void setConfirm(ConfirmFn fn) { confirm = std::move(fn); }
    void setSaveAs(SaveAsFn fn) { saveAs = std::move(fn); }
    void setExpectedReturn(ReturnFn fn);

    // Reads the record again and shows it.
    void refresh();

    // The figure label of a row and column (0 this session, 1 all time), for tests.
    QLabel* figure(const QString& row, int column) const;
    QChartView* chartView() const { return chart; }

public slots:
    void cmdReset_Click();
    void cmdExport_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setFigure(const QString& row, int column, const QString& value);
    void showTally(const cRecordTally& tally, int column);
    void showChart(const std::vector<IDealHistory::BalancePoint>& balances);
    QLabel* labelFor(const QString& row, int column);

    IDealHistory& history;
    MessageFn message;
    ConfirmFn confirm;
    SaveAsFn saveAs;
    ReturnFn expectedReturn;
    QGridLayout* grid;
    QLabel* lblKeeping;
    QChartView* chart;
    QPushButton* cmdResetStatistics;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
    std::map<QString, std::array<QLabel*, 2>> figures;
    std::map<QString, QLabel*> rowLabels;
    IDealHistory::Figures shown;
    bool readOnce = false;
};
