/*
 * Shows the player's record in a modal window: figures for this session and for all time in a grid
 * of labels, a sentence that splits each net into expected, given up and luck, a balance chart,
 * and a table of the costliest decisions. The record is asked of IDealHistory when the window
 * first shows (refresh). The answer comes later through a callback to showFigures, which feeds
 * showTally, showChart, the sentences and showCostliest from the one stored Figures. Reset and
 * export also answer through callbacks. Together, the awaiting flags decide in showWaiting what
 * the working notice says and whether those buttons can be pressed. Bet figures may come before or
 * after the record, and either order redraws what is shown.
 */
#include "frmStatistics.h"

#include "cChartLoader.h"
#include "cWindowLook.h"
#include "chart/IBalanceChart.h"
#include "odds/cBetFigures.h"
#include "odds/cLuckFigures.h"
#include "text/cNumberWording.h"
#include "text/cPracticeWording.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QTableWidget>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The two columns' headings, in the player's language.
QString columnTitle(int column)
{
    // Column 0 is this session and any other number is all time. Both the headings and each
    // figure's accessible name use this wording.
    return column == 0 ? frmStatistics::tr("This session") : frmStatistics::tr("All time");
}

// A chart of more points than this is thinned to the lowest and highest of each stretch, which
// is all a line of a few hundred pixels can show.
constexpr size_t chartPointsKept = 2000;

// Fractions are worded with one decimal place by cNumberWording::percent.
QString percent(double fraction) { return cNumberWording::percent(fraction, 1); }

// The dash put in a figure's place when there is nothing to work it from yet, such as no decisions
// or no bet figures.
QString nothingYet() { return QStringLiteral("–"); }

QString credits(double amount) { return cNumberWording::decimal(amount, 1); }

// A whole number of credits in a sentence, with a true minus sign.
QString wholeCredits(long amount)
{
    // For example, -12 gives "−12" with the true minus sign U+2212 rather than a hyphen. Zero and
    // positive amounts are plain numbers.
    return amount < 0 ? QStringLiteral("\u2212%1").arg(-amount) : QString::number(amount);
}

} // namespace

