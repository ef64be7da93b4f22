/*
 * Shows the best play for each bet as three colour-coded tables (hard totals, soft hands, pairs),
 * read from a chart file. Notes, a coach check box and a PDF export sit alongside, in a window
 * that stays open beside the table. The bet chosen in cboBet picks the chart. fill rebuilds every
 * table, the legend and the notes from that chart, then ends in markHand, which highlights the
 * cell of the hand in play. follow takes the deal engine, moves the shown bet with the table's
 * bet, and works out that hand's cell. Each cell is compared with the chart of the default bet,
 * and differences are marked in the cells, the descriptions and the PDF.
 */
#include "frmStrategy.h"

#include "cWindowLook.h"
#include "model/TableRules.h"
#include "odds/cComposition.h"
#include "odds/cFamiliarChart.h"
#include "odds/cHintPosition.h"
#include "odds/cStrategyChartFile.h"
#include "table/cDealEngine.h"
#include "text/cNumberWording.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Every other bet's chart is compared cell by cell with this bet's chart.
constexpr int comparedBet = TableRules::defaultBet; // cells that differ from this bet are marked
// Fixed cell size in pixels. fill sizes each table from these values so no table ever scrolls.
constexpr int cellWidth = 34;
constexpr int cellHeight = 20;

// The same colours fill the window's cells and the PDF's cell backgrounds. Any other value gets
// white.
QColor colourOf(OddsAction a)
{
    switch (a) {
    case OddsAction::Hit: return QColor(0xf3, 0xa5, 0x9f);
    case OddsAction::Stand: return QColor(0xf6, 0xe3, 0x7c);
    case OddsAction::Double: return QColor(0x94, 0xd3, 0x8c);
    case OddsAction::Split: return QColor(0x8e, 0xc1, 0xee);
    case OddsAction::Surrender: return QColor(0xc9, 0xc9, 0xc9);
    }
    return Qt::white;
}

// The html escape of a plain text.
QString chartHtmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

