#pragma once

#include "table/CostlyDecision.h"
#include "table/cPracticeDrill.h"

#include <QDialog>

#include <vector>

class cStrategyChart;
class QComboBox;
class QListWidget;
class QPushButton;

// Chooses what to practise: a kind of position and how many deals. Start accepts it; Escape goes
// back to where it was opened from.
class frmPractise : public QDialog {
    Q_OBJECT
public:
    explicit frmPractise(QWidget* parent = nullptr);

    cPracticeDrill::Kind kind() const;
    int deals() const;
    QListWidget* kinds() const { return lstKinds; }
    QComboBox* dealCount() const { return cboDeals; }
    QPushButton* startButton() const { return cmdStart; }

    // The places of the chart to drill for a kind that reads the chart (surrender spots, the
    // places where these rules part from the familiar chart); none for the others.
    static std::vector<PracticeSpot> chartSpots(const cStrategyChart& chart, cPracticeDrill::Kind kind);
    // The positions of the record's costliest decisions.
    static std::vector<PracticePosition> costlyPositions(const std::vector<CostlyDecision>& decisions);

private:
    QListWidget* lstKinds;
    QComboBox* cboDeals;
    QPushButton* cmdStart;
};