frmStatistics::frmStatistics(IDealHistory& history, MessageFn message, QWidget* parent)
    : QDialog(parent), history(history), message(std::move(message))
{
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    setModal(true);
    setFont(cWindowLook::defaultFont());
    // The default confirm and saveAs open real dialogs. setConfirm and setSaveAs replace them, so
    // a caller can answer without a dialog. No is the default button, so Enter alone never resets.
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Tanvaro"), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    saveAs = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export"),
                                            QDir::home().filePath(QStringLiteral("tanvaro-history.csv")),
                                            tr("CSV files (*.csv)"));
    };

    // From top to bottom: notices, then the figures beside the chart, then the costliest-decisions
    // heading and table, then the buttons. The three notices start hidden and show only when there
    // is something to say.
    auto* column = new QVBoxLayout(this);
    lblWorking = new QLabel(this);
    lblWorking->setObjectName(QStringLiteral("lblWorking"));
    lblWorking->hide();
    column->addWidget(lblWorking);
    lblKeeping = new QLabel(this);
    lblKeeping->setObjectName(QStringLiteral("lblKeeping"));
    lblKeeping->setWordWrap(true);
    lblKeeping->hide();
    column->addWidget(lblKeeping);
    lblBetFigures = new QLabel(this);
    lblBetFigures->setObjectName(QStringLiteral("lblBetFigures"));
    lblBetFigures->setWordWrap(true);
    lblBetFigures->hide();
    column->addWidget(lblBetFigures);

    // The figures and the chart side by side, so the window stays low enough for a laptop's
    // screen at twice the scale.
    auto* body = new QHBoxLayout;
    grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    auto* figuresColumn = new QVBoxLayout;
    figuresColumn->addLayout(grid);
    lblInWords = new QLabel(this);
    lblInWords->setObjectName(QStringLiteral("lblInWords"));
    lblInWords->setWordWrap(true);
    lblInWords->setTextFormat(Qt::PlainText);
    // Tab focus lets a screen reader reach the sentence, which is a plain label.
    lblInWords->setFocusPolicy(Qt::TabFocus);
    lblInWords->hide();
    figuresColumn->addWidget(lblInWords);
    figuresColumn->addStretch(1);
    body->addLayout(figuresColumn);
    column->addLayout(body, 1);

    // The chart's module is loaded the first time a chart is made; without it the window works on
    // and says in the chart's place why there is none.
    QString chartProblem;
    // When make fails, balance stays null and chartProblem holds the reason. A centred label then
    // becomes chart, so every later use of chart works either way. showChart draws only when
    // balance is set.
    balance = cChartLoader::make(this, &chartProblem);
    if (balance) {
        chart = balance->view();
    } else {
        auto* notice = new QLabel(
            tr("The balance chart cannot be shown: %1. Reinstalling the game puts it back.").arg(chartProblem),
            this);
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        chart = notice;
    }
    chart->setObjectName(QStringLiteral("chartBalance"));
    chart->setMinimumSize(360, 260);
    chart->setFocusPolicy(Qt::TabFocus);
    chart->setAccessibleName(tr("Balance after each deal"));
    body->addWidget(chart, 1);

    // The decisions that gave up the most, of the column chosen as the figures have them.
    auto* costliestHeading = new QHBoxLayout;
    auto* lblCostliestTitle = new QLabel(tr("Costliest decisions of"), this);
    cboCostliest = new QComboBox(this);
    cboCostliest->setObjectName(QStringLiteral("cboCostliest"));
    cboCostliest->addItems({columnTitle(0), columnTitle(1)});
    // The table starts on All time. Changing the choice redraws the table from the figures already
    // held, without asking the record again.
    cboCostliest->setCurrentIndex(1);
    cboCostliest->setAccessibleName(tr("Costliest decisions of"));
    lblCostliestTitle->setBuddy(cboCostliest);
    costliestHeading->addWidget(lblCostliestTitle);
    costliestHeading->addWidget(cboCostliest);
    costliestHeading->addStretch(1);
    column->addLayout(costliestHeading);
    lblCostliest = new QLabel(this);
    lblCostliest->setObjectName(QStringLiteral("lblCostliest"));
    lblCostliest->setWordWrap(true);
    lblCostliest->hide();
    column->addWidget(lblCostliest);
    tblCostliest = new QTableWidget(0, 7, this);
    tblCostliest->setObjectName(QStringLiteral("tblCostliest"));
    tblCostliest->setAccessibleName(tr("Costliest decisions"));
    tblCostliest->setHorizontalHeaderLabels({tr("When"), tr("Bet"), tr("Your cards"), tr("Dealer shows"),
                                             tr("You played"), tr("Best play"), tr("Given up")});
    tblCostliest->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCostliest->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCostliest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCostliest->verticalHeader()->hide();
    tblCostliest->horizontalHeader()->setStretchLastSection(true);
    // About nine lines of text high, so a long list scrolls inside the table instead of growing
    // the window.
    tblCostliest->setMaximumHeight(tblCostliest->fontMetrics().height() * 9);
    column->addWidget(tblCostliest);
    connect(cboCostliest, &QComboBox::currentIndexChanged, this, [this] { showCostliest(); });

    auto* buttons = new QHBoxLayout;
    cmdResetStatistics = new QPushButton(tr("&Reset statistics…"), this);
    cmdResetStatistics->setObjectName(QStringLiteral("cmdResetStatistics"));
    cmdExport = new QPushButton(tr("&Export…"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Close is the default button, so Enter closes the window, through accept.
    cmdClose->setDefault(true);
    cmdDealAgain = new QPushButton(tr("&Deal again"), this);
    cmdDealAgain->setObjectName(QStringLiteral("cmdDealAgain"));
    // Deal again starts disabled and hidden. setDealAgain shows it, and a selected row enables it.
    cmdDealAgain->setEnabled(false);
    cmdDealAgain->hide();
    cmdPractise = new QPushButton(tr("&Practise…"), this);
    cmdPractise->setObjectName(QStringLiteral("cmdPractise"));
    cmdPractise->hide();
    buttons->addWidget(cmdResetStatistics);
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdDealAgain);
    buttons->addWidget(cmdPractise);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    column->addLayout(buttons);
    connect(cmdResetStatistics, &QPushButton::clicked, this, &frmStatistics::cmdReset_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmStatistics::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdDealAgain, &QPushButton::clicked, this, &frmStatistics::cmdDealAgain_Click);
    connect(cmdPractise, &QPushButton::clicked, this, &frmStatistics::cmdPractise_Click);
    // Any selected cell enables Deal again. showCostliest re-reads the selection after replacing
    // the rows.
    connect(tblCostliest, &QTableWidget::itemSelectionChanged, this,
            [this] { cmdDealAgain->setEnabled(!tblCostliest->selectedItems().isEmpty()); });

    cmdClose->setFocus();
}