frmStrategy::frmStrategy(const QString& chartFile, MessageFn message, QWidget* parent)
    : QDialog(parent), message(std::move(message))
{
    setObjectName(QStringLiteral("frmStrategy"));
    setWindowTitle(tr("Strategy"));
    // A window of its own with a close button and no modality, so play can go on while it is open.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFont(cWindowLook::defaultFont());

    std::string error;
    // On failure, charts stays empty and error keeps the reason for the notice below.
    if (auto read = cStrategyChartFile::read(chartFile.toStdString(), error))
        charts = std::move(*read);

    lblBet = new QLabel(tr("&Bet:"), this);
    lblBet->setObjectName(QStringLiteral("lblBet"));
    cboBet = new QComboBox(this);
    cboBet->setObjectName(QStringLiteral("cboBet"));
    cboBet->setAccessibleName(tr("Bet"));
    lblBet->setBuddy(cboBet);
    // One entry per allowed bet. Its data is the bet as an int, which shownBet reads.
    for (int bet = TableRules::minBet; bet <= TableRules::maxBet; bet += TableRules::betStep)
        cboBet->addItem(QString::number(bet), bet);
    lblLegend = new QLabel(this);
    lblLegend->setObjectName(QStringLiteral("lblLegend"));
    lblLegend->setTextFormat(Qt::RichText);
    lblLegend->setWordWrap(true);

    auto makeTable = [this](const char* name, const QString& title) {
        auto* t = new QTableWidget(this);
        t->setObjectName(QLatin1String(name));
        t->setAccessibleName(title);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->horizontalHeader()->setDefaultSectionSize(cellWidth);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setDefaultSectionSize(cellHeight);
        t->setColumnCount(cStrategyChart::columns);
        QStringList columns;
        for (int c = 0; c < cStrategyChart::columns; ++c) {
            const int up = cStrategyChart::upRanks[c];
            // Columns follow cStrategyChart::upRanks. A rank is shown one above its index, so 1
            // shows as "2"; ten-value cards show as J/Q/K and the ace as A. These header texts are
            // reused in the descriptions and notes.
            columns << (up == cComposition::tenValue ? tr("J/Q/K")
                        : up == cComposition::ace    ? tr("A")
                                                     : QString::number(up + 1));
        }
        t->setHorizontalHeaderLabels(columns);
        return t;
    };
    tblHard = makeTable("tblHard", tr("Hard totals"));
    tblSoft = makeTable("tblSoft", tr("Soft hands"));
    tblPairs = makeTable("tblPairs", tr("Pairs"));

    txtNotes = new QTextBrowser(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setAccessibleName(tr("Notes"));
    txtNotes->setOpenLinks(false);
    txtNotes->setMinimumHeight(150);

    chkCoach = new QCheckBox(tr("&Coach me"), this);
    chkCoach->setObjectName(QStringLiteral("chkCoach"));
    chkCoach->setAccessibleDescription(tr("Stops a play that is not the best before it is made"));
    cmdSavePdf = new QPushButton(tr("Save as &PDF\u2026"), this);
    cmdSavePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdSavePdf->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(lblBet);
    top->addWidget(cboBet);
    top->addStretch(1);
    // The lambda is called at once. It puts the hard-totals title over its table, as the table's
    // buddy.
    auto* heads = [this](QTableWidget* t, const QString& title) {
        auto* box = new QVBoxLayout;
        auto* label = new QLabel(title, this);
        label->setBuddy(t);
        box->addWidget(label);
        box->addWidget(t);
        return box;
    }(tblHard, tr("Hard totals"));
    heads->addStretch(1);
    auto* right = new QVBoxLayout;
    // Soft hands and pairs are stacked in the right-hand column.
    for (auto [t, title] : {std::pair{tblSoft, tr("Soft hands")}, std::pair{tblPairs, tr("Pairs")}}) {
        auto* label = new QLabel(title, this);
        label->setBuddy(t);
        right->addWidget(label);
        right->addWidget(t);
    }
    right->addStretch(1);
    auto* chartRow = new QHBoxLayout;
    chartRow->addLayout(heads);
    chartRow->addSpacing(12);
    chartRow->addLayout(right);
    chartRow->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkCoach);
    bottom->addStretch(1);
    bottom->addWidget(cmdSavePdf);
    bottom->addWidget(cmdClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(lblLegend);
    all->addLayout(chartRow);
    all->addWidget(txtNotes, 1);
    all->addLayout(bottom);

    // Set before the signal is connected, so this does not fill. fill runs once, explicitly, at
    // the end of the constructor.
    cboBet->setCurrentIndex(cboBet->findData(comparedBet));
    connect(cboBet, &QComboBox::currentIndexChanged, this, [this] { fill(); });
    connect(chkCoach, &QCheckBox::toggled, this, &frmStrategy::coachToggled);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmStrategy::cmdSavePdf_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    // With no charts, chart() is null, so the fill below returns at once and the notes keep this
    // message.
    if (charts.empty()) {
        // One clear message in the window itself; the coach still works.
        for (QTableWidget* t : {tblHard, tblSoft, tblPairs})
            t->hide();
        cboBet->setEnabled(false);
        cmdSavePdf->setEnabled(false);
        txtNotes->setPlainText(
            tr("The strategy charts cannot be shown: the file %1 cannot be used (%2). Reinstalling "
               "the game puts it back.")
                .arg(chartFile, QString::fromStdString(error)));
    }
    fill();
}

// Linear search that returns the first chart of that bet, or null. chart() and fill take null to
// mean there is nothing to show.
const cStrategyChart* frmStrategy::chartOf(int bet) const
{
    for (const cStrategyChart& c : charts)
        if (c.betSize() == bet)
            return &c;
    return nullptr;
}

const cStrategyChart* frmStrategy::chart() const
{
    return chartOf(shownBet());
}

int frmStrategy::shownBet() const
{
    return cboBet->currentData().toInt();
}

void frmStrategy::showBet(int bet)
{
    // Only an existing entry that differs from the current one changes the combo. Its
    // currentIndexChanged signal then runs fill; asking for the same bet does nothing.
    const int index = cboBet->findData(bet);
    if (index >= 0 && index != cboBet->currentIndex())
        cboBet->setCurrentIndex(index); // fills
}

void frmStrategy::setCoach(bool on)
{
    // Signals are blocked, so setting the box from outside does not call coachToggled back.
    const QSignalBlocker quiet(chkCoach);
    chkCoach->setChecked(on);
}

QTableWidget* frmStrategy::table(int section) const
{
    // Section 0 is hard totals, 1 is soft hands, and any other number is pairs.
    return section == 0 ? tblHard : section == 1 ? tblSoft : tblPairs;
}

// For example, "Hard 12", "Soft A,7" for rank index 6, and "J,J / Q,Q / K,K" for a pair of tens.
QString frmStrategy::rowName(const cStrategyChart::Row& row) const
{
    auto rank = [](int r) {
        return r == cComposition::ace ? tr("A") : QString::number(r + 1);
    };
    switch (row.kind) {
    case cStrategyChart::RowKind::Hard: return tr("Hard %1").arg(row.value);
    case cStrategyChart::RowKind::Soft: return tr("Soft A,%1").arg(rank(row.value));
    case cStrategyChart::RowKind::Pair:
        if (row.value == cComposition::tenValue)
            return tr("J,J / Q,Q / K,K");
        return tr("%1,%1").arg(rank(row.value));
    }
    return {};
}

namespace {

QString actionWord(OddsAction a)
{
    switch (a) {
    case OddsAction::Hit: return frmStrategy::tr("Hit");
    case OddsAction::Stand: return frmStrategy::tr("Stand");
    case OddsAction::Double: return frmStrategy::tr("Double");
    case OddsAction::Split: return frmStrategy::tr("Split");
    case OddsAction::Surrender: return frmStrategy::tr("Surrender");
    }
    return {};
}

QString letterOf(OddsAction a)
{
    switch (a) {
    case OddsAction::Hit: return frmStrategy::tr("H");
    case OddsAction::Stand: return frmStrategy::tr("S");
    case OddsAction::Double: return frmStrategy::tr("D");
    case OddsAction::Split: return frmStrategy::tr("P");
    case OddsAction::Surrender: return frmStrategy::tr("R");
    }
    return {};
}

// "Surrender, else Hit" where the best play is not always on offer; the play's word otherwise.
QString playWords(const cStrategyChart::Cell& cell)
{
    // A surrender cell also names the play to make when surrender is not offered, such as
    // "Surrender, else Hit".
    if (cell.action == OddsAction::Surrender)
        return frmStrategy::tr("%1, else %2").arg(actionWord(cell.action), actionWord(cell.second));
    return actionWord(cell.action);
}

QString playLetters(const cStrategyChart::Cell& cell)
{
    // For example, "R/H", as the legend explains.
    if (cell.action == OddsAction::Surrender)
        return letterOf(cell.action) + QLatin1Char('/') + letterOf(cell.second);
    return letterOf(cell.action);
}

QString chartCredits(double value)
{
    return cNumberWording::decimal(value, 2);
}

QString rankWord(int r)
{
    if (r == cComposition::ace)
        return frmStrategy::tr("A");
    if (r == cComposition::tenValue)
        return frmStrategy::tr("J/Q/K");
    return QString::number(r + 1);
}

QString suitsWords(OddsSuits s)
{
    // The suits of an exception's two cards, as worded in the notes.
    switch (s) {
    case OddsSuits::Mixed: return frmStrategy::tr("of mixed suits");
    case OddsSuits::Suited: return frmStrategy::tr("of one suit, not spades");
    case OddsSuits::Spades: return frmStrategy::tr("of spades");
    }
    return {};
}

} // namespace

// Returns empty for a missing chart or any index out of range. Otherwise it gives, for example,
// "Hard 16 against J/Q/K: Surrender, else Hit", adds the varies note, and adds the default bet's
// play where it differs.
QString frmStrategy::cellDescription(int section, int row, int column) const
{
    const cStrategyChart* shown = chart();
    if (!shown || section < 0 || section >= static_cast<int>(shown->sections().size()))
        return {};
    const auto& rows = shown->sections()[section].rows;
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= cStrategyChart::columns)
        return {};
    const cStrategyChart::Cell& cell = rows[row].cells[column];
    QString text = tr("%1 against %2: %3")
                       .arg(rowName(rows[row]), table(section)->horizontalHeaderItem(column)->text(),
                            playWords(cell));
    if (cell.varies)
        text += tr("; some cards play otherwise, see the notes");
    const cStrategyChart* compared = chartOf(comparedBet);
    // The other cell is taken from the same section, row and column of the compared chart. Here
    // only a different action, or a different second play when the action is Surrender, counts as
    // differing.
    if (compared && compared != shown) {
        const cStrategyChart::Cell& other = compared->sections()[section].rows[row].cells[column];
        if (other.action != cell.action || (cell.action == OddsAction::Surrender && other.second != cell.second))
            text += tr("; at a bet of %1: %2").arg(comparedBet).arg(playWords(other));
    }
    return text;
}

