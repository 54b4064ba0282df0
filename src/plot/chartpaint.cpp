// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's painting: one path for the screen, the copies and the paper; the frame, the
// grid, the layers (lines cut and thinned, markers) and the decorations.
#include "chartlayout.h"

#include "laidtext.h"
#include "polyline.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace obrylan {

namespace {

// The line painter's scratch, shared by every chart (they paint one at a time, on the GUI
// thread): a line's points mapped (a plain curve's, or a run of one colour), and the piece
// inside the plot thinned.
std::vector<QPointF> ScratchRun;
std::vector<QPointF> ScratchReduced;

// Columns per unit of a page a line is thinned to (a screen takes one per device pixel).
constexpr double PaperColumnsPerUnit = 8.0;

// The centre of the pixel that holds v: grid lines, ticks and rows of lines along the
// axis all use it, so that they meet on the same pixels.
double PixelCentre(double v)
{
    return std::floor(v) + 0.5;
}

// A logical coordinate moved to the nearest device pixel edge.
double DeviceEdge(double v, double dpr)
{
    return std::round(v * dpr) / dpr;
}

// Device pixels per unit: the screen's ratio, times the scale of a copy.
double DevicePixelsPerUnit(const QPainter &painter)
{
    return (painter.device() ? painter.device()->devicePixelRatioF() : 1.0)
           * std::sqrt(std::abs(painter.worldTransform().determinant()));
}

bool OnPaper(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() != QPaintEngine::Raster;
}

// A page (a PDF, a printer) is thinned to columns far finer than its units, so that the
// line stays smooth however closely the page is looked at.
double ColumnsPerUnit(const QPainter &painter)
{
    const double dpr = DevicePixelsPerUnit(painter);
    return OnPaper(painter) ? dpr * PaperColumnsPerUnit : dpr;
}

} // namespace

void ChartWidget::paintEvent(QPaintEvent *event)
{
    m_updatePending = false;
    QPainter painter(this);
    // A neighbour's repaint that only touches the margin (a button overlapping the frame's
    // edge) leaves the lines alone.
    m_exposed = event->rect();
    paintLayout(painter, layout(), Look::Window);
    m_exposed = QRect();

    if (m_dragging) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_dragStart, m_dragEnd).normalized());
    }
}

void ChartWidget::paintChart(QPainter &painter, const QRectF &target, Look look)
{
    const QSizeF own(size());
    if (own.isEmpty() || target.isEmpty())
        return;
    // The widget's own layout, scaled: ticks, labels and marks stand where the user sees them,
    // and the decorations, which paint in widget coordinates, need no change. On paper a room
    // of other proportions (taller, so that the values get their labels) is laid out at the
    // widget's width and the room's shape; the decorations then map through that layout.
    QSizeF laid = own;
    if (look == Look::Paper) {
        const int height = std::max(1, qRound(own.width() * target.height() / target.width()));
        if (height != size().height())
            m_paperSize = QSize(size().width(), height);
        laid = QSizeF(layoutSize());
    }
    const double scale = std::min(target.width() / laid.width(), target.height() / laid.height());
    painter.save();
    painter.translate(target.center() - QPointF(laid.width(), laid.height()) * (scale / 2));
    painter.scale(scale, scale);
    paintLayout(painter, layout(), look);
    painter.restore();
    m_paperSize = QSize();
}

// A point size is another length on a device of another resolution (a printer, a PDF): the
// texts keep the size they have on the screen, in the chart's own coordinates.
QFont ChartWidget::fontOn(const QPainter &painter, QFont font) const
{
    const QPaintDevice *device = painter.device();
    if (font.pointSizeF() > 0 && device && device->logicalDpiY() != logicalDpiY())
        font.setPointSizeF(font.pointSizeF() * logicalDpiY() / device->logicalDpiY());
    return font;
}

