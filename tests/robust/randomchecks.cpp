// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence: the checks after every action, against the model.

#include "randomsession.h"

namespace randomtest {

// Judges the program after each action by comparing what its windows show with what the model
// works out from their counters. check() is the entry: it looks at standard error, then at the
// main window, the comparison and the convergence windows, and goes on only while no failure is
// recorded. The expected texts and iterates come from replaying the steps from the start, so an
// error cannot confirm itself through the texts on screen. All checks report through fail(), which
// keeps the first failure and does not stop its caller; a check returns by itself where going on
// would use a bad index.
void RandomSession::fail(const QString &what)
{
    // The first failure is the one nearest the cause. Later ones, often its consequences, must not
    // replace it.
    if (!m_failure.isEmpty())
        return;
    QString trail;
    for (const QString &line : m_trail)
        trail += QStringLiteral("\n    ") + line;
    // The markers %1 and %2 stand twice and are filled in both places: with seed 7 and action 120
    // the last line reads OBRYLAN_SEED=7 OBRYLAN_ACTIONS=120, which ends the repeated run at the
    // failing action. The last two texts go in by a single arg() call, so a percent sign inside
    // what is not taken for a marker.
    m_failure = QStringLiteral("seed %1, action %2 of %3 (restarts %4): %5\n  the last actions:%6\n"
                               "  repeat with OBRYLAN_SEED=%1 OBRYLAN_ACTIONS=%2")
                    .arg(m_seed)
                    .arg(m_done)
                    .arg(m_total)
                    .arg(m_restarts)
                    .arg(what, trail);
}

// Compares the boxes collected in m_messages with an exact count, then looks at each one. With a
// count of 0 there is nothing to loop over, so the caption passed does not matter; callers use
// this to give one caption for both outcomes.
void RandomSession::expectMessages(int count, const QString &caption)
{
    if (m_messages.size() != count) {
        fail(QStringLiteral("%1 message boxes, expected %2").arg(m_messages.size()).arg(count));
        return;
    }
    for (const MessageRequest &m : m_messages) {
        if (m.caption.isEmpty() || m.text.isEmpty())
            fail(QStringLiteral("a message box without caption or text"));
        // An empty caption means that the caller accepts any, as for the information items.
        if (!caption.isEmpty() && m.caption != caption)
            fail(QStringLiteral("message caption \"%1\", expected \"%2\"").arg(m.caption, caption));
        // Cancel belongs to the exit question alone, which is known by its caption.
        if (m.buttons == MessageButtons::OkCancel && m.caption != QStringLiteral("Obrylan"))
            fail(QStringLiteral("\"%1\" offers Cancel").arg(m.caption));
    }
}

void RandomSession::expectUnchanged(const QString &before, const QString &after)
{
    if (before != after)
        fail(QStringLiteral("the window changed:\n  before %1\n  after  %2").arg(before, after));
}

// The result is null when the window has no such field, and the callers here do not test it. The
// main window is asked for 1 to 34, the comparison for 1 to 8.
QLineEdit *RandomSession::field(QWidget *window, int n) const
{
    return window->findChild<QLineEdit *>(QStringLiteral("MaskEdit%1").arg(n));
}

Layer *RandomSession::layer(QWidget *window, int n) const
{
    return window->findChild<Layer *>(QStringLiteral("Series%1").arg(n));
}

// Puts the visible state into one text, so that "nothing changed" becomes a comparison of strings
// and a failure can print both sides. The basins band is left out, and of a zoom just the fact
// that there is one is kept, not its range.
QString RandomSession::mainSnapshot() const
{
    QString out;
    for (int n = 1; n <= 34; ++n)
        out += text1(n) + QLatin1Char('|');
    for (int n = 1; n <= 7; ++n) {
        const Layer *l = layer(m_form1.get(), n);
        out += QStringLiteral(" S%1:%2").arg(n).arg(l->count());
        // Series1 goes in by its count alone: it is the curve, which has 42000 points in the
        // presentation. Its points are tested one by one in checkPoints().
        if (n > 1)
            for (const LayerPoint &p : l->points())
                out += Describe(p);
    }
    const ChartWidget *chart = m_form1->chart();
    out += QStringLiteral(" mode=%1 zero=%2 step=%3 zoomed=%4")
               .arg(m_form1->demoMode())
               .arg(m_form1->zeroCounter())
               .arg(m_form1->stepCounter())
               .arg(chart->isZoomed());
    return out;
}

// The same for the comparison window, with 8 fields and 16 layers. It reads m_form2 whether or not
// that window is visible.
QString RandomSession::comparisonSnapshot() const
{
    QString out;
    for (int n = 1; n <= 8; ++n)
        out += text2(n) + QLatin1Char('|');
    for (int n = 1; n <= 16; ++n) {
        const Layer *l = layer(m_form2, n);
        out += QStringLiteral(" S%1:%2").arg(n).arg(l->count());
        // 1, 4 and 9 are the curves of the three charts, the same numbers that checkComparison()
        // passes to checkPoints() as curves.
        if (n != 1 && n != 4 && n != 9)
            for (const LayerPoint &p : l->points())
                out += Describe(p);
    }
    out += QStringLiteral(" zero=%1 step=%2 chosen=%3")
               .arg(m_form2->zeroCounter())
               .arg(m_form2->stepCounter())
               .arg(m_form2->zeroChosen());
    return out;
}

void RandomSession::check(const QString &when)
{
    if (!when.isEmpty())
        m_trail.push_back(QStringLiteral("   (%1)").arg(when));
    // std::exchange() empties the list while it reports it, so that the same lines are not met
    // again at the next check.
    if (!UnexpectedMessages().isEmpty())
        fail(QStringLiteral("written to standard error: %1")
                 .arg(std::exchange(UnexpectedMessages(), {}).join(QStringLiteral(" | "))));
    // Each check runs only after the ones before it passed. checkConvergence(), for one, compares
    // with the counters of the comparison window, whose ranges checkComparison() has tested by
    // then.
    if (m_failure.isEmpty())
        checkMain();
    if (m_failure.isEmpty())
        checkComparison();
    if (m_failure.isEmpty())
        checkConvergence();
}

void RandomSession::checkChart(const ChartWidget *chart, const QString &name)
{
    // Written as !(width > 0) and not as width <= 0, because a NaN makes both comparisons false
    // and would slip through the second form.
    if (!FiniteRect(chart->displayedRange()) || !(chart->displayedRange().width() > 0)
        || !(chart->displayedRange().height() > 0))
        fail(QStringLiteral("%1 displays a range without extent or not finite").arg(name));
    if (chart->isZoomed() && !FiniteRect(chart->visibleRange()))
        fail(QStringLiteral("%1 is zoomed to a range that is not finite").arg(name));
    // Without a zoom the two ranges must be exactly equal, with no tolerance, as the one should
    // simply be the other.
    if (!chart->isZoomed() && chart->visibleRange() != chart->autoRange())
        fail(QStringLiteral("%1 is not zoomed but does not show its automatic range").arg(name));
    // The axis labels are numbers shown too: each one reads back as a finite number
    // within the range displayed.
    const QLocale locale = chart->locale();
    const QRectF shown = chart->displayedRange();
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        for (const AxisTick &tick : chart->ticks(axis)) {
            const std::optional<double> read =
                TickLabelValue(tick.label, NumberSigns{locale.decimalPoint(), locale.negativeSign()});
            const bool ok = read.has_value();
            // The 0.0 merely fills the place when the label cannot be read; ok has already decided
            // that case.
            const double v = read.value_or(0.0);
            // QRectF knows nothing of an axis pointing up: top() is the smaller y value and
            // bottom() the larger, since the height was tested to be positive above.
            const double lo = axis == Qt::Horizontal ? shown.left() : shown.top();
            const double hi = axis == Qt::Horizontal ? shown.right() : shown.bottom();
            // Allows for the rounding of a label at the edge, by a millionth of the range. Over
            // [-4, 4] that is 0.000008: a label of 4.000005 passes and one of 4.00001 fails.
            const double slack = (hi - lo) * 1e-6;
            if (!ok || !std::isfinite(v) || v < lo - slack || v > hi + slack)
                fail(QStringLiteral("%1 labels its axis \"%2\" over [%3, %4]")
                         .arg(name, tick.label)
                         .arg(lo, 0, 'g', 17)
                         .arg(hi, 0, 'g', 17));
        }
    }
}

