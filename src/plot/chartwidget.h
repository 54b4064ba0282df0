// SPDX-License-Identifier: GPL-3.0-or-later
// The chart widget: paints its layers with QPainter, axes and labels, and the mouse zoom.
// Knows nothing of the polynomial or the methods.
//
// Naming: the axis operations of the program's own vocabulary (BottomAxis, SetStartPosition
// with its getter StartPosition, SetLabelStyle / LabelStyle) keep their established case;
// the rest of the widget's interface follows Qt's camelCase (addLayer, setTitle / title,
// zoomTo). A getter and its setter share a case. README has the whole rule.
#pragma once

#include "layer.h"
#include "ticks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QEnterEvent;
class QImage;
class QPainter;
class QMenu;
class QVariantAnimation;

namespace obrylan {

enum class AxisLabelStyle { Auto, Value };

class ChartWidget;

// Something a tool paints over the plot area, after the layers and clipped to the plot (a
// band, a legend). The chart does not own it; it paints it in every repaint.
class ChartDecoration
{
public:
    virtual ~ChartDecoration() = default;
    virtual void paint(QPainter &painter, const ChartWidget &chart) const = 0;
};

// Where an axis starts and ends, in percent of the length available to it: the data
// range maps onto [start, end] percent of the plot area (measured from the left for the
// bottom axis, from the bottom for the left axis).
class ChartAxis
{
public:
    void SetStartPosition(double percent) { m_start = percent; }
    void SetEndPosition(double percent) { m_end = percent; }
    void SetLabelStyle(AxisLabelStyle style) { m_labelStyle = style; }
    double StartPosition() const { return m_start; }
    double EndPosition() const { return m_end; }
    AxisLabelStyle LabelStyle() const { return m_labelStyle; }

private:
    double m_start = 0.0;
    double m_end = 100.0;
    AxisLabelStyle m_labelStyle = AxisLabelStyle::Auto;
};

// A small chart drawn with QPainter: layers painted strictly in the order added,
// automatic axes enclosing every non-null point, a title, and zoom by mouse drag.
//
// Data ranges are QRectF with left()/right() the x limits and top()/bottom() the lower
// and upper y limits (y grows upwards in data, unlike on screen).
class ChartWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    // Read-only: for accessibility tools and tests; a zoom is set by the user.
    Q_PROPERTY(bool zoomed READ isZoomed NOTIFY zoomChanged)
    Q_PROPERTY(QRectF visibleRange READ visibleRange NOTIFY zoomChanged)

public:
    // A drag shorter than this in both directions is a click, not a zoom.
    static constexpr int MinimumDragPixels = 5;
    // Marker sizes are half-extents, as for a radius: a triangle of vertical size 6
    // reaches 6 px above and below its point, so it stays visible on a projector.
    // The horizontal half-extent is this default.
    static constexpr int DefaultMarkerHalfWidth = 5;
    static constexpr int ZoomAnimationMillis = 200;

    explicit ChartWidget(QWidget *parent = nullptr);
    ~ChartWidget() override;