// On success, setBetFigures takes over. On failure, the old figures are dropped, so best play and
// luck turn to dashes, and the notice names the file and the error. The redraw happens only if the
// record has already answered; otherwise the first showFigures uses whatever betFigures then
// holds.
void frmStatistics::readBetFigures(const QString& path)
{
    cBetFigures figures;
    std::string error;
    if (figures.load(path.toStdString(), error)) {
        setBetFigures(figures);
        return;
    }
    betFigures.reset();
    lblBetFigures->setText(
        tr("What best play gives at each bet cannot be read from %1 (%2), so the figures of best "
           "play and luck are not shown. Reinstalling the game puts the file back.")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
    lblBetFigures->show();
    if (figuresCame)
        showFigures(shown);
}

void frmStatistics::setBetFigures(const cBetFigures& figures)
{
    // A shared copy, passed to cLuckFigures::of as a raw pointer; null there means the figures are
    // not known.
    betFigures = std::make_shared<const cBetFigures>(figures);
    lblBetFigures->hide();
    if (figuresCame)
        showFigures(shown);
}

void frmStatistics::showEvent(QShowEvent* event)
{
    // The record is read when the window first shows, not while it is being set up.
    if (!readOnce)
        refresh();
    QDialog::showEvent(event);
}

QLabel* frmStatistics::figure(const QString& row, int column) const
{
    const auto found = figures.find(row);
    // Null when the row was never shown or that column's label was not made yet. Unlike labelFor,
    // this lookup never creates anything.
    return found == figures.end() ? nullptr : found->second[column];
}

// Creates labels on first use. The row title goes in column 0 at the grid's next row. The value
// label goes in column+1 of the same row, found from the title's position. Rows therefore stand in
// the order first met. For example, a bonus row that first gets a count after the grid was built
// is appended after Typical luck, not under Bonus hands. Labels are keyed by the translated row
// text.
QLabel* frmStatistics::labelFor(const QString& row, int column)
{
    auto& pair = figures[row];
    if (!pair[column]) {
        if (!rowLabels.count(row)) {
            auto* title = new QLabel(row, this);
            title->setObjectName(QStringLiteral("lblRow"));
            const int r = grid->rowCount();
            grid->addWidget(title, r, 0);
            rowLabels[row] = title;
        }
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(rowLabels[row]), &r, &c, &rs, &cs);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("lblFigure"));
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reachable by Tab, so a screen reader meets every figure in turn.
        value->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(value, r, column + 1);
        pair[column] = value;
    }
    return pair[column];
}