// Tests the points of one layer. Marks and helper lines need just be finite; a curve must also
// agree with the function at each point and advance in x. The comparisons are exact, so they hold
// only while the window computes its values in the same way as the model.
void RandomSession::checkPoints(const Layer *l, const QString &name, bool curve)
{
    const auto &points = l->points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const LayerPoint &p = points[i];
        // A null point is a gap in the line, so its coordinates are not asked to be finite.
        if (!p.isNull && (!std::isfinite(p.x) || !std::isfinite(p.y)))
            return fail(QStringLiteral("%1 holds a point that is not finite: %2 at %3")
                            .arg(name, Describe(p))
                            .arg(i));
        if (!curve)
            continue;
        if (CurrentFunction::isOwn()) {
            // A function of one's own: its value where it has one, a gap where it has none or
            // leaves the band of the picture; the abscissae grow.
            const Evaluation y = Current().f->Value(p.x);
            const bool ascending = i == 0 || p.x > points[i - 1].x;
            // A gap is accepted wherever it stands, but its abscissa must still grow. A point that
            // is drawn needs a defined value, and exactly that one.
            if (!ascending || (!p.isNull && (!y.defined() || p.y != y.value)))
                return fail(QStringLiteral("%1 holds %2 at %3, not a point of f(x) = %4")
                                .arg(name, Describe(p))
                                .arg(i)
                                .arg(CurrentFunction::text()));
            continue;
        }
        // One's own start samples a wide view with a coarser step: its abscissae only grow.
        const bool accumulated =
            i == 0 || p.x == static_cast<double>(static_cast<Extended>(points[i - 1].x) + 0.0001)
            || (m_form1->ownStart() && p.x > points[i - 1].x);
        // A polynomial has no gaps, so a null point is an error here. The spacing is matched bit
        // by bit: the previous abscissa is widened to Extended, 0.0001 is added and the sum is
        // rounded back to double. Computing x as a multiple of 0.0001 could differ in the last
        // digits and would fail.
        if (p.isNull || p.y != PolyValue(p.x) || !accumulated)
            return fail(QStringLiteral("%1 holds %2 at %3, not a point of the curve")
                            .arg(name, Describe(p))
                            .arg(i));
    }
}