    // Layers are owned by the chart and drawn in the order they were added.
    Layer *addLayer(const QString &name, LayerKind kind, XOrder order, const QColor &colour);
    const std::vector<Layer *> &layers() const { return m_layers; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    ChartAxis &BottomAxis() { return m_bottomAxis; }
    ChartAxis &LeftAxis() { return m_leftAxis; }

    // The plot background; an invalid colour leaves the widget's own background.
    void setPlotBackground(const QColor &colour);

    void setAnimatedZoom(bool animated) { m_animatedZoom = animated; }
    bool animatedZoom() const { return m_animatedZoom; }

    // On by default; off gives exact pixels for tests.
    void setAntialiasing(bool on);
    bool antialiasing() const { return m_antialiasing; }
    // Dotted grid lines at the ticks; on by default.
    void setGridVisible(bool visible);
    bool gridVisible() const { return m_gridVisible; }
    // Every pen, mark and fixed margin drawn this many times its designed size (the fonts are
    // the widget's own): a window drawn larger keeps its charts in proportion, sharp.
    void setDrawingScale(double scale);
    double drawingScale() const { return m_drawingScale; }

    // The data range of the automatic scale (every non-null point of every layer); a null
    // rectangle when there is no such point.
    QRectF autoRange() const;
    // The data range shown now: the zoomed one, else the automatic one. While a zoom is
    // animated this is already its target.
    QRectF visibleRange() const;
    // The range the axes span at this instant (during an animation, the intermediate one),
    // widened where the data have no extent so that every scale is drawable.
    QRectF displayedRange() const;
    bool isZoomed() const { return m_zoomed; }
    void zoomTo(const QRectF &dataRange);
    void undoZoom();
    bool isZoomAnimating() const;
    // Jumps to the end of a running zoom animation.
    void finishZoomAnimation();

    // The frame of the plot, in widget coordinates.
    QRectF plotArea() const;
    // Between data and widget coordinates, for the range displayed now.
    QPointF mapToPixel(const QPointF &data) const;
    QPointF mapToData(const QPointF &pixel) const;
    // The labelled ticks of the bottom (Qt::Horizontal) or left (Qt::Vertical) axis.
    std::vector<AxisTick> ticks(Qt::Orientation axis) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Called by a layer whenever its points change: schedules one repaint.
    void layerChanged();

    // Zoom without dragging, the context menu and copying the picture. Every zoom here is
    // the same persistent zoom as a drag's, ended by undoZoom().
    static constexpr double WheelZoomFactor = 1.25; // per notch of the wheel
    static constexpr double KeyZoomFactor = 2.0;
    // Magnifies by `factor` (below 1 shrinks) keeping the data point under `pixel` where
    // it is; at once, without animation, as the wheel needs. Shrinking to the automatic
    // scale or beyond restores it.
    void zoomAtPixel(const QPointF &pixel, double factor);
    // By KeyZoomFactor around the point under the pointer while it is over the plot, at once
    // as the wheel zooms; otherwise animated like a drag, the range centred on the zoom
    // anchor (at y = 0 while the x axis is in view: where an approximation lies), and
    // without an anchor keeping its centre.
    void zoomIn();
    void zoomOut();
    // The abscissa a window is looking at (its current approximation), or nothing.
    using ZoomAnchor = std::function<std::optional<double>()>;
    void setZoomAnchor(ZoomAnchor anchor);
    // The range a key zoom by `factor` heads for from the range shown now (before a shrink to
    // the automatic scale ends the zoom instead, and at the pointer before the shift that
    // keeps its point under it); under an abscissa limit with the height of the points in
    // its abscissae.
    QRectF keyZoomTarget(double factor) const;
    // The outline of every marker on the screen over a plot of `background`.
    static QColor MarkerOutline(const QColor &background);
    // How paintChart colours the picture: as the window shows it, or on white paper with
    // black texts and outlined marks (a white or a yellow mark would vanish on white).
    enum class Look { Window, Paper };
    // Paints the chart as it is shown now (layers, zoom, decorations, axes and title) into
    // `target` of any painter, a printer's, a PDF's or an image's: the widget's own layout
    // scaled to fit, in proportion and centred. On a printer or a PDF it stays vectors.
    void paintChart(QPainter &painter, const QRectF &target, Look look = Look::Paper);
    // The chart as it is shown, zoom included, on white, at twice the screen's device pixel
    // ratio, so that it stays sharp on a handout.
    QImage chartImage();
    // Puts chartImage() on the clipboard.
    void copyChart();
    // A window's own items, listed in the context menu below the chart's.
    void addMenuAction(QAction *action);
    // The context menu as it opens now ("Kopiuj wykres", "Przywróć skalę", then the
    // window's items); the caller owns it.
    QMenu *createContextMenu();
    // The object name of the menu's "Kopiuj wykres", whatever the language of its caption.
    static constexpr const char *CopyItemName = "Kopiujwykres";

signals:
    // The zoom was set or ended (zoomed and visibleRange may have changed).
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Layout;
    // The layout for the present size, font, title, axes and displayed range; recomputed
    // only when one of them has changed.
    const Layout &layout() const;
    Layout computeLayout() const;
    // The size laid out for: the widget's own, or while paper is painted the shape of its room.
    QSize layoutSize() const { return m_paperSize.isEmpty() ? size() : m_paperSize; }
    bool hasScale() const;
    // From the range shown before a zoom change to the one it leads to.
    void animateTo(const QRectF &from);
    void paintLayout(QPainter &painter, const Layout &layout, Look look);
    QFont fontOn(const QPainter &painter, QFont font) const;
    void drawAxes(QPainter &painter, const Layout &layout, const QColor &text) const;
    void drawLineLayer(QPainter &painter, const Layout &layout, const Layer &layer);
    void drawDashedLine(QPainter &painter, const Layout &layout, const Layer &layer) const;
    bool drawGridDots(QPainter &painter, const Layout &l, const QColor &colour) const;
    void strokeScratchRun(QPainter &painter, const QRectF &clip, const QColor &colour, int width);
    void strokeRun(QPainter &painter, const QRectF &clip, const QColor &colour, int width);
    void fillRow(QPainter &painter, const QRectF &clip, const QColor &colour, int width, double y,
                 double from, double to) const;
    void drawPointLayer(QPainter &painter, const Layout &layout, const Layer &layer, bool paper,
                        const QColor &background) const;
    static void InsetMarker(QPointF *shape, int corners, double by);

    std::vector<Layer *> m_layers;
    QSize m_paperSize;
    QString m_title;
    ChartAxis m_bottomAxis;
    ChartAxis m_leftAxis;
    QColor m_plotBackground;
    bool m_animatedZoom = false;
    bool m_zoomed = false;
    QRectF m_zoomRange;

    // A designed pen width in pixels at the drawing scale, never below one pixel.
    int pixels(int designed) const;
    double m_drawingScale = 1.0;
    bool m_antialiasing = true;
    bool m_gridVisible = true;
    bool m_updatePending = false;
    mutable bool m_autoRangeValid = false;
    mutable bool m_hasPoints = false;
    mutable QRectF m_autoRange;
    mutable std::vector<std::unique_ptr<Layout>> m_layouts;
    // The widths of the labels measured in this font: a zoom's frames measure the same few
    // labels again and again while they choose their ticks.
    double labelWidth(const QFontMetricsF &metrics, const QString &label) const;
    mutable QFont m_measuredFont;
    mutable QHash<QString, double> m_labelWidths;
    // The labels and the title: on a screen or an image each laid out once per font (a
    // zoom's frames draw the same texts at other places); a page is given plain text.
    static void drawLabel(QPainter &painter, const QRectF &rect, Qt::Alignment align,
                          const QString &text);

    QVariantAnimation *m_zoomAnimation = nullptr;
    QRectF m_animatedRange;

    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_dragEnd;
    // Where the pointer is while it is over the widget.
    std::optional<QPointF> m_pointer;
    ZoomAnchor m_zoomAnchor;

    // The line being drawn, to be kept with its points (see ThinnedLine), or null.
    ThinnedLine *m_kept = nullptr;
    // The part of the widget the current paint event repaints; null outside one.
    QRect m_exposed;

    // Zoom without dragging and the context menu.
    static QRectF ZoomedAround(const QRectF &shown, const QPointF &fixed, double factor);
    void zoomAround(const QPointF &fixed, double factor, bool animated);
    void zoomToward(const QRectF &target, double factor, bool animated);
    void keyZoom(double factor);
    // keyZoomTarget before the height is fitted.
    QRectF keyZoomRange(double factor) const;
    // `target` with the height of the points within its abscissae (and the limit's).
    QRectF fittedHeight(const QRectF &target) const;
    void zoomStateChanged();
    QList<QPointer<QAction>> m_menuActions;

public:
    // Decorations are painted in the order added; adding or removing one repaints.
    void addDecoration(ChartDecoration *decoration);
    void removeDecoration(ChartDecoration *decoration);
    bool hasDecoration(const ChartDecoration *decoration) const;
    // A decoration's picture has changed: schedules one repaint.
    void decorationChanged();

    // The automatic scale follows the points only between these abscissae, its height too
    // (the points within them); lines beyond are cut at the edge and marks beyond are not
    // drawn. The zoom keys then also fit the height to those points in the new abscissae.
    void setAutoRangeLimitX(double left, double right);
    void clearAutoRangeLimitX();
    bool hasAutoRangeLimitX() const { return m_limitX; }

    // Where the context menu was opened (widget pixels; a window opening the menu from the
    // keyboard sets it), and the data point there while it lies in the plot.
    void setMenuPixel(const QPoint &pixel);
    std::optional<QPointF> menuDataPoint() const;

signals:
    // Ctrl and the left button on the plot: a point of the data chosen, not a zoom.
    void pointChosen(QPointF data);

private:
    std::vector<ChartDecoration *> m_decorations;
    bool m_limitX = false;
    double m_limitLeft = 0.0;
    double m_limitRight = 0.0;
    std::optional<QPointF> m_menuPoint;

public:
    // Tick labels of a tool's own (powers of ten on a log axis, steps as whole numbers): the
    // function gives the label of a tick value, or an empty text to leave that tick and its
    // grid line out. An empty function brings back the plain numbers.
    using TickFormatter = obrylan::TickFormatter;
    void setTickFormatter(Qt::Orientation axis, TickFormatter formatter);
    // A fixed automatic scale: the range shown when not zoomed, whatever the points, so that
    // the axes stay put while points come and go. A null rectangle brings back the points'
    // own extent.
    void setFixedRange(const QRectF &range);
    QRectF fixedRange() const { return m_fixedRange; }

private:
    TickFormatter m_xTickFormatter;
    TickFormatter m_yTickFormatter;
    QRectF m_fixedRange;
};

} // namespace obrylan
