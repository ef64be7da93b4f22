/*
 * Paints the strategy chart and the return to player into an off-screen QImage and saves it as
 * PNG. save starts a QGuiApplication when none exists, because text needs one. It then sizes the
 * image from the section row counts and draws section 0 as the left panel, with sections 1 and 2
 * stacked on the right. Each panel goes through drawSection, which answers where the next section
 * may begin. A legend of the five actions and a footnote fill the bottom.
 */
#include "cChartPainter.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

namespace {

// Pixel sizes for one chart cell, the row-label column, the outer margin and the gap between the
// two panels.
constexpr int cellW = 38, cellH = 26, labelW = 56, margin = 24, gap = 36;

QColor colourOf(OddsAction a)
{
    switch (a) {
    case OddsAction::Stand: return QColor(242, 201, 76);
    case OddsAction::Hit: return QColor(245, 245, 240);
    case OddsAction::Double: return QColor(111, 191, 115);
    case OddsAction::Split: return QColor(110, 160, 230);
    case OddsAction::Surrender: return QColor(225, 110, 100);
    }
    // Reached only by a value outside the five listed actions.
    return Qt::gray;
}

// One section: its title, the up-card header and the rows. Answers the height used.
int drawSection(QPainter& p, const cStrategyChart::Section& s, int x, int y)
{
    QFont bold("DejaVu Sans", 11, QFont::Bold);
    QFont plain("DejaVu Sans", 10);
    QFont cell("DejaVu Sans", 11, QFont::Bold);
    p.setPen(Qt::white);
    p.setFont(bold);
    p.drawText(QRect(x, y, labelW + 10 * cellW, cellH), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(s.title));
    y += cellH;
    p.setFont(plain);
    p.drawText(QRect(x, y, labelW - 6, cellH), Qt::AlignRight | Qt::AlignVCenter, "up:");
    for (int c = 0; c < cStrategyChart::columns; ++c)
        p.drawText(QRect(x + labelW + c * cellW, y, cellW, cellH), Qt::AlignCenter,
                   QString::fromStdString(cStrategyChart::upLabel(c)));
    y += cellH;
    for (const auto& row : s.rows) {
        p.setPen(Qt::white);
        p.setFont(plain);
        p.drawText(QRect(x, y, labelW - 6, cellH), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(row.label));
        for (int c = 0; c < cStrategyChart::columns; ++c) {
            const QRect r(x + labelW + c * cellW, y, cellW, cellH);
            p.fillRect(r, colourOf(row.cells[c].action));
            p.setPen(QColor(40, 40, 40));
            // The rectangle is shrunk by one pixel so the outline stays inside the filled cell
            // rather than spilling onto its neighbours.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setFont(cell);
            const QString letter(QChar(cStrategyChart::letter(row.cells[c].action)));
            // An asterisk marks a cell whose hand varies, matching the footnote under the legend.
            p.drawText(r, Qt::AlignCenter, row.cells[c].varies ? letter + "*" : letter);
        }
        y += cellH;
    }
    // Answers the y just below the last row, so the caller can place the next section under it.
    return y;
}

} // namespace

cChartPainter::cChartPainter(const cStrategyChart& chart, const cOddsAnalysis& odds)
    : chart(chart), odds(odds)
{
}

bool cChartPainter::save(const std::string& file) const
{
    // Text needs a GUI application; this tool has no window, so it paints off screen.
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        // A platform already named in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QGuiApplication keeps references to argc and argv, which must
        // outlive it. app is declared first, so it is destroyed after the painter and the image.
        static int argc = 1;
        static char name[] = "tanvaro-odds";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    const auto& sections = chart.sections();
    const int panelW = labelW + cStrategyChart::columns * cellW;
    // Needs at least three sections. The left panel takes its rows plus a title and an up-card
    // row. The right panel takes both sections' rows plus two of each, and one more row for the
    // half-cell gap.
    const int rowsLeft = static_cast<int>(sections[0].rows.size()) + 2;
    const int rowsRight = static_cast<int>(sections[1].rows.size() + sections[2].rows.size()) + 4;
    const int top = 84;
    const int width = 2 * margin + 2 * panelW + gap;
    // The 110 pixels below hold the legend and footnote. With 17 rows on the left and 10 and 9 on
    // the right, rowsLeft is 19 and rowsRight 23, so the height is 84 + 24 × 26 + 110 = 818.
    const int height = top + std::max(rowsLeft, rowsRight + 1) * cellH + 110;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0, 76, 7));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(Qt::white);
    p.setFont(QFont("DejaVu Sans", 17, QFont::Bold));
    p.drawText(QRect(margin, 12, width - 2 * margin, 32), Qt::AlignLeft | Qt::AlignVCenter,
               "Tanvaro: best play of the first two cards");
    p.setFont(QFont("DejaVu Sans", 10));
    p.drawText(QRect(margin, 44, width - 2 * margin, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QString("Six 48-card decks, dealer hits soft 17. Bet %1: return to player %2 %.")
                   .arg(odds.payTable().betSize())
                   .arg(100 * (1 + odds.expectedReturn()), 0, 'f', 2));

    const int leftX = margin, rightX = margin + panelW + gap;
    drawSection(p, sections[0], leftX, top);
    int y = drawSection(p, sections[1], rightX, top);
    // The third section starts half a cell below where the second ended.
    drawSection(p, sections[2], rightX, y + cellH / 2);

    // Legend.
    int ly = height - 96;
    int lx = margin;
    p.setFont(QFont("DejaVu Sans", 10));
    for (OddsAction a : {OddsAction::Hit, OddsAction::Stand, OddsAction::Double, OddsAction::Split,
                         OddsAction::Surrender}) {
        const QRect box(lx, ly, cellW, cellH);
        p.fillRect(box, colourOf(a));
        p.setPen(QColor(40, 40, 40));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
        p.drawText(box, Qt::AlignCenter, QString(QChar(cStrategyChart::letter(a))));
        p.setPen(Qt::white);
        p.setFont(QFont("DejaVu Sans", 10));
        const QString name = QString::fromStdString(oddsActionName(a));
        p.drawText(QRect(lx + cellW + 6, ly, 110, cellH), Qt::AlignLeft | Qt::AlignVCenter, name);
        // Each legend entry takes its box plus the name area, 158 pixels in all.
        lx += cellW + 120;
    }
    p.setPen(Qt::white);
    p.drawText(QRect(margin, ly + cellH + 8, width - 2 * margin, 50), Qt::AlignLeft | Qt::TextWordWrap,
               "*  some cards or suits making this hand are better played otherwise (see docs/ODDS.md). "
               "Surrender comes before the dealer peeks. Never take insurance. Later decisions "
               "(after a hit or a split) follow the analysis hand by hand.");
    // Painting must finish before the image is saved.
    p.end();
    // False when Qt cannot write the file.
    return image.save(QString::fromStdString(file), "PNG");
}
