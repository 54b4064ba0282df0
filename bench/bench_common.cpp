// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's shared measuring: statistics, the paint counter, clicks timed to the end of
// their repaint, and the floor of a 42,000-point view. Asserts nothing about any time.
#include "bench.h"

#include "startupreport.h"

#include "app/messageseam.h"
#include "numeric/extended.h"
#include "numeric/polynomial.h"
#include "plot/polyline.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace bench {

namespace {

// Readings have an arbitrary zero, so one is useful as a difference from another or as a frame's
// start on the same scale.
double NowMicros()
{
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Takes its argument by value because it sorts it. The median is the element at size / 2: index 15
// of 31 times, and of an even count the upper of the two middle ones (index 2 of 4). An empty
// series gives three zeros.
Stats Summarise(std::vector<double> micros)
{
    Stats s;
    if (micros.empty())
        return s;
    std::sort(micros.begin(), micros.end());
    s.median = micros[micros.size() / 2];
    s.low = micros.front();
    s.high = micros.back();
    return s;
}

// `runs` must not be negative, since the cast for reserve would turn it into a huge size; zero
// runs give zero Stats.
Stats Measure(int runs, const std::function<void()> &prepare, const std::function<void()> &body)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        // Calling an empty std::function throws, so this test is what lets callers pass {}.
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return Summarise(std::move(times));
}

// A filter on the application object sees the events of every widget in the GUI thread, so no
// widget has to be registered. The application must therefore exist first.
PaintCounter::PaintCounter()
{
    qApp->installEventFilter(this);
}
PaintCounter::~PaintCounter()
{
    // The counter in Paints() is a function static and may outlive the application object, in
    // which case qApp is null.
    if (qApp)
        qApp->removeEventFilter(this);
}

// A widget that has not been painted counts 0 and gets no entry. Counts only grow, so a caller
// waiting for a repaint compares with a count taken before its input.
int PaintCounter::count(const QObject *widget) const
{
    const auto it = m_counts.find(widget);
    return it == m_counts.end() ? 0 : it->second;
}

// One widget is timed at a time: a new call replaces the widget and its range and drops the frames
// gathered so far. A null widget ends the timing, while counting goes on.
void PaintCounter::timeFrames(QWidget *widget, std::function<QRectF()> range)
{
    m_timed = widget;
    m_range = std::move(range);
    frames.clear();
}

namespace {

// With OBRYLAN_BENCH_TRACE set, the middle run of every click lists each paint it caused: the
// widget, when it started after the input, and how long it took (where a click's time goes).
bool Tracing = false;
// MeasureClick sets this just before the input, so that the filter can print each paint's start
// relative to the click.
double TraceStart = 0.0;

} // namespace

// The count rises before the widget has painted, which is enough because the waiting loops look at
// it after processEvents has returned. Where the filter delivers the event itself it returns true,
// or the widget would paint twice.
bool PaintCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    ++m_counts[watched];
    // The timed widget is left to the branch below even while tracing, so its frames stay
    // complete.
    if (Tracing && watched != m_timed) {
        const double start = NowMicros();
        watched->event(event);
        std::printf("    paint %-24s at %7.1f us, %6.1f us\n",
                    qPrintable(watched->objectName().isEmpty()
                                   ? QLatin1String(watched->metaObject()->className())
                                   : watched->objectName()),
                    start - TraceStart, NowMicros() - start);
        return true;
    }
    if (watched != m_timed || !m_timed)
        return false;
    // The widget paints here, inside the repaint manager's pass, exactly as it would after
    // this filter: timing it needs its start and its end.
    const double start = NowMicros();
    // QWidget::event is protected and QObject::event is public, hence the cast; the call is
    // virtual and still reaches the widget's own handler.
    static_cast<QObject *>(m_timed)->event(event);
    const double duration = NowMicros() - start;
    // The range is asked for after the duration has been taken, so its cost is not counted as
    // painting.
    frames.push_back({start, duration, m_range ? m_range() : QRectF()});
    return true;
}

// The first call creates the counter and installs its filter; paints before that are not counted.
PaintCounter &Paints()
{
    static PaintCounter counter;
    return counter;
}