// Derives from the mode, the zero, the step and m_own everything the main window should show, and
// compares it from the counters outwards: status and title, the fields of the zero, the headings,
// the table, the iterates, the layers and finally the geometry. The counters are tested first,
// because the rest uses them as indices.
void RandomSession::checkMain()
{
    TForm1 *f = m_form1.get();
    const int mode = f->demoMode();
    const int zero = f->zeroCounter();
    const int step = f->stepCounter();
    const bool method = mode >= TForm1::DemoBisection && mode <= TForm1::DemoNewton;
    // Returns at once: the mode is used below as an index into the five status texts.
    if (mode < 0 || mode > 4)
        return fail(QStringLiteral("DemoMode %1").arg(mode));
    const Problem &problem = Current();
    const bool ownFunction = CurrentFunction::isOwn();
    // A method stands on a zero of the current function; otherwise the counter may still be
    // one of an earlier function's, which only "Następne zero" or a method item moves on.
    const int zeros = method ? (ownFunction ? problem.ZeroCount() : ZeroCount)
                             : std::max(ZeroCount, ZeroCountLimit);
    // Returns at once too, as the lines below look up a zero by this counter.
    if (zero < 0 || zero >= zeros)
        return fail(QStringLiteral("main ZeroCounter %1").arg(zero));
    // The counter runs one ahead of the steps done: in a method 1 means none yet and DemoStepCount
    // + 1 means finished. A 0 is accepted just outside the methods.
    if (step < 0 || step > DemoStepCount + 1 || (method && step < 1))
        return fail(QStringLiteral("main StepCounter %1 in mode %2").arg(step).arg(mode));
    // Adds 1 for each check that finds a demonstration at its end, so staying there for several
    // actions counts several times.
    m_mainEnds += method && step == DemoStepCount + 1;

    // The status field and the fields of the zero follow the mode.
    static const char *const status[] = {"Metoda połowienia", "Metoda siecznych", "Metoda Newtona",
                                         "Prezentacja wielomianu", "Wybierz metodę z menu"};
    // A start of one's own has a meaning only while a method runs, so in the other modes m_own is
    // disregarded.
    const bool own = method && m_own.has_value();
    if (f->ownStart() != own)
        fail(QStringLiteral("the window %1 from a start of its own").arg(own ? "is not" : "is"));
    QString statusText = QString::fromUtf8(status[mode]);
    // A start of one's own is said instead of the function, which the chart's title names.
    if (own)
        statusText += QStringLiteral(" – własny start");
    else if (ownFunction && method)
        statusText += QStringLiteral(" – własna funkcja");
    if (ownFunction && mode == TForm1::DemoPresentation)
        statusText = QStringLiteral("Prezentacja własnej funkcji");
    if (text1(1) != statusText)
        fail(QStringLiteral("status field \"%1\" in mode %2").arg(text1(1)).arg(mode));
    const QString title = ownFunction
                              ? QStringLiteral("Wykres funkcji f(x) = %1").arg(CurrentFunction::text())
                              : QStringLiteral("Wykres wielomianu");
    if (f->chart()->title() != title)
        fail(QStringLiteral("the chart's title is \"%1\"").arg(f->chart()->title()));
    const ZeroIndex zi = CurrentZeroIndex(zero);
    // Outside a method the counter may belong to an earlier function with more zeros, so the
    // current problem is not asked for that zero.
    const double z = method ? problem.Zero(zi).exact : 0.0;
    // Whether a step was refused is taken from the window; the values themselves are computed anew
    // from the mode, the zero and the steps.
    const MainExpected expected = ReplayMain(mode, zero, step, own ? m_own : std::nullopt,
                                             f->demo().stop != StepStop::None);
    // The dash stays when the iterates are not yet close to a zero.
    QString approached = QStringLiteral("—");
    if (ownFunction) {
        if (const int near = ApproachedZero(expected.approximation, ApproachTolerance, problem);
            near >= 0)
            approached = ExactText(near);
    } else {
        // The zeros of the polynomial are named within 0.000001. For a zero at 2, an approximation
        // of 2.0000004 names it with one decimal, and 2.00001 leaves the dash.
        for (const double candidate : ZerosAscending)
            if (std::fabs(expected.approximation - candidate) <= 1e-6)
                approached = Fixed(candidate, 1);
    }
    // The three texts belong to MaskEdit2 to MaskEdit4: the zero and the two starting values.
    // Newton's method works from one value, so the last is blank for a start of one's own; on a
    // catalogue zero it is filled in for all three methods.
    const QString zeroFields[] = {own      ? approached
                                  : method ? ExactText(zi)
                                           : QString(),
                                  own      ? Fixed(m_own->x0, 8)
                                  : method ? Fixed(problem.Zero(zi).x0, 8)
                                           : QString(),
                                  own ? (mode == TForm1::DemoNewton ? QString() : Fixed(m_own->x1, 8))
                                  : method ? Fixed(problem.Zero(zi).x1, 8)
                                           : QString()};
    for (int n = 2; n <= 4; ++n)
        if (text1(n) != zeroFields[n - 2])
            fail(QStringLiteral("MaskEdit%1 \"%2\", expected \"%3\" in mode %4 on zero %5")
                     .arg(n)
                     .arg(text1(n), zeroFields[n - 2])
                     .arg(mode)
                     .arg(zero));

    // The presentation of one's own writes the headings of x and |f(x)| over its empty table,
    // and "Następne zero" clears them with the table.
    const QStringList headings = ExpectedHeadings(ownFunction && mode == TForm1::DemoPresentation
                                                          && !text1(11).isEmpty()
                                                      ? int(TForm1::DemoSecant)
                                                      : mode);
    for (int n = 11; n <= 13; ++n)
        if (text1(n) != headings[n - 11])
            fail(QStringLiteral("heading MaskEdit%1 \"%2\" in mode %3").arg(n).arg(text1(n)).arg(mode));

    // Every cell is what the model gives for the state: the steps done are replayed from
    // the catalogue's starting points, never read back from the texts shown.
    // Never a NaN or an infinity on screen, whatever the start.
    static const QRegularExpression notANumber(QStringLiteral("nan|inf"),
                                               QRegularExpression::CaseInsensitiveOption);
    // Tested apart from the comparison with the model below, which would pass if both sides read
    // "nan". The headings 11 to 13 are words, already compared above.
    for (int n = 1; n <= 34; ++n)
        if ((n < 11 || n > 13) && text1(n).contains(notANumber))
            fail(QStringLiteral("MaskEdit%1 reads \"%2\"").arg(n).arg(text1(n)));
    // Begins at 5 because the fields 1 to 4 were compared above.
    for (int n = 5; n <= 34; ++n)
        if ((n < 11 || n > 13) && text1(n) != expected.cells[n])
            fail(QStringLiteral(
                     "MaskEdit%1 reads \"%2\", the model gives \"%3\" (mode %4, zero %5, step %6)")
                     .arg(n)
                     .arg(text1(n), expected.cells[n])
                     .arg(mode)
                     .arg(zero)
                     .arg(step));
    // Compared once a step is done, and exactly, since the replay does the same arithmetic.
    // Newton's method has no second point, so pointB is not looked at there. The 17 digits in the
    // message are enough to tell any two different doubles apart.
    if (method && step > 1
        && (f->pointA() != expected.pointA
            || (mode != TForm1::DemoNewton && f->pointB() != expected.pointB)))
        fail(QStringLiteral(
                 "the iterates are %1, %2; the model gives %3, %4 (mode %5, zero %6, step %7)")
                 .arg(f->pointA(), 0, 'g', 17)
                 .arg(f->pointB(), 0, 'g', 17)
                 .arg(expected.pointA, 0, 'g', 17)
                 .arg(expected.pointB, 0, 'g', 17)
                 .arg(mode)
                 .arg(zero)
                 .arg(step));

    // The bisection interval keeps the zero (one without a change of sign never starts).
    if (mode == TForm1::DemoBisection && step > 1 && !own && problem.Zero(zi).signChange
        && !(f->pointA() < f->pointB() && f->pointA() <= z && z <= f->pointB()))
        fail(QStringLiteral("the bisection interval [%1, %2] lost the zero %3")
                 .arg(f->pointA(), 0, 'g', 17)
                 .arg(f->pointB(), 0, 'g', 17)
                 .arg(z));

    // The layers hold what the mode can produce, no more.
    int counts[8] = {};
    // The index is the number in the layer's name, so counts[0] stays unused and the test for
    // emptiness below runs from counts + 1 up to counts + 8, which is excluded.
    for (int n = 1; n <= 7; ++n) {
        const Layer *l = layer(f, n);
        counts[n] = l->count();
        if (counts[n] > MainLayerLimit(n))
            fail(QStringLiteral("Series%1 holds %2 points").arg(n).arg(counts[n]));
        checkPoints(l, QStringLiteral("Series%1").arg(n), n == 1);
    }
    const bool empty = std::all_of(counts + 1, counts + 8, [](int c) { return c == 0; });
    // The counts of Series1 to Series7, for a failure's message.
    const auto shown = [&counts] {
        QStringList texts;
        for (int n = 1; n <= 7; ++n)
            texts << QString::number(counts[n]);
        return texts.join(QLatin1Char(' '));
    };
    if (mode == TForm1::DemoNone && !empty)
        fail(QStringLiteral("the chart is not empty before a method is chosen"));
    // The presentation is either still empty or complete; anything between is a failure. At the
    // spacing of 0.0001 that checkPoints() demands, 42000 points cover a width of about 4.2.
    if (mode == TForm1::DemoPresentation && !ownFunction && !empty
        && !(counts[1] == 42000 && counts[2] == 0 && counts[3] == 7 && counts[4] == 0
             && counts[5] == 0 && counts[6] == 0 && counts[7] == 2))
        fail(QStringLiteral("the presentation shows layers of %1 points").arg(shown()));
    // One's own: its curve over the interval, every zero found, the axis.
    if (mode == TForm1::DemoPresentation && ownFunction && !empty
        && !(counts[1] > 0 && counts[2] == 0 && counts[3] == problem.ZeroCount() && counts[4] == 0
             && counts[5] == 0 && counts[6] == 0 && counts[7] == 2))
        fail(QStringLiteral("the presentation of one's own shows layers of %1 points").arg(shown()));
    if (method) {
        // Step 1 gives 0 and step 4 gives 3. After three secant steps from a catalogue start,
        // Series2 to Series7 must hold 0, 1, 2, 1, 7 and 2 points; after three Newton steps 0, 1,
        // 3, 1, 4 and 2.
        const int k = std::min(step - 1, DemoStepCount); // steps done
        // One's own start marks the zero only once the iterates approach it; its curve
        // is thinned to a few thousand points however wide the view.
        const int curveLimit = ownFunction ? OwnCurveMostPoints() : own ? 4100 : 3914;
        // What the three methods share: a curve within its limit, at most one marked zero and the
        // two points of the axis. The branches below add what the method itself draws.
        bool ok = counts[1] > 0 && counts[1] <= curveLimit
                  && (own ? counts[3] <= 1 : counts[3] == 1) && counts[7] == 2;
        // A step refused (a zero without a change of sign) keeps the interval it refused.
        if (mode == TForm1::DemoBisection)
            ok = ok && counts[2] == 2 && counts[4] == 0 && counts[5] == 0 && counts[6] == 0;
        else if (mode == TForm1::DemoSecant)
            ok = ok && counts[2] == 0 && counts[4] == 2 && counts[5] == (k > 0 ? 1 : 0)
                 && counts[6]
                        == (k == 0       ? 5
                            : k % 2 != 0 ? 7
                                         : 8);
        else
            ok = ok && counts[2] == 0 && counts[4] == k && counts[5] == 1
                 && counts[6] == (k == 0 ? 0 : 4);
        if (!ok)
            fail(QStringLiteral("mode %1 after %2 steps shows layers of %3 points")
                     .arg(mode)
                     .arg(k)
                     .arg(shown()));
    }

    // The chart follows the client area's width and bottom edge, 416 pixels high.
    const QWidget *client = f->centralWidget();
    // The chart hangs from the bottom edge, so its top moves with the height: a client area 585
    // pixels high puts it at 169. One 300 pixels high gives -116, which is expected and not an
    // error.
    const QRect chartGeometry(0, client->height() - 416, client->width(), 416);
    if (f->chart()->geometry() != chartGeometry)
        fail(QStringLiteral("the chart is at %1,%2 %3x%4 in a client area of %5x%6")
                 .arg(f->chart()->x())
                 .arg(f->chart()->y())
                 .arg(f->chart()->width())
                 .arg(f->chart()->height())
                 .arg(client->width())
                 .arg(client->height()));
    checkChart(f->chart(), QStringLiteral("Chart1"));

    // The band is on exactly while its item is checked.
    const auto *band = f->chart()->findChild<BasinsBand *>();
    // A missing band fails as well; testing the pointer first keeps isShown() from being called on
    // null, here and in the message.
    if (!band || band->isShown() != action("Basenyprzyciagania1")->isChecked())
        fail(QStringLiteral("the basins band is %1 while its item is %2")
                 .arg(band && band->isShown() ? "shown" : "not shown",
                      action("Basenyprzyciagania1")->isChecked() ? "checked" : "unchecked"));
}