void frmStrategy::fill()
{
    const cStrategyChart* shown = chart();
    if (!shown)
        return;
    const cStrategyChart* compared = chartOf(comparedBet);
    // At most three sections, one per table.
    for (int s = 0; s < static_cast<int>(shown->sections().size()) && s < 3; ++s) {
        QTableWidget* t = table(s);
        const auto& rows = shown->sections()[s].rows;
        t->setRowCount(static_cast<int>(rows.size()));
        QStringList names;
        for (const auto& row : rows)
            names << rowName(row);
        t->setVerticalHeaderLabels(names);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < cStrategyChart::columns; ++c) {
                const cStrategyChart::Cell& cell = rows[r].cells[c];
                const cStrategyChart::Cell& other = compared->sections()[s].rows[r].cells[c];
                // Here a different second play counts even when the action is not Surrender.
                const bool differs = shown != compared && (other.action != cell.action ||
                                                           other.second != cell.second);
                // For example, a surrender cell that varies and differs reads "R/H*•".
                QString letters = playLetters(cell);
                if (cell.varies)
                    letters += QLatin1Char('*');
                if (differs)
                    letters += QStringLiteral("\u2022");
                auto* item = t->item(r, c);
                // Items are kept from one fill to the next and made only when missing.
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignCenter);
                    t->setItem(r, c, item);
                }
                item->setText(letters);
                item->setBackground(colourOf(cell.action));
                item->setForeground(Qt::black);
                QFont f = item->font();
                // Bold marks a differing cell, alongside the bullet.
                f.setBold(differs);
                item->setFont(f);
                item->setData(Qt::AccessibleTextRole, cellDescription(s, r, c));
                item->setToolTip(cellDescription(s, r, c));
            }
        }
        // As large as its cells: no scrolling inside a chart.
        const int width = t->verticalHeader()->sizeHint().width() + cStrategyChart::columns * cellWidth +
                          2 * t->frameWidth();
        const int height = t->horizontalHeader()->sizeHint().height() +
                           static_cast<int>(rows.size()) * cellHeight + 2 * t->frameWidth();
        t->setFixedSize(width, height);
    }
    lblLegend->setText(
        tr("H Hit, S Stand, D Double, P Split, R/x Surrender, else x (a split hand cannot "
           "surrender). * some cards of the hand play otherwise. \u2022 differs from a bet of %1.")
            .arg(comparedBet));
    txtNotes->setHtml(notesHtml());
    // Last, because the backgrounds just set overwrote any highlight, which markHand puts back.
    markHand();
}