void Settle()
{
    // Handling one event can post others, such as a layout that asks for a repaint, so one pass
    // may not be enough. The fixed number of passes also ends when a timer or animation keeps
    // posting.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The counts are noted before the input, so a paint that happens inside `input` itself is seen
// too. With an empty `changed` the wait ends at once and the result is the time of the input
// alone.
double TimeUntilPainted(const std::function<void()> &input, const std::vector<QWidget *> &changed)
{
    std::vector<int> before;
    for (QWidget *w : changed)
        before.push_back(Paints().count(w));
    QElapsedTimer timer;
    timer.start();
    const double start = NowMicros();
    input();
    for (;;) {
        bool all = true;
        for (std::size_t i = 0; i < changed.size(); ++i)
            all = all && Paints().count(changed[i]) > before[i];
        if (all)
            break;
        // A hidden widget gets no paint event, so without this limit the loop could run forever.
        if (timer.elapsed() > 2000) {
            std::fprintf(stderr, "benchmark: a widget was not repainted after the input\n");
            std::exit(1);
        }
        // The counts are looked at again only after the whole pass, so the time includes
        // everything that pass handled and not just the awaited paints.
        QCoreApplication::processEvents();
    }
    return NowMicros() - start;
}

namespace {

// What a user sees of a widget without its painting: enough to tell that a click changed it.
struct Look {
    QWidget *widget;
    bool enabled;
    bool visible;
    bool focus;
    QString text;
    bool checked;
    bool down;
    bool operator==(const Look &) const = default;
};

// Snapshots are compared index by index, which relies on findChildren giving the same order both
// times. The order holds as long as the input neither adds, removes nor restacks children.
std::vector<Look> LooksOf(const std::vector<QWidget *> &windows)
{
    std::vector<Look> looks;
    for (QWidget *window : windows)
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->isWindow())
                continue;
            // Widgets of other classes keep an empty text and false states, so for them only
            // enabled, visible and focus can differ.
            Look look{w, w->isEnabled(), w->isVisible(), w->hasFocus(), {}, false, false};
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                look.text = edit->text();
            else if (auto *label = qobject_cast<QLabel *>(w))
                look.text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                look.text = button->text();
                look.checked = button->isChecked();
                look.down = button->isDown();
            }
            looks.push_back(std::move(look));
        }
    return looks;
}

// The widgets whose look differs between two snapshots of the same windows.
std::vector<QWidget *> Differing(const std::vector<Look> &before, const std::vector<Look> &after)
{
    std::vector<QWidget *> widgets;
    // A widget that is now hidden is left out: it would get no paint event, and waiting for its
    // repaint would end the benchmark.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (!(before[i] == after[i]) && after[i].visible)
            widgets.push_back(after[i].widget);
    return widgets;
}

} // namespace

// Each run goes through prepare, settle, snapshot, timed click, check, settle and timed repaint.
// The click waits for `changed` alone, while the repaint also covers widgets found by comparing
// the snapshots; the check between them makes sure the click's time held those paints too.
ClickResult MeasureClick(int runs, const std::function<void()> &prepare,
                         const std::function<void()> &input,
                         const std::function<std::vector<QWidget *>()> &changed,
                         const std::vector<QWidget *> &windows)
{
    std::vector<double> clicks;
    std::vector<double> repaints;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        Settle();
        // Asked for before the input, because TimeUntilPainted needs the widgets' counts from
        // before the click.
        std::vector<QWidget *> widgets = changed();
        const std::vector<Look> before = LooksOf(windows);
        std::vector<int> paintsBefore;
        for (const Look &look : before)
            paintsBefore.push_back(Paints().count(look.widget));
        static const bool trace = std::getenv("OBRYLAN_BENCH_TRACE") != nullptr;
        // With 31 runs this traces the run with index 15, past the first runs and their one-time
        // costs.
        Tracing = trace && i == runs / 2;
        TraceStart = NowMicros();
        clicks.push_back(TimeUntilPainted(input, widgets));
        if (Tracing)
            std::printf("    click ends at %7.1f us (traced)\n", NowMicros() - TraceStart);
        // Switched off before the repaint below, so that the trace lists the click's paints alone.
        Tracing = false;
        // A widget the click changed had to be painted in the same pass as the chart; had it
        // been left for later, the time above would end too early.
        const std::vector<Look> after = LooksOf(windows);
        // `paintsBefore` was filled in the order of `before`, so index k means the same widget in
        // all three lists. An unchanged count means no paint since the snapshot.
        for (std::size_t k = 0; k < before.size() && k < after.size(); ++k)
            if (!(before[k] == after[k]) && after[k].visible
                && Paints().count(after[k].widget) == paintsBefore[k]) {
                std::fprintf(stderr, "benchmark: %s changed but was not repainted with the rest\n",
                             qPrintable(after[k].widget->objectName()));
                std::exit(1);
            }
        // The search keeps a widget already in `changed` from being listed twice.
        for (QWidget *w : Differing(before, after))
            if (std::find(widgets.begin(), widgets.end(), w) == widgets.end())
                widgets.push_back(w);
        // Updates still pending from the click would otherwise be painted within the floor's time.
        Settle();
        // The same widgets, in the state the click left, repainted with nothing else to do.
        repaints.push_back(TimeUntilPainted(
            [&] {
                // update() only schedules a paint, so the event loop can merge all these requests
                // into one pass, as it does after a click.
                for (QWidget *w : widgets)
                    w->update();
            },
            widgets));
    }
    return {Summarise(std::move(clicks)), Summarise(std::move(repaints))};
}