// Gives the texts expected in the comparison's fields, indexed by the number in the field's name,
// so out[0] is unused. Without a chosen zero they all stay empty.
std::array<QString, 9> RandomSession::comparisonFields() const
{
    std::array<QString, 9> out{};
    if (!m_form2->zeroChosen())
        return out;
    const int zero = m_form2->zeroCounter();
    const int step = m_form2->stepCounter();
    // The comparison's field has room for five decimals of a zero of one's own.
    out[1] = CurrentFunction::isOwn() ? Fixed(Current().Zero(zero).exact, 5)
                                      : Fixed(ExactZero(zero), 1);
    // The field shows the steps done, one less than the counter, and stays blank before the first:
    // counter 1 gives no text, counter 4 gives "3".
    out[8] = step > 1 ? QString::number(step - 1) : QString();
    const ComparisonExpected expected = ReplayComparison(zero, step - 1);
    for (int n = 2; n <= 7; ++n)
        out[n] = expected.fields[n];
    return out;
}

// The counterpart of checkMain() for the comparison window, run also while it is hidden, because a
// hidden window has rules of its own: it must keep no points. Counters come first, then the
// layers, the fields, the iterates and the titles.
void RandomSession::checkComparison()
{
    TForm2 *f = m_form2;
    const int zero = f->zeroCounter();
    const int step = f->stepCounter();
    // A function of one's own counts its zeros from 0, before the first is chosen too.
    const int zeros = CurrentFunction::isOwn() ? std::max(1, Current().ZeroCount()) : ZeroCount;
    // With a function that has no zeros the limit is 1, so a counter of 0 passes as long as
    // nothing is chosen. Once a zero is chosen, the counter must name an existing one.
    if (zero < 0 || zero >= zeros || (f->zeroChosen() && zero >= Current().ZeroCount()))
        return fail(QStringLiteral("comparison ZeroCounter %1").arg(zero));
    if (step < 1 || step > ComparisonStepCount + 1)
        return fail(QStringLiteral("comparison StepCounter %1").arg(step));
    // Counts checks made at the end of a visible comparison, not separate comparisons, as
    // m_mainEnds does for the main window.
    m_comparisonEnds += f->isVisible() && f->zeroChosen() && step == ComparisonStepCount + 1;
    // m_comparisonOpen is the session's own record of whether the window should be open; here it
    // meets the real window.
    if (m_comparisonOpen != f->isVisible())
        return fail(
            QStringLiteral("the comparison window is %1").arg(f->isVisible() ? "shown" : "hidden"));

    int total = 0;
    for (int n = 1; n <= 16; ++n) {
        const Layer *l = layer(f, n);
        total += l->count();
        if (l->count() > ComparisonLayerLimit(n))
            fail(QStringLiteral("comparison Series%1 holds %2 points").arg(n).arg(l->count()));
        checkPoints(l, QStringLiteral("comparison Series%1").arg(n), n == 1 || n == 4 || n == 9);
    }
    // An upper limit and not an equality: a step may leave no mark in this layer, but none may
    // come without a step.
    if (layer(f, 11)->count() > step - 1)
        fail(QStringLiteral("comparison Series11 holds %1 marks after %2 steps")
                 .arg(layer(f, 11)->count())
                 .arg(step - 1));
    if (!f->isVisible() && total != 0)
        fail(QStringLiteral("the hidden comparison window keeps %1 points").arg(total));

    if (!f->zeroChosen()) {
        for (int n = 1; n <= 8; ++n)
            if (!text2(n).isEmpty())
                fail(QStringLiteral("comparison MaskEdit%1 \"%2\" without a chosen zero")
                         .arg(n)
                         .arg(text2(n)));
        if (total != 0)
            fail(QStringLiteral("the comparison charts hold %1 points without a chosen zero").arg(total));
    } else {
        const auto fields = comparisonFields();
        for (int n = 1; n <= 8; ++n)
            if (text2(n) != fields[n])
                fail(QStringLiteral(
                         "comparison MaskEdit%1 reads \"%2\", the model gives \"%3\" (zero %4, step %5)")
                         .arg(n)
                         .arg(text2(n), fields[n])
                         .arg(zero)
                         .arg(step - 1));
        const ComparisonExpected expected = ReplayComparison(zero, step - 1);
        // Before the first step the iterates are not compared. Afterwards those of all three
        // methods must equal the replayed ones exactly, which also finds differences too small for
        // the rounded fields to show.
        if (step > 1
            && (f->bisectLeft() != expected.bisectLeft || f->bisectRight() != expected.bisectRight
                || f->secantA() != expected.secantA || f->secantB() != expected.secantB
                || f->newtonX() != expected.newtonX))
            fail(QStringLiteral("the comparison iterates differ from the model's (zero %1, step %2)")
                     .arg(zero)
                     .arg(step - 1));
    }
    // The bisection chart says when bisection cannot start on a zero of one's own.
    const QString own = QStringLiteral("Metoda połowienia – własna funkcja");
    // Three cases: the polynomial has the plain title, a function of one's own adds that it is
    // one, and a chosen zero without a change of sign explains why bisection cannot begin. The
    // last needs a chosen zero, so the test of zeroChosen() must come before the lookup.
    const QString title = !CurrentFunction::isOwn() ? QStringLiteral("Metoda połowienia")
                          : f->zeroChosen() && !Current().Zero(zero).signChange
                              ? QStringLiteral("Metoda połowienia – f nie zmienia znaku, metoda nie "
                                               "może się zacząć")
                              : own;
    const QString shownTitle = f->findChild<ChartWidget *>(QStringLiteral("Chart1"))->title();
    if (shownTitle != title)
        fail(QStringLiteral("the comparison's bisection chart is titled \"%1\"").arg(shownTitle));
    for (const char *name : {"Chart1", "Chart2", "Chart3"})
        checkChart(f->findChild<ChartWidget *>(QLatin1String(name)),
                   QStringLiteral("comparison %1").arg(QLatin1String(name)));
}

