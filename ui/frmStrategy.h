#pragma once

#include "odds/cStrategyChart.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class cDealEngine;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;

// The best play of every two-card hand against every up card, at any bet, as the build worked it
// out for these rules: three charts (hard totals, soft hands, pairs), a legend, and in words the
// hands whose cards matter and the places where these rules part from the familiar chart. It
// stays open beside the table (not modal) and marks the hand in play. Escape closes it.
class frmStrategy : public QDialog {
    Q_OBJECT
public:
    using MessageFn = std::function<void(const QString&)>;

    // `chartFile`: the charts the build made; `message` tells the player what went wrong.
    frmStrategy(const QString& chartFile, MessageFn message, QWidget* parent = nullptr);

    // Whether the charts were read; without them the window says why and holds the coach only.
    bool hasCharts() const { return !charts.empty(); }
    void showBet(int bet);
    int shownBet() const;
    // Follows the table: its bet when that changes, and the cell of the hand in play.
    void follow(const cDealEngine& table);
    // The coach's box, set without telling anyone.
    void setCoach(bool on);
    // Writes the shown bet's charts, the legend and the notes on one A4 page. False when it
    // cannot, the player told once and nothing left behind.
    bool savePdf(const QString& path);

    // A cell's words, as a screen reader hears it ("Hard 12 against 4: Hit").
    QString cellDescription(int section, int row, int column) const;
    // The chart shown now.
    const cStrategyChart* chart() const;

    QComboBox* cboBet;
    QLabel* lblBet;
    QTableWidget* tblHard;
    QTableWidget* tblSoft;
    QTableWidget* tblPairs;
    QLabel* lblLegend;
    QTextBrowser* txtNotes;
    QCheckBox* chkCoach;
    QPushButton* cmdSavePdf;
    QPushButton* cmdClose;

signals:
    void coachToggled(bool on);

public slots:
    void cmdSavePdf_Click();

private:
    QTableWidget* table(int section) const;
    const cStrategyChart* chartOf(int bet) const;
    void fill();
    void markHand();
    QString rowName(const cStrategyChart::Row& row) const;
    QString notesHtml() const;
    QString chartsHtml() const;

    std::vector<cStrategyChart> charts;
    MessageFn message;
    int tableBet = 0;
    struct HandCell {
        std::vector<int> ranks;
        bool pair = false;
        int column = 0;
    };
    std::optional<HandCell> hand;
};
