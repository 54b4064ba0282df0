// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson from the keyboard, through the real windows: "Odtwarzaj" steps by itself to the
// last step and stops there or at the user's next key; the convergence window's keys drive the
// comparison it follows; "Poprzedni krok" is enabled exactly when there is a step to take back.
#include "app/messageseam.h"
#include "convergence/trzeci.h"
#include "drugi/drugi.h"
#include "numeric/comparison.h"
#include "numeric/demonstration.h"
#include "pierwszy/pierwszy.h"
#include "playback/player.h"
#include "quietoffscreen.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quiet::SilenceOffscreenNotes();
        obrylan::SetMessageHandler([this](QWidget *, const obrylan::MessageRequest &) {
            ++messages;
            return obrylan::MessageAnswer::Ok;
        });
    }
    void init()
    {
        messages = 0;
        main = std::make_unique<TForm1>();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    void cleanup() { main.reset(); }

    void playsToTheLastStep();
    void aKeyStops();
    void stepBackEnabled();
    void comparisonPlaysAndStepsBack();
    void convergenceKeysDriveTheComparison();

private:
    QAction *action(const QObject *window, const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    void chooseBisection()
    {
        action(main.get(), "Metodabisekcji1")->trigger();
        QCOMPARE(main->demoMode(), TForm1::DemoBisection);
    }

    std::unique_ptr<TForm1> main;
    int messages = 0;
};

// F5 in the main window: every step at the pace chosen, "Zatrzymaj" meanwhile, and after
// the last step "Odtwarzaj" again, with nothing more pressed.
void TestPlayback::playsToTheLastStep()
{
    chooseBisection();
    action(main.get(), "Tempo05s1")->trigger();
    QVERIFY(action(main.get(), "Tempo05s1")->isChecked());
    QVERIFY(!action(main.get(), "Tempo1s1")->isChecked());
    QAction *play = action(main.get(), "Odtwarzaj1");
    QTest::keyClick(main.get(), Qt::Key_F5);
    QCOMPARE(main->stepCounter(), 2); // the first step at once
    QCOMPARE(play->text(), QStringLiteral("Zat&rzymaj"));
    QTRY_COMPARE_WITH_TIMEOUT(main->stepCounter(), obrylan::DemoStepCount + 1,
                              obrylan::DemoStepCount * obrylan::PlaybackPaces[0] + 2000);
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
    QTest::qWait(2 * obrylan::PlaybackPaces[0]);
    QCOMPARE(main->stepCounter(), obrylan::DemoStepCount + 1);
    QCOMPARE(messages, 0);
    // At the last step there is nothing to play.
    QTest::keyClick(main.get(), Qt::Key_F5);
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
}

// Any other key stops it and does its own work; F5 while it plays stops it too, and does not
// start it again.
void TestPlayback::aKeyStops()
{
    chooseBisection();
    action(main.get(), "Tempo05s1")->trigger();
    QAction *play = action(main.get(), "Odtwarzaj1");
    QTest::keyClick(main.get(), Qt::Key_F5);
    QTRY_COMPARE(main->stepCounter(), 3);
    QTest::keyClick(main.get(), Qt::Key_Backspace); // "Poprzedni krok", and the end of playing
    QCOMPARE(main->stepCounter(), 2);
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
    QTest::qWait(2 * obrylan::PlaybackPaces[0]);
    QCOMPARE(main->stepCounter(), 2);

    QTest::keyClick(main.get(), Qt::Key_F5);
    QCOMPARE(main->stepCounter(), 3);
    QTest::keyClick(main.get(), Qt::Key_F5);
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
    QTest::qWait(2 * obrylan::PlaybackPaces[0]);
    QCOMPARE(main->stepCounter(), 3);

    // A click stops it as well.
    QTest::keyClick(main.get(), Qt::Key_F5);
    QCOMPARE(main->stepCounter(), 4);
    QTest::mouseClick(main->chart(), Qt::LeftButton);
    QTest::qWait(2 * obrylan::PlaybackPaces[0]);
    QCOMPARE(main->stepCounter(), 4);
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
}

// "Poprzedni krok" with nothing to take back is disabled: before a method, at a method's
// start, after the step taken back, and on a new zero.
void TestPlayback::stepBackEnabled()
{
    QAction *back = action(main.get(), "Poprzednikrok1");
    QVERIFY(!back->isEnabled());
    chooseBisection();
    QVERIFY(!back->isEnabled());
    QTest::keyClick(main.get(), Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(back->isEnabled());
    QTest::keyClick(main.get(), Qt::Key_Backspace);
    QCOMPARE(main->stepCounter(), 1);
    QVERIFY(!back->isEnabled());
    for (int k = 1; k <= obrylan::DemoStepCount + 1; ++k) {
        QTest::keyClick(main.get(), Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(main->stepCounter(), std::min(k + 1, obrylan::DemoStepCount + 1));
    }
    QVERIFY(back->isEnabled());
    QTest::keyClick(main.get(), Qt::Key_Z, Qt::AltModifier);
    QTRY_VERIFY(!back->isEnabled());
}

// The comparison's own "Odtwarzaj" (F5) plays its nine steps; its step back follows them.
void TestPlayback::comparisonPlaysAndStepsBack()
{
    TForm2 comparison;
    comparison.show();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QAction *back = action(&comparison, "Poprzednikrok2");
    QAction *play = action(&comparison, "Odtwarzaj2");
    QVERIFY(!back->isEnabled());
    QTest::keyClick(&comparison, Qt::Key_F5); // no zero yet: nothing to play, no message
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
    QCOMPARE(messages, 0);
    QTest::keyClick(&comparison, Qt::Key_Z, Qt::AltModifier);
    QTRY_VERIFY(comparison.zeroChosen());
    QVERIFY(!back->isEnabled());
    action(&comparison, "Tempo05s2")->trigger();
    QTest::keyClick(&comparison, Qt::Key_F5);
    QVERIFY(back->isEnabled());
    QCOMPARE(play->text(), QStringLiteral("Zat&rzymaj"));
    QTRY_COMPARE_WITH_TIMEOUT(comparison.stepCounter(), obrylan::ComparisonStepCount + 1,
                              obrylan::ComparisonStepCount * obrylan::PlaybackPaces[0] + 2000);
    QCOMPARE(play->text(), QStringLiteral("Odtwa&rzaj"));
    for (int k = 0; k < obrylan::ComparisonStepCount; ++k)
        QTest::keyClick(&comparison, Qt::Key_Backspace);
    QCOMPARE(comparison.stepCounter(), 1);
    QVERIFY(!back->isEnabled());
    QCOMPARE(messages, 0);
}

// Following the comparison, the convergence window takes its Alt+Z, Alt+K and Backspace, and
// both windows show the same steps; its own Ctrl+C still copies its own table.
void TestPlayback::convergenceKeysDriveTheComparison()
{
    TForm2 comparison;
    comparison.show();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QTest::keyClick(&comparison, Qt::Key_L, Qt::ControlModifier);
    auto *form = comparison.findChild<TForm3 *>();
    QVERIFY(form && form->isVisible());
    // Its window counts as active with the comparison's (its transient parent): wait for its own.
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form);

    QTest::keyClick(form, Qt::Key_Z, Qt::AltModifier);
    QVERIFY(comparison.zeroChosen());
    QCOMPARE(form->zero(), comparison.zeroCounter());
    QVERIFY(!form->findChild<QAction *>(QStringLiteral("Poprzednikrok3"))->isEnabled());
    QTest::keyClick(form, Qt::Key_K, Qt::AltModifier);
    QTest::keyClick(form, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(comparison.stepCounter(), 3);
    QCOMPARE(form->shownSteps(obrylan::Method::Newton), 2);
    QTest::keyClick(form, Qt::Key_Backspace);
    QCOMPARE(comparison.stepCounter(), 2);
    QCOMPARE(form->shownSteps(obrylan::Method::Newton), 1);
    const obrylan::ZeroIndex first = comparison.zeroCounter();
    QTest::keyClick(form, Qt::Key_Z, Qt::AltModifier);
    QVERIFY(comparison.zeroCounter() != first);
    QCOMPARE(form->zero(), comparison.zeroCounter());
    QCOMPARE(form->shownSteps(obrylan::Method::Newton), 0);
    QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier);
    // Its own table: the caption of the zero, then the headings from "k".
    QVERIFY(QApplication::clipboard()
                ->text()
                .section(QLatin1Char('\n'), 1, 1)
                .startsWith(QStringLiteral("k\t")));
    QVERIFY(form->isActiveWindow());
    QCOMPARE(messages, 0);
}

QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