// Builds two lists: hands whose exact cards beat their row's play, then cells that part from the
// familiar chart. Every piece of text is HTML-escaped.
QString frmStrategy::notesHtml() const
{
    const cStrategyChart* shown = chart();
    if (!shown)
        return {};
    const int bet = shown->betSize();
    QString out = QStringLiteral("<p><b>%1</b></p><ul>").arg(chartHtmlText(tr("Where the cards matter, not only the total")));
    for (const cStrategyChart::Exception& e : shown->handExceptions()) {
        QString cards = rankWord(e.rankA) + QLatin1Char(',') + rankWord(e.rankB);
        if (e.suitsMatter)
            cards += QLatin1Char(' ') + suitsWords(e.suits);
        // Credits are the difference in expected value times the bet; for example, 0.03 at a bet
        // of 10 gives 0.30.
        out += QStringLiteral("<li>%1</li>")
                   .arg(chartHtmlText(tr("%1 against %2: %3, not %4 as its row; %5 credits better")
                                 .arg(cards, tblHard->horizontalHeaderItem(e.column)->text(),
                                      actionWord(e.best), actionWord(e.rowAction),
                                      chartCredits((e.value - e.rowValue) * bet))));
    }
    out += QStringLiteral("</ul><p><b>%1</b></p><ul>")
               .arg(chartHtmlText(tr("Where these rules part from the familiar chart")));
    for (int s = 0; s < static_cast<int>(shown->sections().size()); ++s) {
        const auto& rows = shown->sections()[s].rows;
        for (const auto& row : rows) {
            for (int c = 0; c < cStrategyChart::columns; ++c) {
                const cStrategyChart::Cell& cell = row.cells[c];
                const OddsAction familiar = cFamiliarChart::play(row.kind, row.value, c);
                // A cell is skipped where it agrees with the familiar chart, or where the familiar
                // play's value in it is NaN, so no difference can be given.
                if (familiar == cell.action || std::isnan(cell.valueOf(familiar)))
                    continue;
                out += QStringLiteral("<li>%1</li>")
                           .arg(chartHtmlText(tr("%1 against %2: %3, where the familiar chart says %4; "
                                        "%5 credits better")
                                         .arg(rowName(row), table(s)->horizontalHeaderItem(c)->text(),
                                              actionWord(cell.action), actionWord(familiar),
                                              chartCredits((cell.valueOf(cell.action) - cell.valueOf(familiar)) * bet))));
            }
        }
    }
    out += QStringLiteral("</ul><p>%1</p>")
               .arg(chartHtmlText(tr("Credits are the expected net of a hand at a bet of %1, per the "
                            "analysis of these rules.").arg(bet)));
    return out;
}

