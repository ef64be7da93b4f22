// The chart module's entry, looked up by name when the Statistics window first shows its chart.
#include "cBalanceChart.h"

extern "C" Q_DECL_EXPORT IBalanceChart* tanvaroMakeBalanceChart(QWidget* parent)
{
    return new cBalanceChart(parent);
}