namespace {

// What every floor draws besides the curve: the frame, nine ticks with labels below it, seven
// beside it, and the title.
void DrawFrame(QPainter &painter, const QRectF &plot, QSize size, const QFont &font)
{
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    // The labels are fixed, -2.0 to 2.0 in steps of 0.5 (t = 3 gives -0.5), whatever range is
    // drawn: they stand for the cost of text, not for a reading.
    for (int t = 0; t <= 8; ++t) {
        const double x = plot.left() + plot.width() * t / 8.0;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - 20, plot.bottom() + 5, 40, 14), Qt::AlignCenter,
                         QString::number(-2.0 + 0.5 * t, 'f', 1));
    }
    // Pixel y grows downwards, so ticks are counted up from the bottom: t = 0 is labelled -100 and
    // t = 6, at the top edge, 200.
    for (int t = 0; t <= 6; ++t) {
        const double y = plot.bottom() - plot.height() * t / 6.0;
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - 7, plot.left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(-100 + 50 * t));
    }
    painter.drawText(QRectF(0, 2, size.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("Wykres wielomianu"));
}

// The presentation's abscissae and values, as the chart's curve holds them.
void SamplePresentation(std::vector<double> &xs, std::vector<double> &ys)
{
    // clear() keeps the capacity, so repeated sampling inside a timed body need not allocate
    // again.
    xs.clear();
    ys.clear();
    // Each x is the one before plus 0.0001, added in Extended and rounded back to double.
    // Computing x as index times step would give slightly different abscissae, and the accumulated
    // rounding also decides whether a point at the right end is still included.
    for (double x = -2.1; x <= 2.1;
         x = static_cast<double>(static_cast<obrylan::Extended>(x) + 0.0001)) {
        xs.push_back(x);
        ys.push_back(obrylan::PolyValue(x));
    }
}

} // namespace

