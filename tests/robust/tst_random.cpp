// SPDX-License-Identifier: GPL-3.0-or-later
// A long random sequence of everything a user can do with both windows, delivered as key and
// mouse events, checking after every action that each number shown is the one the numerical
// model gives for the window's state.
//
//   OBRYLAN_SEED     the seed of the sequence (default 20261222); a failure names it
//   OBRYLAN_ACTIONS  the number of actions (default 2000, a few seconds; 100,000 take about
//                    five minutes, so set QTEST_FUNCTION_TIMEOUT=3600000 for them)
//
// A failure prints the seed, the number of the failing action and the actions before it;
// the same seed and count repeat the same sequence.
//
// Menus are opened with Alt and their access keys, or with the mouse on the menu bar; items
// are chosen by access key, by the arrow keys and Return, or by a click. Buttons are pressed
// by a click, by Alt and their access key, or by Space or Return while they have the focus.
// A share of the message boxes are real ones, answered with the keyboard or the mouse from
// inside their own event loop; the others are answered through the message seam. Zoom
// animations are left running in a share of the drags, so that steps, new zeros, method
// items, resizes, second drags and closing happen in the middle of one. The right button
// and the menu key open the context menus of the charts, the results table and the
// comparison window: their items are checked against the zoom, and a share of them are
// chosen; every copy (also by Ctrl+C) must give the model's texts, or the chart's picture at
// its size. Ctrl++, Ctrl+= and Ctrl+- must zoom by two where the chart says it zooms (the pointer,
// else the approximation followed), Ctrl+0 restore.
// The tools take part too: a step back by Backspace or a menu must show one press fewer;
// starts of one's own by Ctrl+click, the chart's menu or the dialog (typed with a point, a
// comma or no number at all) are replayed by the model from their points, a step that cannot
// be taken by the rules' own checks; no field may ever read "nan" or "inf".
//
// The comparison window is opened as the user opens it: through the menu, whose handler runs
// the modal loop of exec(). The actions inside the window are run from a timer that fires in
// that loop, so the window is really shown and modal, and closing it by the title bar, Esc or
// "Zakończ" really ends the loop.

#include "randomsession.h"

#include <QElapsedTimer>
#include <QTest>

using namespace randomtest;

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSequence();
    void nestedZoomToTheLimit();

private:
    unsigned long long m_seed = DefaultSeed;
    long m_actions = DefaultActions;
};

void TestRandom::initTestCase()
{
    quiet::SilenceOffscreenNotes();
    RecordUnexpectedMessages();
    m_seed = static_cast<unsigned long long>(EnvNumber("OBRYLAN_SEED", DefaultSeed));
    m_actions = static_cast<long>(EnvNumber("OBRYLAN_ACTIONS", DefaultActions));
    // A confirmed exit closes the main window; the sequence then starts a new program
    // instead of letting the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestRandom::randomSequence()
{
    qInfo("OBRYLAN_SEED=%llu OBRYLAN_ACTIONS=%ld", m_seed, m_actions);
    QElapsedTimer timer;
    timer.start();
    RandomSession session(m_seed, m_actions);
    const QString failure = session.run();
    qInfo("%ld actions in %.1f s; %ld checks after the last main step, %ld after the last "
          "comparison step, %d new starts, %ld real message boxes, %ld zoom animations left "
          "running, %ld buttons pressed by Return, %ld unexpected "
          "popups or dialogs closed, %ld clicks on the menu bar ignored; %ld context menus "
          "(%ld items chosen), %ld zoom keys, %ld copies checked; %ld steps back, %ld starts "
          "of one's own; %ld functions of one's own chosen, %ld refused in the dialog",
          session.done(), double(timer.elapsed()) / 1000.0, session.mainEnds(),
          session.comparisonEnds(), session.restarts(), session.realBoxes(),
          session.leftAnimating(), session.returnPresses(), session.unexpected(),
          session.ignoredBarClicks(), session.contextMenus(), session.menuItemsChosen(),
          session.zoomKeys(), session.copiesChecked(), session.backs(), session.ownStarts(),
          session.functionsChosen(), session.functionsRefused());
    // QtTest shortens long messages: the whole report, the last actions included, goes out
    // line by line first.
    for (const QString &line : failure.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        qInfo("%s", qPrintable(line));
    QVERIFY2(failure.isEmpty(), qPrintable(failure.section(QLatin1Char('\n'), 0, 0)));
}

// Zooms nested far beyond what a double can resolve: every scale stays drawable, every axis
// label a finite number inside it, and one reverse drag brings back the automatic scale.
void TestRandom::nestedZoomToTheLimit()
{
    SetMessageHandler([](QWidget *, const MessageRequest &) { return MessageAnswer::Ok; });
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Metodasiecznych1Click();
    ChartWidget *chart = form.chart();
    const QPoint centre = chart->plotArea().center().toPoint();
    for (int i = 0; i < 40; ++i) {
        QTest::mousePress(chart, Qt::LeftButton, {}, centre);
        QTest::mouseMove(chart, centre + QPoint(6, 6));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, centre + QPoint(6, 6));
        chart->finishZoomAnimation();
        QVERIFY(!chart->grab().isNull());
        const QRectF shown = chart->displayedRange();
        QVERIFY2(std::isfinite(shown.width()) && shown.width() > 0 && std::isfinite(shown.height())
                     && shown.height() > 0,
                 qPrintable(QStringLiteral("zoom %1").arg(i)));
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
            for (const AxisTick &tick : chart->ticks(axis)) {
                bool ok = false;
                const double v = chart->locale().toDouble(tick.label, &ok);
                QVERIFY2(ok && std::isfinite(v),
                         qPrintable(QStringLiteral("zoom %1: label \"%2\"").arg(i).arg(tick.label)));
            }
    }
    QTest::mousePress(chart, Qt::LeftButton, {}, centre + QPoint(6, 6));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, centre - QPoint(20, 20));
    chart->finishZoomAnimation();
    QVERIFY(!chart->isZoomed());
    QCOMPARE(chart->visibleRange(), chart->autoRange());
    SetMessageHandler({});
}

QTEST_MAIN(TestRandom)
#include "tst_random.moc"