void frmStatistics::setFigure(const QString& row, int column, const QString& value)
{
    QLabel* label = labelFor(row, column);
    label->setText(value);
    // For example, row "Won", column 0 and value "5" give "Won, this session: 5". A figure heard
    // alone then still tells its row and column.
    label->setAccessibleName(QStringLiteral("%1, %2: %3").arg(row, columnTitle(column).toLower(), value));
}

// The order of the setFigure calls is the order of rows in the grid on the first fill. Figures
// that need bet figures or decisions show a dash when these are missing.
void frmStatistics::showTally(const cRecordTally& t, int column)
{
    const auto& c = t.counts;
    const auto count = [](long n) { return QString::number(n); };
    setFigure(tr("Deals played"), column, count(t.deals));
    setFigure(tr("Won"), column, count(c.won));
    setFigure(tr("Pushed"), column, count(c.pushed));
    setFigure(tr("Lost"), column, count(c.lost));
    setFigure(tr("Surrendered"), column, count(c.surrendered));
    setFigure(tr("Blackjacks"), column, count(c.blackjacks));
    setFigure(tr("Bonus hands"), column, count(c.bonusHands));
    // A row for each bonus kind that came, in either column.
    for (int row = 0; row < cRecordTally::bonusRows; ++row) {
        if (shown.allTime.counts.bonus[row] == 0 && shown.session.counts.bonus[row] == 0)
            continue;
        const auto name = cRecordTally::bonusRowName(row);
        // The two leading spaces indent the kind under Bonus hands. The name is translated in the
        // cRecordTally context, where it comes from.
        setFigure(tr("  ") + QCoreApplication::translate("cRecordTally", name.data()),
                  column, count(c.bonus[row]));
    }
    setFigure(tr("Credits staked"), column, count(t.staked));
    setFigure(tr("Credits returned"), column, count(t.returned));
    setFigure(tr("Net"), column, count(t.net()));
    // With betFigures null, bestPlay is empty and every best-play and luck row shows a dash.
    const cLuckFigures luck = cLuckFigures::of(t, betFigures.get());
    setFigure(tr("Credits bet"), column, count(luck.creditsBet));
    setFigure(tr("Return per credit bet"), column,
              luck.returnPerCreditBet ? cNumberWording::decimal(*luck.returnPerCreditBet, 3) : nothingYet());
    const auto& best = luck.bestPlay;
    setFigure(tr("Expected return, best play"), column,
              best ? cNumberWording::decimal(best->expectedReturn, 3) : nothingYet());
    setFigure(tr("Expected net, best play"), column, best ? credits(best->expectedNet) : nothingYet());
    // For example, 45 best plays of 50 decisions pass the fraction 0.9 to percent. With no
    // decisions there is no division and the row shows a dash.
    setFigure(tr("Best-play decisions"), column,
              c.decisions > 0 ? tr("%1 of %2, %3")
                                    .arg(c.bestDecisions)
                                    .arg(c.decisions)
                                    .arg(percent(double(c.bestDecisions) / double(c.decisions)))
                              : nothingYet());
    setFigure(tr("Credits given up by other plays"), column,
              c.decisions > 0 ? credits(c.givenUp) : nothingYet());
    setFigure(tr("Luck"), column, best ? credits(best->luck) : nothingYet());
    setFigure(tr("Typical luck"), column,
              best ? tr("± %1").arg(credits(best->typicalLuck)) : nothingYet());
}

// Returns empty without best-play figures; showFigures then leaves that column out of the
// sentences.
QString frmStatistics::sentence(const cRecordTally& tally) const
{
    const cLuckFigures f = cLuckFigures::of(tally, betFigures.get());
    if (!f.bestPlay)
        return {};
    // Whole credits that add up to the net exactly: luck takes the rounding.
    const long expected = std::lround(f.bestPlay->expectedNet);
    const long givenUp = std::lround(f.givenUp);
    // Example: net 5, expected net 12.6 rounds to 13, given up 4.4 rounds to 4. Luck is then 5 −
    // 13 + 4 = −4, worded "luck took away 4", and 13 − 4 − 4 gives the net of 5 exactly.
    const long luck = f.net - expected + givenUp;
    const QString gave = givenUp == 0 ? tr("gave up nothing")
                                      : tr("gave up %1").arg(wholeCredits(givenUp));
    const QString lucky = luck == 0  ? tr("luck added nothing")
                          : luck > 0 ? tr("luck added %1").arg(luck)
                                     : tr("luck took away %1").arg(-luck);
    return tr("Best play would have expected %1 credits; your decisions %2; %3: a net of %4.")
        .arg(wholeCredits(expected), gave, lucky, wholeCredits(f.net));
}