// The one paint path of the screen, the copies and the paper.
void ChartWidget::paintLayout(QPainter &painter, const Layout &l, Look look)
{
    const bool paper = look == Look::Paper;
    painter.setFont(fontOn(painter, font()));
    if (paper)
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(l.size)), Qt::white);
    const QColor background = paper ? QColor(Qt::white) : m_plotBackground;
    if (background.isValid())
        painter.fillRect(l.plot.adjusted(0, 0, 1, 1), background);

    const QColor text = paper ? QColor(Qt::black) : palette().color(QPalette::WindowText);
    if (m_gridVisible) {
        // Mixed opaque: translucent dotted lines cost more than the whole curve.
        const QColor back = background.isValid() ? background : palette().color(QPalette::Window);
        const QColor grid = QColor::fromRgbF(back.redF() * 0.75f + text.redF() * 0.25f,
                                             back.greenF() * 0.75f + text.greenF() * 0.25f,
                                             back.blueF() * 0.75f + text.blueF() * 0.25f);
        if (!drawGridDots(painter, l, grid)) {
            painter.setPen(QPen(grid, pixels(1), Qt::DotLine));
            for (const AxisTick &t : l.xTicks) {
                const double x = PixelCentre(l.toPixel(t.value, 0).x());
                painter.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
            }
            for (const AxisTick &t : l.yTicks) {
                const double y = PixelCentre(l.toPixel(0, t.value).y());
                painter.drawLine(QPointF(l.plot.left(), y), QPointF(l.plot.right(), y));
            }
        }
    }

    const QRectF inside = l.plot.adjusted(0, 0, 1, 1);
    if (l.plot.width() > 1 && l.plot.height() > 1
        && (m_exposed.isNull() || inside.intersects(QRectF(m_exposed)))) {
        painter.save();
        painter.setClipRect(inside, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, m_antialiasing);
        for (const Layer *layer : m_layers) {
            if (layer->kind() == LayerKind::Point)
                drawPointLayer(painter, l, *layer, paper, background);
            else
                drawLineLayer(painter, l, *layer);
        }
        for (const ChartDecoration *decoration : m_decorations) {
            painter.save();
            decoration->paint(painter, *this);
            painter.restore();
        }
        painter.restore();
    }

    drawAxes(painter, l, text);
}

// The dotted grid on a screen of one device pixel per unit, with a one-pixel pen: every line
// is a copy of one image of its dots, the very pixels the painter's dotted pen sets (a dot on
// the line's first pixel and on every third after it), at a fraction of the cost of a dashed
// stroke. False where the painter has to stroke the lines itself.
bool ChartWidget::drawGridDots(QPainter &painter, const Layout &l, const QColor &colour) const
{
    const QTransform &t = painter.worldTransform();
    if (OnPaper(painter) || pixels(1) != 1 || DevicePixelsPerUnit(painter) != 1.0
        || t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx())
        || t.dy() != std::floor(t.dy()))
        return false;
    const QRectF &plot = l.plot;
    if (plot.left() != std::floor(plot.left()) || plot.top() != std::floor(plot.top())
        || plot.right() != std::floor(plot.right()) || plot.bottom() != std::floor(plot.bottom()))
        return false;
    // A chart narrower or lower than its margins has no plot to dot.
    if (plot.width() < 0 || plot.height() < 0)
        return true;
    const int rows = static_cast<int>(plot.height()) + 1;
    const int columns = static_cast<int>(plot.width()) + 1;
    // Kept between paints: a zoom's frames draw the same lines at other places.
    static QRgb keptColour = 0;
    static QImage vertical;
    static QImage horizontal;
    const QRgb rgba = colour.rgba();
    const auto dots = [rgba](QImage &image, int width, int height) {
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QRgb dot = qPremultiply(rgba);
        for (int i = 0; i < std::max(width, height); i += 3)
            image.setPixel(width > 1 ? i : 0, width > 1 ? 0 : i, dot);
    };
    if (keptColour != rgba || vertical.height() != rows)
        dots(vertical, 1, rows);
    if (keptColour != rgba || horizontal.width() != columns)
        dots(horizontal, columns, 1);
    keptColour = rgba;
    const QPointF topLeft = plot.topLeft();
    for (const AxisTick &tick : l.xTicks)
        painter.drawImage(QPointF(std::floor(l.toPixel(tick.value, 0).x()), topLeft.y()), vertical);
    for (const AxisTick &tick : l.yTicks)
        painter.drawImage(QPointF(topLeft.x(), std::floor(l.toPixel(0, tick.value).y())), horizontal);
    return true;
}