// The image and buffers are made once, outside the timed body, so that allocation does not count
// towards the floor.
Stats ViewFloor(int runs, QSize size, double devicePixelRatio, bool evaluate)
{
    // The image is sized in device pixels but painted in logical ones: 854 x 416 at a ratio of 2
    // makes 1708 x 832 pixels, and the drawing below still uses 854 x 416.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<QPointF> mapped;
    std::vector<QPointF> thin;
    mapped.reserve(42001);
    xs.reserve(42001);
    ys.reserve(42001);
    thin.reserve(4 * static_cast<std::size_t>(size.width() * devicePixelRatio) + 8);
    const QFont font = QApplication::font();
    const auto sample = [&] { SamplePresentation(xs, ys); };
    if (!evaluate)
        sample();
    return Measure(runs, {}, [&] {
        if (evaluate)
            sample();
        // Frame and scale as a chart lays them out: a margin for labels, data onto pixels.
        const QRectF plot(40, 22, size.width() - 48, size.height() - 48);
        const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
        // The data fills 92 % of the plot with 4 % free on each side. At a width of 854 the plot
        // is 806 wide, the curve takes 741.52 of it, and the first point lies at 40 + 32.24 =
        // 72.24.
        const double sx = plot.width() * 0.92 / (xs.back() - xs.front());
        const double sy = plot.height() * 0.92 / (*hi - *lo);
        const double x0 = plot.left() + plot.width() * 0.04 - xs.front() * sx;
        // Chosen so that the lowest value lands 4 % of the height above the plot's bottom; larger
        // values get a smaller pixel y.
        const double y0 = plot.bottom() - plot.height() * 0.04 + *lo * sy;
        // The points onto pixels, then thinned per device-pixel column by the chart's own
        // ReduceColumns.
        mapped.clear();
        for (std::size_t i = 0; i < xs.size(); ++i)
            mapped.emplace_back(x0 + xs[i] * sx, y0 - ys[i] * sy);
        obrylan::ReduceColumns(mapped, thin, devicePixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawFrame(painter, plot, size, font);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set after DrawFrame, because the ticks and labels lie outside the plot and would be
        // clipped away.
        painter.setClipRect(plot);
        painter.setPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(thin.data(), static_cast<int>(thin.size()));
    });
}

// The curve is sampled once before the loop, so evaluation is not part of these times. Each range
// needs a width and height other than zero, as both are divided by.
Stats ViewFloorAt(QSize size, double devicePixelRatio, const QRectF &plot,
                  const std::vector<QRectF> &ranges, double spacingMicros)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    std::vector<double> xs;
    std::vector<double> ys;
    SamplePresentation(xs, ys);
    std::vector<QPointF> mapped;
    std::vector<QPointF> thin;
    std::vector<QPointF> piece;
    mapped.reserve(xs.size());
    const QFont font = QApplication::font();
    std::vector<double> times;
    auto previous = std::chrono::steady_clock::now();
    for (const QRectF &range : ranges) {
        // The spacing runs from start to start. If a floor takes longer than that, the wait
        // returns at once, and the next spacing counts from the actual start, so no burst follows
        // to catch up.
        std::this_thread::sleep_until(
            previous + std::chrono::microseconds(static_cast<long long>(spacingMicros)));
        const auto start = std::chrono::steady_clock::now();
        previous = start;
        const double sx = plot.width() / range.width();
        const double sy = plot.height() / range.height();
        // x ascends: the points over the plot, and one beyond each side.
        const auto from = std::lower_bound(xs.begin(), xs.end(), range.left()) - xs.begin();
        const auto to = std::upper_bound(xs.begin(), xs.end(), range.right()) - xs.begin();
        // With the points 100 to 199 over the plot, `from` is 100 and `to` is 200, so indices 99
        // to 200 are mapped and the line runs on past both edges. At the ends of the data the
        // indices are held within the vector.
        const std::size_t first = from > 0 ? std::size_t(from) - 1 : 0;
        const std::size_t last = std::min(xs.size(), std::size_t(to) + 1);
        mapped.clear();
        // The range's top() is its smallest data value and goes to the plot's bottom; its bottom()
        // goes to the plot's top.
        for (std::size_t i = first; i < last; ++i)
            mapped.emplace_back(plot.left() + (xs[i] - range.left()) * sx,
                                plot.bottom() - (ys[i] - range.top()) * sy);
        obrylan::ReduceColumns(mapped, thin, devicePixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawFrame(painter, plot, size, font);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::red, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Cut at the plot's edge, piece by piece.
        const QRectF clip = plot.adjusted(-3, -3, 4, 4);
        piece.clear();
        // Strokes the connected points gathered so far and starts afresh; fewer than two points
        // make no line. Stroking a piece as one polyline keeps its joins, which separate segments
        // would lose.
        const auto draw = [&] {
            if (piece.size() >= 2)
                painter.drawPolyline(piece.data(), static_cast<int>(piece.size()));
            piece.clear();
        };
        for (std::size_t i = 1; i < thin.size(); ++i) {
            // Copies, because clipping moves the ends to the edge and the originals are needed for
            // the comparison below.
            QPointF a = thin[i - 1];
            QPointF b = thin[i];
            if (!obrylan::ClipSegment(a, b, clip)) {
                draw();
                continue;
            }
            // A start that is not the last point of the piece means the line has just come in over
            // the edge, so a new piece begins there.
            if (piece.empty() || piece.back() != a) {
                draw();
                piece.push_back(a);
            }
            piece.push_back(b);
            // A moved end means the line leaves the clip here. The piece is closed at the edge, so
            // that a later re-entry is not joined to it by a false line.
            if (b != thin[i])
                draw();
        }
        draw();
        // Ended by hand so that finishing the painter falls inside the time taken next, before its
        // destructor would run.
        painter.end();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return Summarise(std::move(times));
}

double FloorMicros(int runs)
{
    return ViewFloor(runs, QSize(854, 416), 1.0, true).median;
}

namespace {

// The section being printed and the worst ratio so far, for the summary line.
std::string CurrentHeading;
std::string WorstRow;
double WorstRatio = 0.0;

} // namespace

// Searches all descendants for a line edit of that name, n = 2 giving "MaskEdit2"; null if there
// is none.
QWidget *Field(QWidget *window, int n)
{
    return window->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
}

// Looks at the items directly in each top menu, not in submenus; if `item` is in none of them,
// nothing is opened.
void OpenMenuOf(QMainWindow &form, QAction *item)
{
    for (QAction *top : form.menuBar()->actions())
        if (QMenu *menu = top->menu(); menu && menu->actions().contains(item)) {
            QTest::mouseClick(form.menuBar(), Qt::LeftButton, {},
                              form.menuBar()->actionGeometry(top).center());
            Settle();
            return;
        }
}

void ChooseByKey(QAction *item)
{
    const QString text = item->text();
    // The access key is the character after the ampersand: "Za&mknij" gives m. Without an
    // ampersand indexOf returns -1, and the first character is taken.
    const QChar key = text.at(text.indexOf(QLatin1Char('&')) + 1).toLower();
    // The key goes to the open popup, so the menu must have been opened beforehand.
    QTest::keyClick(QApplication::activePopupWidget(), key.toLatin1());
}

// A repaint of 300, a bare close of 500 and a bar repaint of 120 make a floor of 680. The bar's
// median is subtracted from the low and high values too, so the range is shifted and not widened
// by the bar's own spread.
Stats MenuFloor(const Stats &repaint, const BareMenu &bare)
{
    const double less = bare.barRepaint.median;
    return {repaint.median + bare.close.median - less, repaint.low + bare.close.low - less,
            repaint.high + bare.close.high - less};
}

// `twin` is the copy of `item`, and its menu is opened and closed in each run. Opening is followed
// by Settle, so the timed part begins with the key.
BareMenu BareMenuClose(int runs, QMainWindow &form, QAction *item)
{
    QMainWindow bare;
    QAction *twin = nullptr;
    for (QAction *top : form.menuBar()->actions()) {
        if (!top->menu()) {
            bare.menuBar()->addAction(top->text());
            continue;
        }
        QMenu *menu = bare.menuBar()->addMenu(top->text());
        for (QAction *action : top->menu()->actions()) {
            QAction *copy = menu->addAction(action->text());
            copy->setSeparator(action->isSeparator());
            if (action == item)
                twin = copy;
        }
    }
    bare.resize(form.size());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare) || !twin)
        std::fprintf(stderr, "benchmark: the bare window was not exposed\n");
    Settle();
    QAction *twinTop = nullptr;
    for (QAction *top : bare.menuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(twin))
            twinTop = top;
    std::vector<double> times;
    std::vector<double> repaints;
    for (int i = 0; i < runs; ++i) {
        QTest::mouseClick(bare.menuBar(), Qt::LeftButton, {},
                          bare.menuBar()->actionGeometry(twinTop).center());
        Settle();
        times.push_back(TimeUntilPainted([&] { ChooseByKey(twin); }, {bare.menuBar()}));
        Settle();
        repaints.push_back(TimeUntilPainted([&] { bare.menuBar()->update(); }, {bare.menuBar()}));
        Settle();
    }
    // The bare window took the activation when it was shown; the form gets it back before further
    // input is measured there.
    form.activateWindow();
    Settle();
    return {Summarise(std::move(times)), Summarise(std::move(repaints))};
}