// The flag is set and the notice shown before asking, so even an answer that came at once would
// find awaitingFigures to clear.
void frmStatistics::refresh()
{
    readOnce = true;
    awaitingFigures = true;
    showWaiting();
    // QPointer becomes null if the window is deleted before the answer comes; the callback then
    // drops the figures.
    QPointer<frmStatistics> self(this);
    history.askFigures([self](const IDealHistory::Figures& figures) {
        if (self)
            self->showFigures(figures);
    });
}

void frmStatistics::showWaiting()
{
    // Figures and reset take the wording over export. A reset ends in a refresh, so its wait is
    // worded as working out the figures.
    const bool waiting = awaitingFigures || awaitingExport || awaitingReset;
    lblWorking->setText(awaitingFigures || awaitingReset ? tr("Working out the figures…")
                                                         : tr("Writing the export…"));
    lblWorking->setVisible(waiting);
    cmdResetStatistics->setEnabled(!waiting);
    cmdExport->setEnabled(!waiting);
}

void frmStatistics::showFigures(const IDealHistory::Figures& figures)
{
    // Stored first: showTally reads shown for the bonus rows, and costliestShown, cmdReset_Click
    // and later bet figures all read it afterwards.
    shown = figures;
    figuresCame = true;
    awaitingFigures = false;
    showWaiting();
    switch (shown.keeping) {
    case IDealHistory::Keeping::Kept: lblKeeping->hide(); break;
    case IDealHistory::Keeping::SessionOnly:
        lblKeeping->setText(tr("Your record cannot be written: All time shows this session only."));
        lblKeeping->show();
        break;
    case IDealHistory::Keeping::ReadOnly:
        lblKeeping->setText(tr("This record was written by a newer version of Tanvaro: it is shown, but "
                                           "this session's deals are not added to it."));
        lblKeeping->show();
        break;
    }
    // The heading row is made once, before any row title, so the headings sit at row 0 above every
    // row. Later calls find "Deals played" and skip this.
    if (grid->rowCount() <= 1 && !rowLabels.count(tr("Deals played"))) {
        auto* blank = new QLabel(this);
        grid->addWidget(blank, 0, 0);
        for (int column = 0; column < 2; ++column) {
            auto* heading = new QLabel(columnTitle(column), this);
            heading->setObjectName(QStringLiteral("lblColumn"));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(heading, 0, column + 1);
        }
    }
    // The bonus-row test reads both columns from shown, so filling the session first does not
    // change which rows exist.
    showTally(shown.session, 0);
    showTally(shown.allTime, 1);
    showChart(shown.balances);


    // One line per column that has a sentence, such as "All time: Best play would have expected
    // …". The label is hidden when neither column has one.
    QStringList sentences;
    for (int column = 0; column < 2; ++column) {
        const QString words = sentence(column == 0 ? shown.session : shown.allTime);
        if (!words.isEmpty())
            sentences << QStringLiteral("%1: %2").arg(columnTitle(column), words);
    }
    lblInWords->setText(sentences.join(QLatin1Char('\n')));
    lblInWords->setVisible(!sentences.isEmpty());
    showCostliest();
}

// Follows the combo: index 0 is this session, any other index is all time.
const std::vector<CostlyDecision>& frmStatistics::costliestShown() const
{
    return cboCostliest->currentIndex() == 0 ? shown.costliestSession : shown.costliestAllTime;
}