void ChartWidget::drawAxes(QPainter &painter, const Layout &l, const QColor &text) const
{
    painter.setPen(QPen(text, pixels(1)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(l.plot);
    const double TickLength = obrylan::TickLength * m_drawingScale;
    for (const AxisTick &t : l.xTicks) {
        const double x = PixelCentre(l.toPixel(t.value, 0).x());
        painter.drawLine(QPointF(x, l.plot.bottom()), QPointF(x, l.plot.bottom() + TickLength));
        drawLabel(painter, t.labelRect, Qt::AlignCenter, t.label);
    }
    for (const AxisTick &t : l.yTicks) {
        const double y = PixelCentre(l.toPixel(0, t.value).y());
        painter.drawLine(QPointF(l.plot.left() - TickLength, y), QPointF(l.plot.left(), y));
        drawLabel(painter, t.labelRect, Qt::AlignRight | Qt::AlignVCenter, t.label);
    }
    if (!m_title.isEmpty()) {
        QFont titleFont = font();
        titleFont.setBold(true);
        // Labels and title are measured on the screen; on a page the same text may come out a
        // little wider, and must not lose a letter to its rectangle.
        painter.setFont(fontOn(painter, titleFont));
        QRectF line = l.titleRect;
        line.setHeight(l.titleRect.height() / double(l.titleLines.size()));
        for (const QString &text : l.titleLines) {
            drawLabel(painter, line, Qt::AlignHCenter | Qt::AlignTop, text);
            line.translate(0, line.height());
        }
        painter.setFont(fontOn(painter, font()));
    }
}

void ChartWidget::drawLabel(QPainter &painter, const QRectF &rect, Qt::Alignment align,
                            const QString &text)
{
    if (OnPaper(painter))
        painter.drawText(rect, int(align) | Qt::TextDontClip, text);
    else
        DrawLaidText(painter, rect, align, text);
}

// The hot path of every repaint, kept in one piece: a kept line redrawn, a plain curve mapped
// in one tight pass (only the points over the plot), a line along one row filled, and
// coloured or broken lines cut into runs. Each branch shares the clip, the scale and the
// store's cache, which a split would hand from call to call.
// A dashed line is stroked as one polyline per unbroken run, cut at the plot's edge, so that
// its pattern runs on across the points; in the layer's own colour. Never thinned or kept:
// the layers with dashes are short.
void ChartWidget::drawDashedLine(QPainter &painter, const Layout &l, const Layer &layer) const
{
    const int width = pixels(layer.lineWidth());
    const QRectF clip = l.plot.adjusted(-width - 2, -width - 2, width + 3, width + 3);
    // The pen counts its pattern in pen widths.
    QList<qreal> pattern;
    for (const double length : layer.dashPattern())
        pattern.append(std::max(0.1, length * m_drawingScale / width));
    if (pattern.size() % 2 != 0)
        pattern.append(pattern.back());
    QPen pen(layer.colour(), width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern(pattern);
    painter.setPen(pen);
    std::vector<QPointF> run;
    const auto flush = [&] {
        if (run.size() >= 2)
            painter.drawPolyline(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    std::optional<QPointF> previous;
    for (const LayerPoint &p : layer.points()) {
        if (!IsDrawable(p)) {
            flush(); // a null point breaks the line
            previous.reset();
            continue;
        }
        const QPointF q = l.toPixel(p.x, p.y);
        if (previous) {
            QPointF a = *previous;
            QPointF b = q;
            if (ClipSegment(a, b, clip)) {
                if (run.empty() || run.back() != a) {
                    flush();
                    run.push_back(a);
                }
                run.push_back(b);
            } else {
                flush();
            }
        }
        previous = q;
    }
    flush();
}

void ChartWidget::drawLineLayer(QPainter &painter, const Layout &l, const Layer &layer)
{
    if (!layer.dashPattern().empty()) {
        drawDashedLine(painter, l, layer);
        return;
    }
    const int width = pixels(layer.lineWidth());
    // Segments that leave the plot are cut at its edge (with room for the pen), so a
    // deep zoom never hands the painter coordinates far outside the image.
    const QRectF clip = l.plot.adjusted(-width - 2, -width - 2, width + 3, width + 3);
    const QColor own = layer.colour();
    // A long line at a scale drawn before is drawn again as it was thinned then.
    const PointStore &store = layer.store();
    const bool keep = store.points.size() >= KeptLineMinimum;
    ThinnedLine scale{l.x0,           l.y0,          l.sx, l.sy,
                      l.range.left(), l.range.top(), clip, ColumnsPerUnit(painter),
                      width,          own,           {}};
    if (const ThinnedLine *kept = keep ? store.thinned(scale) : nullptr) {
        for (const ThinnedLine::Piece &piece : kept->pieces) {
            painter.setPen(QPen(piece.colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(piece.points.data(), static_cast<int>(piece.points.size()));
        }
        return;
    }
    m_kept = keep ? &scale : nullptr;
    const PointStore::Bounds &bounds = store.bounds();
    if (bounds.plain) {
        // Every point drawable and in the layer's colour: one run, without the checks below.
        // With x ascending only the points over the plot and one beyond it on either side
        // are mapped: every segment left out lies wholly beyond the same edge, which the
        // cutting would drop. The margin of a pixel keeps rounding on the safe side.
        const std::vector<LayerPoint> &all = store.points;
        std::size_t first = 0;
        std::size_t last = all.size();
        if (bounds.ascending && l.sx > 0 && all.size() >= KeptLineMinimum) {
            const double from = l.range.left() + (clip.left() - 1 - l.x0) / l.sx;
            const double to = l.range.left() + (clip.right() + 1 - l.x0) / l.sx;
            const auto below = [](const LayerPoint &p, double x) { return p.x < x; };
            const auto above = [](double x, const LayerPoint &p) { return x < p.x; };
            first = std::lower_bound(all.begin(), all.end(), from, below) - all.begin();
            last = std::upper_bound(all.begin() + first, all.end(), to, above) - all.begin();
            first = first > 0 ? first - 1 : 0;
            last = std::min(all.size(), last + 1);
        }
        // A line along one pixel row is filled, not stroked: decided on the whole line, which
        // the part in view may not show. The mapping is monotonic, so the whole line lies on
        // one row exactly when its lowest and highest points do.
        if (last - first >= 2) {
            const double rowY = l.toPixel(bounds.x0, bounds.y0).y();
            if (rowY == l.toPixel(bounds.x0, bounds.y1).y()) {
                const double a = l.toPixel(bounds.x0, 0).x();
                const double b = l.toPixel(bounds.x1, 0).x();
                fillRow(painter, clip, own, width, rowY, std::min(a, b), std::max(a, b));
                m_kept = nullptr; // a row is filled, not kept
            } else {
                ScratchRun.resize(last - first);
                l.toPixels(all.data() + first, last - first, ScratchRun.data());
                strokeRun(painter, clip, own, width);
            }
        }
    } else {
        ScratchRun.clear();
        // Colours as keys: the layer's own is one beyond every packed colour, and a point's own
        // colour equal to the layer's counts as the layer's.
        constexpr std::uint64_t ownKey = std::uint64_t(1) << 32;
        const bool ownPacked = own.isValid() && QColor::fromRgba(own.rgba()) == own;
        const auto keyOf = [&](const LayerPoint &p) -> std::uint64_t {
            if (!p.colour.isValid() || (ownPacked && p.colour.rgba() == own.rgba()))
                return ownKey;
            return p.colour.rgba();
        };
        std::uint64_t runKey = ownKey;
        auto flush = [&] {
            if (ScratchRun.size() >= 2)
                strokeScratchRun(painter, clip,
                                 runKey == ownKey ? own : QColor::fromRgba(QRgb(runKey)), width);
            ScratchRun.clear();
        };
        for (const LayerPoint &p : layer.points()) {
            if (!IsDrawable(p)) {
                flush(); // a null point breaks the line
                continue;
            }
            const QPointF q = l.toPixel(p.x, p.y);
            // A segment takes the colour of the point it leads to.
            const std::uint64_t key = keyOf(p);
            if (ScratchRun.size() == 1) {
                runKey = key;
            } else if (ScratchRun.size() > 1 && key != runKey) {
                const QPointF joint = ScratchRun.back();
                flush();
                ScratchRun.push_back(joint);
                runKey = key;
            }
            ScratchRun.push_back(q);
        }
        flush();
    }
    if (m_kept)
        store.keepThinned(std::move(scale));
    m_kept = nullptr;
    // A long curve's scratch is kept while a zoom animates, whose every frame needs it, and
    // otherwise given back: the line at rest is kept thinned.
    if (keep && !isZoomAnimating())
        std::vector<QPointF>().swap(ScratchRun);
}

// A run of coloured points, mapped into ScratchRun.
void ChartWidget::strokeScratchRun(QPainter &painter, const QRectF &clip, const QColor &colour,
                                   int width)
{
    const double y0 = ScratchRun.front().y();
    if (std::all_of(ScratchRun.begin(), ScratchRun.end(),
                    [y0](const QPointF &p) { return p.y() == y0; })) {
        const auto [lo, hi] = std::minmax_element(ScratchRun.begin(), ScratchRun.end(),
                                                  [](const QPointF &a, const QPointF &b) {
                                                      return a.x() < b.x();
                                                  });
        fillRow(painter, clip, colour, width, y0, lo->x(), hi->x());
        m_kept = nullptr; // a row is filled, not kept
        return;
    }
    strokeRun(painter, clip, colour, width);
}

// ScratchRun's points cut at `clip` into pieces, each thinned to the device's columns as it
// is cut, and stroked.
void ChartWidget::strokeRun(QPainter &painter, const QRectF &clip, const QColor &colour, int width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    ColumnReducer piece(ScratchReduced, ColumnsPerUnit(painter));
    ScratchReduced.clear();
    auto draw = [&] {
        if (piece.count() >= 2) {
            piece.finish();
            painter.drawPolyline(ScratchReduced.data(), static_cast<int>(ScratchReduced.size()));
            if (m_kept)
                m_kept->pieces.push_back({colour, ScratchReduced});
        } else {
            piece.finish();
        }
        ScratchReduced.clear();
    };
    const double left = clip.left(), right = clip.right(), top = clip.top(), bottom = clip.bottom();
    auto inside = [&](const QPointF &p) {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    };
    const QPointF *points = ScratchRun.data();
    const std::size_t count = ScratchRun.size();
    bool previousInside = inside(points[0]);
    for (std::size_t i = 1; i < count; ++i) {
        QPointF a = points[i - 1];
        QPointF b = points[i];
        const bool aInside = previousInside;
        previousInside = inside(b);
        if (aInside && previousInside) {
            // The whole run of points inside from here on goes in at once.
            std::size_t end = i + 1;
            while (end < count && inside(points[end]))
                ++end;
            if (piece.count() == 0)
                piece.push(a);
            piece.push(points + i, points + end);
            i = end - 1;
            continue;
        }
        // Both ends beyond the same edge: nothing of the segment is inside (most of a zoomed
        // curve's segments).
        const bool beyond = (a.x() < left && b.x() < left) || (a.x() > right && b.x() > right)
                            || (a.y() < top && b.y() < top) || (a.y() > bottom && b.y() > bottom);
        if (beyond || !ClipSegment(a, b, clip)) {
            draw();
            continue;
        }
        if (piece.count() == 0 || a != points[i - 1]) {
            draw();
            piece.push(a);
        }
        piece.push(b);
        if (b != points[i])
            draw();
    }
    draw();
}

// A line along one pixel row (the axis line, the bisection interval) is filled on whole
// device pixels without antialiasing: smeared over two rows the black axis reads as a
// grey double line. It covers `width` rows centred on the row of its y, from `from` to `to`.
void ChartWidget::fillRow(QPainter &painter, const QRectF &clip, const QColor &colour, int width,
                          double y, double from, double to) const
{
    const double dpr = DevicePixelsPerUnit(painter);
    const double left = std::max(from, clip.left());
    const double right = std::min(to, clip.right());
    if (left > right || y < clip.top() || y > clip.bottom())
        return;
    const double top = std::floor(y) - (width - 1) / 2;
    if (OnPaper(painter)) {
        // On paper (a PDF, a printer, the print preview) a stroke, which a viewer showing the
        // page small still draws, where it may drop a thin filled rectangle.
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        const double centre = top + width / 2.0;
        painter.drawLine(QPointF(std::floor(left), centre), QPointF(std::floor(right) + 1, centre));
        return;
    }
    const QRectF row(QPointF(DeviceEdge(std::floor(left), dpr), DeviceEdge(top, dpr)),
                     QPointF(DeviceEdge(std::floor(right) + 1, dpr), DeviceEdge(top + width, dpr)));
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(row, colour);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// The outline of a marker on the screen: dark on a light plot, light on a dark one, so that a
// white or a yellow mark shows on the background and over the curve.
QColor ChartWidget::MarkerOutline(const QColor &background)
{
    return background.lightnessF() >= 0.5 ? QColor(64, 64, 64) : QColor(224, 224, 224);
}

void ChartWidget::drawPointLayer(QPainter &painter, const Layout &l, const Layer &layer, bool paper,
                                 const QColor &background) const
{
    const double h = 2.0 * (layer.markerSize() > 0 ? layer.markerSize() : DefaultMarkerHalfWidth)
                     * m_drawingScale;
    const double halfWidth = DefaultMarkerHalfWidth * m_drawingScale;
    const double margin = halfWidth + h;
    const QRectF reach = l.plot.adjusted(-margin, -margin, margin, margin);
    // Every marker is outlined, so that a white or a yellow one shows on the plot and over
    // the curve. On paper a hairline on its edge; on the screen the marker is filled in the
    // outline's colour and its fill laid over it one pixel inside the edge, so that the
    // marker keeps its exact size and shape.
    const QColor back = background.isValid() ? background : palette().color(QPalette::Window);
    const QColor outline = MarkerOutline(back);
    painter.setPen(paper ? QPen(QColor(64, 64, 64), 0.5) : QPen(Qt::NoPen));
    QPointF shape[4];
    for (const LayerPoint &p : layer.points()) {
        if (!IsDrawable(p))
            continue;
        const QPointF q = l.toPixel(p.x, p.y);
        if (!reach.contains(q))
            continue;
        // Snapped so that, without antialiasing, the marker spans exactly h pixel rows
        // and is symmetric about one pixel column.
        const double cx = std::floor(q.x()) + 0.5;
        const double top = std::round(q.y() - h / 2);
        const double bottom = top + h;
        int corners = 3;
        switch (layer.marker()) {
        case MarkerShape::TriangleUp:
            shape[0] = {cx, top};
            shape[1] = {cx + halfWidth, bottom};
            shape[2] = {cx - halfWidth, bottom};
            break;
        case MarkerShape::TriangleDown:
            shape[0] = {cx - halfWidth, top};
            shape[1] = {cx + halfWidth, top};
            shape[2] = {cx, bottom};
            break;
        case MarkerShape::None:
            corners = 4;
            shape[0] = {cx - halfWidth, top};
            shape[1] = {cx + halfWidth, top};
            shape[2] = {cx + halfWidth, bottom};
            shape[3] = {cx - halfWidth, bottom};
            break;
        case MarkerShape::Diamond:
            corners = 4;
            shape[0] = {cx, top};
            shape[1] = {cx + halfWidth, top + h / 2};
            shape[2] = {cx, bottom};
            shape[3] = {cx - halfWidth, top + h / 2};
            break;
        }
        if (paper) {
            painter.setBrush(layer.colourOf(p));
            painter.drawPolygon(shape, corners);
            continue;
        }
        painter.setBrush(outline);
        painter.drawPolygon(shape, corners);
        InsetMarker(shape, corners, pixels(1));
        painter.setBrush(layer.colourOf(p));
        painter.drawPolygon(shape, corners);
    }
}

// Moves every edge of a marker (a triangle, a rectangle or a diamond) `by` pixels inwards: a
// triangle and a diamond shrink about the centre of their inscribed circle, which keeps every
// edge parallel to itself.
void ChartWidget::InsetMarker(QPointF *shape, int corners, double by)
{
    if (corners == 4 && shape[0].y() != shape[1].y()) {
        // A diamond: top, right, bottom, left.
        const QPointF centre(shape[0].x(), shape[1].y());
        const double w = shape[1].x() - centre.x();
        const double h = centre.y() - shape[0].y();
        const double inradius = w * h / std::hypot(w, h);
        const double ratio = std::max(0.0, (inradius - by) / inradius);
        for (int i = 0; i < 4; ++i)
            shape[i] = centre + (shape[i] - centre) * ratio;
        return;
    }
    if (corners == 4) {
        shape[0] += QPointF(by, by);
        shape[1] += QPointF(-by, by);
        shape[2] += QPointF(-by, -by);
        shape[3] += QPointF(by, -by);
        return;
    }
    const auto length = [](const QPointF &v) { return std::hypot(v.x(), v.y()); };
    const double a = length(shape[2] - shape[1]);
    const double b = length(shape[0] - shape[2]);
    const double c = length(shape[1] - shape[0]);
    const double perimeter = a + b + c;
    const QPointF d1 = shape[1] - shape[0];
    const QPointF d2 = shape[2] - shape[0];
    const double area = std::abs(d1.x() * d2.y() - d1.y() * d2.x()) / 2;
    const double inradius = 2 * area / perimeter;
    const QPointF incentre = (a * shape[0] + b * shape[1] + c * shape[2]) / perimeter;
    const double ratio = std::max(0.0, (inradius - by) / inradius);
    for (int i = 0; i < 3; ++i)
        shape[i] = incentre + (shape[i] - incentre) * ratio;
}

} // namespace obrylan
