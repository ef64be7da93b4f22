/*
 * Draws the balance line in a chart view. Each draw clears the old series and axes, then adds one
 * line series with a bottom and a left value axis, whose titles texts() reads back.
 */
#include "cBalanceChart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

cBalanceChart::cBalanceChart(QWidget* parent) : QChartView(new QChart, parent)
{
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setRenderHint(QPainter::Antialiasing);
}

void cBalanceChart::draw(const QList<QPointF>& points, const Axis& x, const Axis& y)
{
    QChart* model = chart();
    // Clearing first leaves just one series and the two new axes after each draw, so texts()
    // returns only the two current titles.
    model->removeAllSeries();
    // The chart gives up an axis it removes, so the old axes are ours to delete.
    for (QAbstractAxis* axis : model->axes()) {
        model->removeAxis(axis);
        delete axis;
    }
    auto* series = new QLineSeries;
    series->replace(points);
    model->addSeries(series);
    // x goes along the bottom and y along the left, and the series is attached to each axis so its
    // ranges scale the line.
    for (const auto& [from, alignment] : {std::pair{&x, Qt::AlignBottom}, std::pair{&y, Qt::AlignLeft}}) {
        auto* axis = new QValueAxis;
        axis->setTitleText(from->title);
        axis->setLabelFormat(QStringLiteral("%d"));
        axis->setRange(from->low, from->high);
        model->addAxis(axis, alignment);
        series->attachAxis(axis);
    }
}

QList<QString> cBalanceChart::texts() const
{
    QList<QString> shown;
    for (QAbstractAxis* axis : chart()->axes())
        shown << axis->titleText();
    return shown;
}