void frmStatistics::showCostliest()
{
    const std::vector<CostlyDecision>& rows = costliestShown();
    // The table is rebuilt whole each time: clearContents deletes the old items and setRowCount
    // matches the new list.
    tblCostliest->clearContents();
    tblCostliest->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CostlyDecision& d = rows[static_cast<size_t>(r)];
        // The time is held in milliseconds since the epoch and shown in local time.
        const QString when = QDateTime::fromMSecsSinceEpoch(d.time).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString cells[] = {when,
                                 QString::number(d.betSize),
                                 cPracticeWording::cards(d.hand),
                                 cPracticeWording::cards({d.up}),
                                 cPracticeWording::action(d.action),
                                 cPracticeWording::bestOf(d),
                                 cPracticeWording::credits(d.givenUp)};
        const QString whole = cPracticeWording::costlyRow(d, when);
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The first cell reads the whole row, so a screen reader meeting the row hears it all.
            if (c == 0)
                item->setData(Qt::AccessibleTextRole, whole);
            if (c == 1 || c == 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Every cell of a row without next cards gets this tooltip. Such a row can still be
            // selected, but cmdDealAgain_Click turns it away.
            if (d.nextCards.empty())
                item->setToolTip(cPracticeWording::cannotDealAgain());
            tblCostliest->setItem(r, c, item);
        }
    }
    QString notice;
    // An unreadable review is noted only for All time, and it wins over an empty list. Otherwise
    // an empty list gets the nothing-given-up notice.
    if (!shown.reviewRead && cboCostliest->currentIndex() == 1)
        notice = cPracticeWording::reviewUnreadable();
    else if (rows.empty())
        notice = cPracticeWording::nothingGivenUp();
    // Sized once to what the rows hold: a header that sized itself to its contents would measure
    // every cell at every layout.
    tblCostliest->resizeColumnsToContents();
    lblCostliest->setText(notice);
    lblCostliest->setVisible(!notice.isEmpty());
    cmdDealAgain->setEnabled(!tblCostliest->selectedItems().isEmpty());
}

void frmStatistics::setDealAgain(DealAgainFn fn)
{
    dealAgain = std::move(fn);
    // The button is visible only for a non-empty function, so passing an empty one hides it again.
    cmdDealAgain->setVisible(static_cast<bool>(dealAgain));
}

void frmStatistics::setPractise(PractiseFn fn)
{
    practise = std::move(fn);
    cmdPractise->setVisible(static_cast<bool>(practise));
}

void frmStatistics::cmdDealAgain_Click()
{
    // Nothing happens unless dealAgain is set and a row is both current and selected.
    const int row = tblCostliest->currentRow();
    const std::vector<CostlyDecision>& rows = costliestShown();
    if (!dealAgain || row < 0 || row >= static_cast<int>(rows.size()) ||
        tblCostliest->selectedItems().isEmpty())
        return;
    // A copy, so it stays valid even if a later showFigures replaces the vector in shown. A row
    // with fewer than four next cards gets a message instead of a deal.
    const CostlyDecision chosen = rows[static_cast<size_t>(row)];
    if (chosen.nextCards.size() < 4) {
        message(cPracticeWording::cardsMissing());
        return;
    }
    dealAgain(chosen);
}

void frmStatistics::cmdPractise_Click()
{
    if (practise)
        practise();
}