void frmStrategy::follow(const cDealEngine& engine)
{
    // The shown bet follows the table only when the table's bet changes. A bet picked in the
    // window therefore stays until the table's bet changes.
    if (engine.getBetSize() != tableBet) {
        tableBet = engine.getBetSize();
        showBet(tableBet);
    }
    // Cleared first: with no hint position there is no hand, and markHand clears the description.
    hand.reset();
    if (const auto position = cHintPosition::of(engine)) {
        HandCell h;
        for (const cCard& card : position->hand)
            h.ranks.push_back(cComposition::rankOf(card));
        // A pair needs splitting allowed and two cards of the same rank itself. For example, K and
        // Q both count as ten-valued but are not a pair.
        h.pair = position->canSplit && position->hand.size() == 2 &&
                 position->hand[0].rank() == position->hand[1].rank();
        h.column = cStrategyChart::columnOf(cComposition::rankOf(position->up));
        hand = h;
    }
    markHand();
}

void frmStrategy::markHand()
{
    const cStrategyChart* shown = chart();
    if (!shown)
        return;
    // Every cell its own colours again, then the hand's cell in the table's highlight.
    for (int s = 0; s < 3; ++s) {
        QTableWidget* t = table(s);
        const auto& rows = shown->sections()[s].rows;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem* item = t->item(r, c)) {
                    item->setBackground(colourOf(rows[r].cells[c].action));
                    item->setForeground(Qt::black);
                }
    }
    std::optional<cStrategyChart::Place> place;
    if (hand)
        place = shown->placeOf(hand->ranks, hand->pair);
    if (!place) {
        // No hand clears the description; a hand without a cell says so.
        setAccessibleDescription(hand ? tr("The hand in play has no cell in the charts.") : QString());
        return;
    }
    if (QTableWidgetItem* item = table(place->section)->item(place->row, hand->column)) {
        // The highlight uses the window palette's highlight colours, so it follows the platform's
        // theme.
        item->setBackground(palette().color(QPalette::Highlight));
        item->setForeground(palette().color(QPalette::HighlightedText));
    }
    setAccessibleDescription(tr("Your hand: %1.").arg(cellDescription(place->section, place->row, hand->column)));
}