// Compares each visible convergence window with errors computed afresh. One that follows the
// comparison must also agree with it in its zero, in the number of steps and in the errors the
// comparison lists.
void RandomSession::checkConvergence()
{
    // findChildren() searches the whole tree below the main window, so windows with another parent
    // inside it are found as well.
    for (const TForm3 *form : m_form1->findChildren<TForm3 *>()) {
        if (!form->isVisible())
            continue;
        const bool follows = form->following();
        const bool chosen = !follows || m_form2->zeroChosen();
        // Before a zero is chosen a following window shows none.
        if (follows
            && (!m_form2->isVisible()
                || (m_form2->zeroChosen() && form->zero() != m_form2->zeroCounter())))
            return fail(QStringLiteral("the convergence window does not follow the comparison"));
        // A function without zeros gets an empty model, as there is no zero whose convergence
        // could be computed.
        const ConvergenceSeries model = Current().ZeroCount() > 0
                                            ? ComputeConvergence(Current(), form->zero())
                                            : ConvergenceSeries{};
        const bool all = form->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked();
        // The check box asks for the full length; otherwise a following window shows as many steps
        // as the comparison has done, and an independent one the comparison's full number.
        const int wanted = all       ? ConvergenceStepLimit
                           : follows ? m_form2->stepCounter() - 1
                                     : ComparisonStepCount;
        const auto *grid = form->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        const QList<QStringList> rows = m_form2->StepRows();
        for (int m = 0; m < MethodCount; ++m) {
            const MethodSeries &s = model.methods[std::size_t(m)];
            const int shownColumn = TForm2::StepRowsErrorColumn(Methods[std::size_t(m)].method);
            // A method's series may end before the number asked for: with 6 wanted and 4 in the
            // series, rows 0 to 3 are compared. Before a zero is chosen none are.
            const int n = chosen ? std::min(wanted, s.steps()) : 0;
            for (int k = 1; k <= n; ++k) {
                const double error = s.errors[std::size_t(k - 1)];
                // Step k stands in row k - 1. Each method takes two columns after the first, with
                // its error in the former: column 1 for method 0, column 3 for method 1.
                const QTableWidgetItem *item = grid->item(k - 1, 1 + 2 * m);
                // The same error is compared in two forms: with three decimals in scientific
                // notation in this grid and, when following, with 14 fixed decimals in the
                // comparison's rows. A negative shownColumn means there is no such column to
                // compare.
                if (!item || item->text() != QString::fromStdString(FormatScientific(error, 3))
                    || (follows && k <= rows.size() && shownColumn >= 0
                        && rows[k - 1][shownColumn] != QString::fromStdString(FormatFixed(error, 14))))
                    return fail(QStringLiteral("the convergence window's error of method %1 at "
                                               "step %2 is not the model's (zero %3)")
                                    .arg(m)
                                    .arg(k)
                                    .arg(form->zero()));
            }
            // Row n is the first after the last step expected. A decimal point there gives away a
            // number; a text without one is accepted.
            if (n < grid->rowCount() && grid->item(n, 1 + 2 * m)
                && grid->item(n, 1 + 2 * m)->text().contains(QLatin1Char('.')))
                return fail(QStringLiteral("the convergence window shows more steps than asked"));
        }
    }
}

} // namespace randomtest
