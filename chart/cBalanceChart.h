#pragma once

#include "chart/IBalanceChart.h"

#include <QChartView>

// The balance chart drawn with Qt Charts: one line series on two value axes, no legend.
class cBalanceChart : public QChartView, public IBalanceChart {
public:
    explicit cBalanceChart(QWidget* parent);

    QWidget* view() override { return this; }
    void draw(const QList<QPointF>& points, const Axis& x, const Axis& y) override;
    QList<QString> texts() const override;
};