QString frmStrategy::chartsHtml() const
{
    const cStrategyChart* shown = chart();
    // Copies a table from its headers and its items' text, so the * and • marks carry over. Each
    // cell's background comes from its action's colour.
    auto chartHtml = [&](int s) {
        QTableWidget* t = table(s);
        QString out = QStringLiteral("<p><b>%1</b></p>"
                                     "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th></th>")
                          .arg(chartHtmlText(t->accessibleName()));
        for (int c = 0; c < cStrategyChart::columns; ++c)
            out += QStringLiteral("<th>%1</th>").arg(chartHtmlText(t->horizontalHeaderItem(c)->text()));
        out += QStringLiteral("</tr>");
        for (int r = 0; r < t->rowCount(); ++r) {
            out += QStringLiteral("<tr><th align=\"left\">%1</th>").arg(chartHtmlText(t->verticalHeaderItem(r)->text()));
            for (int c = 0; c < cStrategyChart::columns; ++c) {
                const cStrategyChart::Cell& cell = shown->sections()[s].rows[r].cells[c];
                out += QStringLiteral("<td align=\"center\" bgcolor=\"%1\">%2</td>")
                           .arg(colourOf(cell.action).name(), chartHtmlText(t->item(r, c)->text()));
            }
            out += QStringLiteral("</tr>");
        }
        return out + QStringLiteral("</table>");
    };
    // The hard totals beside the soft hands and the pairs.
    return QStringLiteral("<h2>%1</h2><table cellspacing=\"12\"><tr><td valign=\"top\">%2</td>"
                          "<td valign=\"top\">%3%4</td></tr></table><p>%5</p>")
        .arg(chartHtmlText(tr("Strategy at a bet of %1").arg(shown->betSize())), chartHtml(0), chartHtml(1),
             chartHtml(2), chartHtmlText(lblLegend->text()));
}

void frmStrategy::cmdSavePdf_Click()
{
    // The default file name carries the bet, for example strategy-10.pdf.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as PDF"), tr("strategy-%1.pdf").arg(shownBet()), tr("PDF files (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

// Returns false with no chart, or when opening, painting or committing fails; each of the last
// three is told in a message. QSaveFile replaces the file at path only on commit, so a failed save
// leaves any existing file as it was.
bool frmStrategy::savePdf(const QString& path)
{
    if (!chart())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        message(tr("The charts could not be saved as %1: %2.").arg(path, file.errorString()));
        return false;
    }
    {
        // The writer has its own scope, so it is destroyed and finishes the PDF into the file
        // before commit.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(tr("Strategy at a bet of %1").arg(shownBet()));
        writer.setCreator(QStringLiteral("Tanvaro"));
        QTextDocument doc;
        QFont f = font();
        f.setPointSizeF(8);
        doc.setDefaultFont(f);
        doc.setHtml(chartsHtml() + notesHtml());
        // Laid out 900 units wide, then scaled to fit the page.
        doc.setTextWidth(900);
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Cancelled, so the commit below is never reached and path is not replaced.
            file.cancelWriting();
            message(tr("The charts could not be saved as %1.").arg(path));
            return false;
        }
        // The whole document scaled to one page.
        const QSizeF size = doc.size();
        // The smaller ratio fits the document both ways. At 300 dpi, an A4 width less 12 mm
        // margins is about 2197 pixels, so a document 900 wide is scaled by about 2.44 unless its
        // height limits it further.
        const double scale = std::min(writer.width() / size.width(), writer.height() / size.height());
        painter.scale(scale, scale);
        doc.drawContents(&painter);
        painter.end();
    }
    if (!file.commit()) {
        message(tr("The charts could not be saved as %1: %2.").arg(path, file.errorString()));
        return false;
    }
    return true;
}
