// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart does to a polyline before it is stroked: cutting it at the plot's edge and
// thinning it to the device's pixel columns. Pure functions, no widget.
#pragma once

#include <QPointF>
#include <QRectF>

#include <cmath>
#include <cstddef>
#include <vector>

namespace obrylan {

// Liang-Barsky: shortens a..b to its part inside r; false if none of it is inside.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &r);

// Consecutive points within one device-pixel column (x times `dpr`, floored) collapse to the
// first, the lowest, the highest and the last of them, in their order: the same column
// extents with far fewer segments (a 42,000-point curve becomes a few thousand). Without
// antialiasing that is the same pixels; with it, the many overlapping short segments of the
// full curve blend into a lighter, softer line, so the thinned curve reads a little darker
// and crisper. `out` is emptied first.
void ReduceColumns(const std::vector<QPointF> &in, std::vector<QPointF> &out, double dpr);

// ReduceColumns one point at a time: what it appends to `out` once finished is what
// ReduceColumns makes of the same points, without a copy of them first (a curve cut at the
// plot's edge is thinned as it is cut).
class ColumnReducer
{
public:
    ColumnReducer(std::vector<QPointF> &out, double dpr) : m_out(out), m_dpr(dpr) {}
    void push(const QPointF &p) { push(&p, &p + 1); }
    // The points begin..end in turn, the column's state kept in locals for the run.
    void push(const QPointF *p, const QPointF *end)
    {
        if (p == end)
            return;
        if (m_count == 0) {
            startColumn(*p++);
            m_count = 1;
        }
        const double dpr = m_dpr;
        double column = m_column;
        QPointF lowest = m_lowest, highest = m_highest, last = m_last;
        std::size_t index = m_index, lowestAt = m_lowestAt, highestAt = m_highestAt;
        std::size_t count = m_count;
        for (; p != end; ++p, ++count) {
            // Within the column exactly when floor(v) would be the column: c <= v < c + 1,
            // or v equal to it where c + 1 is c itself (an infinity, or beyond 2^53).
            const double v = p->x() * dpr;
            if ((v >= column && v < column + 1) || v == column) {
                ++index;
                if (p->y() < lowest.y()) {
                    lowest = *p;
                    lowestAt = index;
                }
                if (p->y() > highest.y()) {
                    highest = *p;
                    highestAt = index;
                }
                last = *p;
                continue;
            }
            m_lowest = lowest, m_highest = highest, m_last = last;
            m_index = index, m_lowestAt = lowestAt, m_highestAt = highestAt;
            flushColumn();
            startColumn(*p);
            column = m_column;
            lowest = highest = last = *p;
            index = lowestAt = highestAt = 0;
        }
        m_lowest = lowest, m_highest = highest, m_last = last;
        m_index = index, m_lowestAt = lowestAt, m_highestAt = highestAt;
        m_count = count;
    }
    // The points pushed since the last finish.
    std::size_t count() const { return m_count; }
    // Appends the last column's points; the next push starts a new line.
    void finish()
    {
        if (m_count > 0)
            flushColumn();
        m_count = 0;
    }

private:
    void startColumn(const QPointF &p)
    {
        m_column = std::floor(p.x() * m_dpr);
        m_first = m_lowest = m_highest = m_last = p;
        m_index = m_lowestAt = m_highestAt = 0;
    }
    // A column's first, lowest, highest and last points, in their order, each once.
    void flushColumn()
    {
        const bool lowFirst = m_lowestAt <= m_highestAt;
        const std::size_t a = lowFirst ? m_lowestAt : m_highestAt;
        const std::size_t b = lowFirst ? m_highestAt : m_lowestAt;
        m_out.push_back(m_first);
        if (a > 0)
            m_out.push_back(lowFirst ? m_lowest : m_highest);
        if (b > a)
            m_out.push_back(lowFirst ? m_highest : m_lowest);
        if (m_index > b)
            m_out.push_back(m_last);
    }

    std::vector<QPointF> &m_out;
    double m_dpr;
    std::size_t m_count = 0;
    double m_column = 0.0;
    QPointF m_first, m_lowest, m_highest, m_last;
    std::size_t m_index = 0, m_lowestAt = 0, m_highestAt = 0;
};

} // namespace obrylan
