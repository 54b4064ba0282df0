// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the benchmark units: timing with median and range, a paint counter that tells when
// a click's repaint has really happened, and the floors. Not a test: nothing here asserts a time.
#pragma once

#include <QObject>
#include <QRectF>
#include <QSize>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QAction;
class QEvent;
class QMainWindow;
class QWidget;

namespace bench {

// Median, fastest and slowest of a series of times, in microseconds.
struct Stats {
    double median = 0.0;
    double low = 0.0;
    double high = 0.0;
};

Stats Summarise(std::vector<double> micros);

// `runs` calls of `body`, each after an untimed `prepare` (which may be empty).
Stats Measure(int runs, const std::function<void()> &prepare, const std::function<void()> &body);

inline double MedianAfter(int runs, const std::function<void()> &prepare,
                          const std::function<void()> &body)
{
    return Measure(runs, prepare, body).median;
}

inline double MedianMicros(int runs, const std::function<void()> &body)
{
    return MedianAfter(runs, {}, body);
}

// Counts the paint events of every widget, application-wide, and can time the frames of one.
class PaintCounter : public QObject
{
public:
    PaintCounter();
    ~PaintCounter() override;

    int count(const QObject *widget) const;

    // Every paint of `widget` from now on is timed: its start and its duration, in
    // microseconds on the steady clock.
    // With `range`, each frame also keeps what it returns after the paint (a chart's
    // displayed data range).
    void timeFrames(QWidget *widget, std::function<QRectF()> range = {});
    struct Frame {
        double start;
        double duration;
        QRectF range;
    };
    std::vector<Frame> frames;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unordered_map<const QObject *, int> m_counts;
    QWidget *m_timed = nullptr;
    std::function<QRectF()> m_range;
};

PaintCounter &Paints();

// Lets every pending paint happen, so that a measurement starts from a window at rest.
void Settle();

// Runs `input`, then processes posted events until every widget of `changed` has been painted
// again: the repaint manager paints and flushes the backing store in that pass. Returns the
// wall time in microseconds; aborts the benchmark if a widget is not painted within 2 s.
double TimeUntilPainted(const std::function<void()> &input, const std::vector<QWidget *> &changed);

// A click measured `runs` times from its input to the end of the repaint of `changed` (which
// `changed` may compute after `prepare`), and the floor: the repaint alone of the same widgets.
// With `windows`, the widgets of those windows whose look the input changed (a field's text, a
// button's enabled, checked, pressed or focus state; see LooksOf) join the floor too, and the
// benchmark stops if the click left one of them unpainted.
struct ClickResult {
    Stats click;
    Stats repaint;
};
ClickResult MeasureClick(int runs, const std::function<void()> &prepare,
                         const std::function<void()> &input,
                         const std::function<std::vector<QWidget *>()> &changed,
                         const std::vector<QWidget *> &windows = {});

// The floor of a 42,000-point view in a chart of `size`: the fastest evaluation with the
// program's rounding (PolyValue, stored), the 42,000 points mapped to pixels, the polyline
// thinned per pixel column as the chart thins it, drawn antialiased, with a frame, ticks and
// labels. Without `evaluate` the points are given, as for a repaint at a new scale (a zoom
// release, an animation frame). Median and range over `runs`.
Stats ViewFloor(int runs, QSize size, double devicePixelRatio, bool evaluate);
// The same floor at each of `ranges` in turn (one time per range): the data range shown in the
// chart's `plot` rectangle, as a zoom's frames show it. Only the points over the plot are mapped
// and thinned, and the thinned line is cut at the plot's edge before it is stroked, so that a
// zoomed view costs no more than the part of the curve it shows.
// Each range's floor starts `spacingMicros` after the one before, as the frames it is compared
// with follow one another: a processor left idle between frames runs them slower than a burst.
Stats ViewFloorAt(QSize size, double devicePixelRatio, const QRectF &plot,
                  const std::vector<QRectF> &ranges, double spacingMicros);
// Kept for units that report against one number: the median of ViewFloor at the main
// chart's size (854 x 416).
double FloorMicros(int runs);

// The main window's fields by number ("MaskEdit%1").
QWidget *Field(QWidget *window, int n);

// Opens the menu holding `item` with a click on the menu bar, untimed; the timed input is
// then the item's own access key (ChooseByKey).
void OpenMenuOf(QMainWindow &form, QAction *item);
void ChooseByKey(QAction *item);

// A menu closed by its access key in a bare window, to the end of its menu bar's repaint, and
// that menu bar's repaint alone.
struct BareMenu {
    Stats close;
    Stats barRepaint;
};
// The bare window: the form's menu bar titles, and the menu holding `item` with the same
// texts, each item doing nothing.
BareMenu BareMenuClose(int runs, QMainWindow &form, QAction *item);
// A menu item's floor: the repaint of what it changed, plus a bare window's menu closed by the
// same key, less that bare window's menu-bar repaint, which the repaint already holds.
Stats MenuFloor(const Stats &repaint, const BareMenu &bare);

// `bounded`: the ratio is one the program is held to, and may be the summary's worst; a row
// reported against a yardstick only (the basins' Newton steps against one f per column) is not.
void Row(const char *what, const Stats &measured, const Stats &floor, bool bounded = true);
void Heading(const char *what, const char *floorName, const char *unit = "us");
// One line naming the bounded row with the worst ratio to its floor.
void Summary();

// Each section of the benchmark is one function, in its own file.
void Numeric();
void Function();
void Plot();
void Form1();
void OwnFunction();
void Form2();
void Startup();
void Memory();
void Wheel();
void Basins();
void Convergence();
void Openings();
// One first opening in a child process of its own: see bench_openings.cpp.
int OpeningChild(const char *what, int width, int height);
void Handout();
void Session();

// The process on the core it runs on now, alone; restored when this goes out of scope.
class OneCore
{
public:
    OneCore();
    ~OneCore();
    bool ok() const { return m_ok; }

private:
    cpu_set_t m_saved{};
    bool m_ok = false;
};

// Resident memory of this process now, in KiB.
long ResidentKiB();

// Notes, from its making, a paint of a window that `which` picks, so that an opening can wait for
// its window's first paint pass: on a window system a window is mapped and exposed a moment
// after it shows, and only then painted (a dialog closed at once was never drawn there).
class PaintOf : public QObject
{
public:
    explicit PaintOf(std::function<bool(const QWidget *window)> which);
    ~PaintOf() override;

    // Processes events until the pass that paints the window has ended (at most 5 s).
    void wait();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(const QWidget *)> m_which;
    bool m_painted = false;
};

// Every message box the program asks for is answered OK at once, without being shown, until
// the message handler is set again.
void AnswerEveryMessage();

// Runs `open`, which shows a modal dialog, and closes that dialog once it has been painted:
// by `close`, or else by rejecting it.
void OpenModal(const std::function<void()> &open, const std::function<void()> &close = {});

// The resident memory a moment after the last closing, when what a closed window leaves for
// later has been given back (the application's set-up does so 200 ms after a window closes).
long ResidentAfterAMoment();

// The platform a child of this run starts on: this run's, with its screen when the environment
// gave one (the offscreen run's headless screen), so that the child's windows have their
// designed size too.
std::string ChildPlatform();

} // namespace bench