// Remembers the section's name for Row, so it has to be called before the section's rows.
void Heading(const char *what, const char *floorName, const char *unit)
{
    CurrentHeading = what;
    std::printf("\n%s (floor: %s)\n", what, floorName);
    std::printf("  %-50s %10s %19s %10s %7s\n", "",
                qPrintable(QStringLiteral("median %1").arg(QLatin1String(unit))),
                qPrintable(QStringLiteral("range %1").arg(QLatin1String(unit))),
                qPrintable(QStringLiteral("floor %1").arg(QLatin1String(unit))), "ratio");
}

// The ratio is median to median, 450 against 300 giving 1.50x, so the floor's median must not be
// zero. On a tie the earlier row stays the worst.
void Row(const char *what, const Stats &measured, const Stats &floor, bool bounded)
{
    const double ratio = measured.median / floor.median;
    if (bounded && ratio > WorstRatio) {
        WorstRatio = ratio;
        WorstRow = CurrentHeading + ": " + what;
    }
    std::printf("  %-50s %10.1f %8.1f..%-10.1f %10.1f %6.2fx\n", what, measured.median,
                measured.low, measured.high, floor.median, measured.median / floor.median);
}

void Summary()
{
    if (WorstRatio > 0.0)
        std::printf("\nworst ratio on the %s platform: %.2fx, %s\n",
                    qPrintable(QGuiApplication::platformName()), WorstRatio, WorstRow.c_str());
}