// The x value is the deal number, counting from 1. Up to 2000 balances are drawn as they are.
// Beyond that, they are cut into at most 1000 stretches, and each stretch gives its lowest and
// highest point.
void frmStatistics::showChart(const std::vector<IDealHistory::BalancePoint>& balances)
{
    QList<QPointF> points;
    const size_t n = balances.size();
    if (n <= chartPointsKept) {
        points.reserve(static_cast<qsizetype>(n));
        for (size_t i = 0; i < n; ++i)
            points.append(QPointF(double(i + 1), balances[i].balance));
    } else {
        // Rounds up. For example, n = 5000 gives 5999 / 1000 = 5 deals per stretch, so 1000
        // stretches and 2000 points. n = 2001 gives 3 per stretch, so 667 stretches and 1334
        // points.
        const size_t stretch = (n + chartPointsKept / 2 - 1) / (chartPointsKept / 2);
        for (size_t from = 0; from < n; from += stretch) {
            const size_t to = std::min(n, from + stretch);
            size_t low = from, high = from;
            for (size_t i = from; i < to; ++i) {
                if (balances[i].balance < balances[low].balance)
                    low = i;
                if (balances[i].balance > balances[high].balance)
                    high = i;
            }
            // The lower index comes first so x keeps rising. In a flat stretch, low equals high
            // and the same point is added twice.
            for (size_t i : {std::min(low, high), std::max(low, high)})
                points.append(QPointF(double(i + 1), balances[i].balance));
        }
    }

    // The deal axis is at least 1 to 2, so a single point still has a range.
    const IBalanceChart::Axis deals{tr("Deals"), 1, std::max<double>(2, double(n))};
    // An empty record keeps this 0 to 1000 balance axis.
    IBalanceChart::Axis balanceAxis{tr("Balance"), 0, 1000};
    if (n > 0) {
        const auto [lo, hi] = std::minmax_element(balances.begin(), balances.end(),
                                                  [](const auto& a, const auto& b) { return a.balance < b.balance; });
        // Padding is 5% of the range, at least 10. A range of 0..100 gets pad 10, giving −10..110.
        // A range of 1000..3000 gets pad 100, giving 900..3100.
        const double pad = std::max(10.0, (hi->balance - lo->balance) * 0.05);
        balanceAxis.low = lo->balance - pad;
        balanceAxis.high = hi->balance + pad;
        // Set on the notice label too when there is no chart, so a screen reader still hears the
        // figures.
        chart->setAccessibleDescription(
            tr("Balance after each of %1 deals and resets: first %2, last %3, lowest %4, highest %5.")
                .arg(n)
                .arg(balances.front().balance)
                .arg(balances.back().balance)
                .arg(lo->balance)
                .arg(hi->balance));
    } else {
        chart->setAccessibleDescription(tr("No deals recorded yet."));
    }
    if (balance)
        balance->draw(points, deals, balanceAxis);
}

void frmStatistics::cmdReset_Click()
{
    // The count comes from the last figures shown, for example "(120 in all)".
    const QString question =
        tr("Reset statistics?\n\nEvery recorded deal (%1 in all) and the balance chart will be "
                       "deleted for good. Your balance stays as it is.")
            .arg(shown.allTime.deals);
    if (!confirm(question))
        return;
    awaitingReset = true;
    showWaiting();
    QPointer<frmStatistics> self(this);
    // Whether the reset fails or not, the figures are asked again, so the window shows what the
    // record holds afterwards. A failure is also told in a message.
    history.clear([self](const std::string& error) {
        if (!self)
            return;
        self->awaitingReset = false;
        if (!error.empty())
            self->message(tr("The statistics could not be reset.\n\n%1").arg(QString::fromStdString(error)));
        if (self)
            self->refresh();
    });
}

void frmStatistics::cmdExport_Click()
{
    // An empty path means the dialog was cancelled, and nothing is asked of the record.
    const QString path = saveAs();
    if (path.isEmpty())
        return;
    awaitingExport = true;
    showWaiting();
    QPointer<frmStatistics> self(this);
    // The path is captured by value for the error message.
    history.exportCsv(path.toStdString(), [self, path](const std::string& error) {
        if (!self)
            return;
        self->awaitingExport = false;
        // An export does not change the figures, so only the wait ends and no refresh follows.
        self->showWaiting();
        if (!error.empty())
            self->message(tr("The record could not be exported to %1.\n\n%2")
                              .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
    });
}
