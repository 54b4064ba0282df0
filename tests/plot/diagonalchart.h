// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the chart's tests: a small visible chart with one known line, ready for the mouse.
#pragma once

#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QTest>

#include <memory>

// A diagonal from (0, 0) to (10, 10) on a visible 400 x 300 chart; null if it is not exposed.
inline std::unique_ptr<obrylan::ChartWidget> DiagonalChart()
{
    using namespace obrylan;
    auto chart = std::make_unique<ChartWidget>();
    chart->resize(400, 300);
    Layer *line = chart->addLayer("line", LayerKind::Line, XOrder::Ascending, QColor(255, 0, 0));
    line->AddPoint(0, 0);
    line->AddPoint(10, 10);
    chart->show();
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    return chart;
}
