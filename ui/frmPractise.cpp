/*
 * Offers the practice kinds in a list, each item carrying its kind as data, and the deal counts in
 * a combo box. kind() and deals() read them back once the dialog is accepted, either by Start or
 * by activating a list item. Two static helpers turn data into drill material. chartSpots walks
 * every cell of a strategy chart and keeps the spots that a chart-reading kind asks for, and
 * costlyPositions turns recorded costly decisions into positions to replay.
 */
#include "frmPractise.h"

#include "cWindowLook.h"
#include "model/cSeededRandom.h"
#include "model/BJ_utils.h"
#include "odds/cComposition.h"
#include "odds/cFamiliarChart.h"
#include "odds/cStrategyChart.h"
#include "text/cPracticeWording.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Kind = cPracticeDrill::Kind;
// The list shows the kinds in this order, and row 0, Costliest, is selected when the dialog opens.
constexpr Kind offered[] = {Kind::Costliest, Kind::HardAgainstLow, Kind::Soft,
                            Kind::Pairs,     Kind::Surrender,      Kind::ChartDifferences};

// A card rank of the odds (0 the ace, 9 a ten-value card) as a card's: 1 the ace, 10 a court card.
int cardRank(int oddsRank) { return oddsRank == cComposition::ace ? 1 : oddsRank + 1; }

} // namespace

frmPractise::frmPractise(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPractise"));
    setWindowTitle(tr("Practise"));
    setModal(true);
    setFont(cWindowLook::defaultFont());
    auto* column = new QVBoxLayout(this);
    auto* what = new QLabel(tr("&What to practise:"), this);
    lstKinds = new QListWidget(this);
    lstKinds->setObjectName(QStringLiteral("lstKinds"));
    lstKinds->setAccessibleName(tr("What to practise"));
    for (Kind kind : offered) {
        auto* item = new QListWidgetItem(cPracticeWording::drill(kind), lstKinds);
        // The kind is stored as an int in UserRole, so kind() reads it back whatever the item's
        // translated text says.
        item->setData(Qt::UserRole, static_cast<int>(kind));
    }
    lstKinds->setCurrentRow(0);
    what->setBuddy(lstKinds);
    column->addWidget(what);
    column->addWidget(lstKinds);
    auto* howMany = new QHBoxLayout;
    auto* dealsLabel = new QLabel(tr("&Deals:"), this);
    cboDeals = new QComboBox(this);
    cboDeals->setObjectName(QStringLiteral("cboDeals"));
    cboDeals->setAccessibleName(tr("Deals"));
    for (int n : cPracticeDrill::dealChoices)
        cboDeals->addItem(QString::number(n), n);
    dealsLabel->setBuddy(cboDeals);
    howMany->addWidget(dealsLabel);
    howMany->addWidget(cboDeals);
    howMany->addStretch(1);
    cmdStart = new QPushButton(tr("&Start"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setDefault(true);
    howMany->addWidget(cmdStart);
    column->addLayout(howMany);
    connect(cmdStart, &QPushButton::clicked, this, &QDialog::accept);
    // Activating an item (double-click, or Enter on the list) starts the drill just as Start does.
    connect(lstKinds, &QListWidget::itemActivated, this, &QDialog::accept);
    lstKinds->setFocus();
}

cPracticeDrill::Kind frmPractise::kind() const
{
    const QListWidgetItem* item = lstKinds->currentItem();
    // If the list has no current item, the kind falls back to HardAgainstLow.
    return item ? static_cast<Kind>(item->data(Qt::UserRole).toInt()) : Kind::HardAgainstLow;
}

int frmPractise::deals() const { return cboDeals->currentData().toInt(); }

std::vector<PracticeSpot> frmPractise::chartSpots(const cStrategyChart& chart, cPracticeDrill::Kind kind)
{
    std::vector<PracticeSpot> spots;
    // Only Surrender and ChartDifferences read the chart, so every other kind gets an empty list.
    if (kind != Kind::Surrender && kind != Kind::ChartDifferences)
        return spots;
    for (const auto& section : chart.sections()) {
        for (const auto& row : section.rows) {
            for (int c = 0; c < cStrategyChart::columns; ++c) {
                const auto& cell = row.cells[static_cast<size_t>(c)];
                bool wanted = false;
                if (kind == Kind::Surrender) {
                    wanted = cell.action == OddsAction::Surrender;
                } else {
                    const OddsAction familiar = cFamiliarChart::play(row.kind, row.value, c);
                    // A cell counts only when the familiar chart plays it differently and this
                    // chart holds a value for that familiar play. A NaN value there leaves the
                    // cell out.
                    wanted = familiar != cell.action && !std::isnan(cell.valueOf(familiar));
                }
                if (!wanted)
                    continue;
                PracticeSpot spot;
                spot.upRank = cardRank(cStrategyChart::upRanks[static_cast<size_t>(c)]);
                switch (row.kind) {
                case cStrategyChart::RowKind::Hard:
                    spot.hand = PracticeSpot::Hand::Hard;
                    spot.value = row.value;
                    break;
                case cStrategyChart::RowKind::Soft:
                    spot.hand = PracticeSpot::Hand::Soft;
                    spot.value = cardRank(row.value);
                    break;
                case cStrategyChart::RowKind::Pair:
                    spot.hand = PracticeSpot::Hand::Pair;
                    spot.value = cardRank(row.value);
                    break;
                }
                // A hard total two different cards without an ace cannot make is left out.
                if (spot.hand == PracticeSpot::Hand::Hard && (spot.value < 5 || spot.value > 19))
                    continue;
                spots.push_back(spot);
            }
        }
    }
    return spots;
}

std::vector<PracticePosition> frmPractise::costlyPositions(const std::vector<CostlyDecision>& decisions)
{
    std::vector<PracticePosition> positions;
    for (const CostlyDecision& d : decisions) {
        // A decision with fewer than two cards gives no hand to rebuild, so it is skipped.
        if (d.hand.size() < 2)
            continue;
        // positionOf is given the game's random-number function, and the decision's bet size is
        // then set on the position it returns.
        PracticePosition p = cPracticeDrill::positionOf(d.hand, d.up, BJ_utils::getRandomNumber);
        p.betSize = d.betSize;
        positions.push_back(std::move(p));
    }
    return positions;
}
