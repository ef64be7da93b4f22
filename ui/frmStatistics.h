#pragma once

#include "table/IDealHistory.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <memory>

class cBetFigures;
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

    frmStatistics(IDealHistory& history, MessageFn message, QWidget* parent = nullptr);

    void setConfirm(ConfirmFn fn) { confirm = std::move(fn); }
    void setSaveAs(SaveAsFn fn) { saveAs = std::move(fn); }
    // What best play gives at each bet, read from the file the build made; a file that cannot be
    // read is told in the window, whose figures of best play then stay blank.
    void readBetFigures(const QString& path);
    void setBetFigures(const cBetFigures& figures);

    // Reads the record again and shows it.
    void refresh();

    // The figure label of a row and column (0 this session, 1 all time), for tests.
    QLabel* figure(const QString& row, int column) const;
    // The sentence under the figures, and the notice of a data file that cannot be read.
    QLabel* inWords() const { return lblInWords; }
    QLabel* dataNotice() const { return lblBetFigures; }
    QChartView* chartView() const { return chart; }

public slots:
    void cmdReset_Click();
    void cmdExport_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setFigure(const QString& row, int column, const QString& value);
    void showTally(const cRecordTally& tally, int column);
    QString sentence(const cRecordTally& tally) const;
    void showChart(const std::vector<IDealHistory::BalancePoint>& balances);
    QLabel* labelFor(const QString& row, int column);

    IDealHistory& history;
    MessageFn message;
    ConfirmFn confirm;
    SaveAsFn saveAs;
    std::shared_ptr<const cBetFigures> betFigures; // null: not known
    QGridLayout* grid;
    QLabel* lblKeeping;
    QLabel* lblBetFigures;
    QLabel* lblInWords;
    QChartView* chart;
    QPushButton* cmdResetStatistics;
    QPushButton* cmdExport;
    QPushButton* cmdClose;
    std::map<QString, std::array<QLabel*, 2>> figures;
    std::map<QString, QLabel*> rowLabels;
    IDealHistory::Figures shown;
    bool readOnce = false;
};
