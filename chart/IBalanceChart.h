#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

// The Statistics window's chart of the balance after each deal. It is made by a module of its own,
// the one part of the program that links the chart library: loaded when the chart is first
// shown, that library's loading and linking stay out of the program's start-up.
class IBalanceChart {
public:
    struct Axis {
        QString title;
        double low = 0;
        double high = 1;
    };

    virtual ~IBalanceChart() = default;
    // The chart's widget: a child of the widget the chart was made for, which owns it (and with it
    // this object).
    virtual QWidget* view() = 0;
    // A line through the points, against the two axes, in place of what was drawn before.
    virtual void draw(const QList<QPointF>& points, const Axis& x, const Axis& y) = 0;
    // The texts the chart shows (its axes' titles), for tests.
    virtual QList<QString> texts() const = 0;
};

// The module's one entry, by this name: a chart made as a child of `parent`.
using MakeBalanceChartFn = IBalanceChart* (*)(QWidget* parent);
inline constexpr char makeBalanceChartName[] = "tanvaroMakeBalanceChart";
