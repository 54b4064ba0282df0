// SPDX-License-Identifier: GPL-3.0-or-later
// The band of Newton's basins along the bottom of a chart's plot, with its legend: painted
// through the chart's decoration hook. Paints only; knows the polynomial through basins.h.
#pragma once

#include "plot/chartwidget.h"

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace obrylan {

// One colour per zero of ZerosAscending, from the Okabe-Ito set: apart from the curve's
// red, from each other, and for a red-green deficiency too. No vermillion: beside pure red
// it is the one a protanope confuses.
inline const std::array<QColor, 6> BasinColours{
    QColor(0x00, 0x72, 0xb2), // -2.0 blue
    QColor(0xe6, 0x9f, 0x00), // -1.2 orange
    QColor(0x56, 0xb4, 0xe9), // -1.0 sky blue
    QColor(0x00, 0x9e, 0x73), //  1.0 bluish green
    QColor(0xf0, 0xe4, 0x42), //  1.2 yellow
    QColor(0xcc, 0x79, 0xa7), //  2.0 reddish purple
};
// Where no zero is reached: a dark grey, since a middle one is hard to tell from the purple
// and the green with a red-green deficiency.
inline const QColor NoBasinColour(0x55, 0x55, 0x55);

// Installed on a chart with setShown(true); a child of the chart, so it goes with it.
class BasinsBand : public QObject, public ChartDecoration
{
    Q_OBJECT

public:
    // Logical pixels: thin enough to stay in the plot's lower margin.
    static constexpr int BandHeight = 8;

    explicit BasinsBand(ChartWidget *chart);

    void setShown(bool shown);
    // Whether the chart paints it: asked of the chart, so that the two cannot disagree.
    bool isShown() const { return m_chart->hasDecoration(this); }

    void paint(QPainter &painter, const ChartWidget &chart) const override;

    // For the tests: the device-pixel rectangle of the band and of the legend as last
    // painted, the answers of its columns, and how often they were computed.
    QRect bandDeviceRect() const { return m_bandRect; }
    QRectF legendRect() const { return m_legendRect; }
    const std::vector<std::int8_t> &columns() const { return m_columns; }
    int computations() const { return m_computations; }

    // The text of the legend item of zero i of ZerosAscending (NoBasin: the grey one).
    static QString LegendText(int zero);

private:
    void paintLegend(QPainter &painter, const ChartWidget &chart, const QRectF &plot,
                     double bandTop) const;

    ChartWidget *m_chart;

    // The columns for the range, size and scale they were computed for.
    struct Key {
        double firstCentre = 0.0;
        double step = 0.0;
        int count = -1;
        const void *function = nullptr; // the objective the columns were answered for
        bool operator==(const Key &) const = default;
    };
    mutable Key m_key;
    mutable std::vector<std::int8_t> m_columns;
    mutable int m_computations = 0;
    mutable QRect m_bandRect;
    mutable QRectF m_legendRect;
};

} // namespace obrylan