long ResidentKiB()
{
    return startup::ResidentKiB();
}

PaintOf::PaintOf(std::function<bool(const QWidget *window)> which) : m_which(std::move(which))
{
    qApp->installEventFilter(this);
}

PaintOf::~PaintOf()
{
    qApp->removeEventFilter(this);
}

// Returns at once if the paint came before the call. The flag is set as the paint event arrives
// but tested after processEvents returns, when the painting is done. A timeout is reported and the
// run goes on.
void PaintOf::wait()
{
    QElapsedTimer guard;
    guard.start();
    while (!m_painted && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!m_painted)
        std::fprintf(stderr, "benchmark: an opening was not painted within 5 s\n");
}

// Returning false leaves the paint to go ahead as usual. The flag is not reset, so each wait for a
// new window needs a new object.
bool PaintOf::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()
        && m_which(static_cast<QWidget *>(watched)->window()))
        m_painted = true;
    return false;
}

void AnswerEveryMessage()
{
    obrylan::SetMessageHandler(
        [](QWidget *, const obrylan::MessageRequest &) { return obrylan::MessageAnswer::Ok; });
}

// `open` blocks in the dialog's own event loop, so the closing is queued beforehand and runs
// inside that loop. The paint watcher is also made first, so that it cannot miss the first paint,
// and the shared pointer keeps it alive for the queued call.
void OpenModal(const std::function<void()> &open, const std::function<void()> &close)
{
    auto painted = std::make_shared<PaintOf>(
        [](const QWidget *window) { return window == QApplication::activeModalWidget(); });
    QTimer::singleShot(0, [close, painted] {
        painted->wait();
        if (close)
            close();
        else if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    open();
    QCoreApplication::processEvents();
}

long ResidentAfterAMoment()
{
    QElapsedTimer moment;
    moment.start();
    // 300 ms outlasts the 200 ms after which the application gives memory back, and events must be
    // processed meanwhile for that timer to fire.
    while (moment.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ResidentKiB();
}

// Given "offscreen:configfile=a" on the offscreen platform, the whole string is returned; a
// variable that is unset or does not begin with this platform's name and a colon gives the bare
// name.
std::string ChildPlatform()
{
    const std::string name = QGuiApplication::platformName().toStdString();
    const char *given = std::getenv("QT_QPA_PLATFORM");
    // "offscreen:configfile=...": the platform's name and its options.
    if (given && std::string(given).rfind(name + ':', 0) == 0)
        return given;
    return name;
}

// The old mask is saved before the new one is set. The 0 means the calling thread: threads it
// starts later inherit the single core, while those already running keep their own mask.
OneCore::OneCore()
{
    m_ok = sched_getaffinity(0, sizeof m_saved, &m_saved) == 0;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    m_ok = m_ok && sched_setaffinity(0, sizeof one, &one) == 0;
}

OneCore::~OneCore()
{
    // Restores only if both saving and pinning succeeded; otherwise there is no change to undo.
    if (m_ok)
        sched_setaffinity(0, sizeof m_saved, &m_saved);
}

} // namespace bench
