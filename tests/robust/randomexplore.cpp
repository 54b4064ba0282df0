// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence: a step back and starts of one's own.

#include "randomsession.h"

namespace randomtest {

// Goes back one step by Backspace or by the menu item. While a line edit of the main window has
// the focus the key is not used, so with the item disabled as well nothing is sent and only the
// check runs.
void RandomSession::backStep()
{
    // Read before the step, because backDone compares the count afterwards with this one.
    const int before = m_form1->demo().pressesCounted();
    auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // With nothing to undo the item is disabled and its menu cannot choose it: the key then.
    const bool disabled = !action("Poprzednikrok1")->isEnabled();
    if ((disabled || pick(2) == 0) && !(focus && focus->window() == m_form1.get())) {
        begin(QStringLiteral("Backspace on the main window"));
        activate(m_form1.get());
        deliver([&] { QTest::keyClick(m_form1.get(), Qt::Key_Backspace); });
    } else if (!disabled) {
        chooseItem("Poprzednikrok1");
    } else {
        return check(QString());
    }
    backDone(before);
}

// Checks a step back against the press count taken before it, and outside a method mode expects no
// more than that no message appears.
void RandomSession::backDone(int before)
{
    expectMessages(0, QString());
    if (!MethodMode())
        return check(QString());
    // With nothing to undo "Poprzedni krok" is disabled and its key does nothing: a first
    // point chosen stays chosen.
    if (before > 0)
        m_pendingStart.reset();
    // Adds 1 only when there was a press to undo.
    m_backs += before > 0;
    const int after = m_form1->demo().pressesCounted();
    // From 3 presses 2 must remain; from 0 the count stays 0, as max(0, -1) gives.
    if (after != std::max(0, before - 1))
        fail(QStringLiteral("back from %1 presses shows %2").arg(before).arg(after));
    check(QString());
}

void RandomSession::ctrlClick()
{
    ChartWidget *chart = m_form1->chart();
    // The press ends a running zoom animation first, as here.
    chart->finishZoomAnimation();
    const QRectF plot = chart->plotArea();
    // The point lies at least a pixel inside the plot. The inner max keeps the upper bound from
    // falling below the lower on a tiny plot: edges 10 and 11 give between(11, 11).
    const QPoint at(between(int(plot.left()) + 1,
                            std::max(int(plot.left()) + 1, int(plot.right()) - 1)),
                    between(int(plot.top()) + 1,
                            std::max(int(plot.top()) + 1, int(plot.bottom()) - 1)));
    // Whether there is a scale, and the x under the point, are taken before the click, since the
    // click may change what the chart shows.
    const bool scale = HasScale(chart) && plot.contains(QPointF(at));
    const double x = chart->mapToData(QPointF(at)).x();
    begin(QStringLiteral("Ctrl+click on Chart1 at (%1,%2), x = %3")
              .arg(at.x())
              .arg(at.y())
              .arg(x, 0, 'g', 17));
    deliver([&] { QTest::mouseClick(chart, Qt::LeftButton, Qt::ControlModifier, at); });
    if (chart->isZoomAnimating())
        fail(QStringLiteral("a Ctrl+click started a zoom"));
    if (scale)
        pointChosen(x);
    else
        check(QString());
}

// Models what a chosen point should do. A point outside a method mode, not finite or beyond
// OwnStartLimit changes nothing, so a first point already pending stays pending.
void RandomSession::pointChosen(double x)
{
    if (!MethodMode() || !std::isfinite(x) || std::fabs(x) > OwnStartLimit)
        return check(QString());
    // Methods other than Newton's need two points, so the first is only held here and the next one
    // completes the pair.
    if (m_form1->demoMode() != TForm1::DemoNewton && !m_pendingStart) {
        m_pendingStart = x;
        expectMessages(0, QString());
        return check(QString());
    }
    // Secant clicks at 1 and then 2 give the pair (1, 2); a Newton click at 2 with nothing pending
    // gives (2, 2).
    const double first = m_pendingStart.value_or(x);
    m_pendingStart.reset();
    ownStartChosen(first, x);
}

// The dialog must be answered by the time chooseItem returns, because dialogDone reads what
// answerStartDialog left behind.
void RandomSession::startDialog()
{
    if (!MethodMode())
        return;
    chooseItem("Wlasnystart1");
    dialogDone();
}

void RandomSession::dialogDone()
{
    // Both exchanges clear their member, so one dialog's answer cannot be taken for the next
    // one's.
    const std::optional<OwnPoints> accepted = std::exchange(m_dialogAccepted, std::nullopt);
    if (!std::exchange(m_dialogSeen, false))
        return fail(QStringLiteral("\"Własny start…\" opened no dialog"));
    if (accepted)
        ownStartChosen(accepted->x0, accepted->x1);
    else
        check(QString());
}

void RandomSession::answerStartDialog(QDialog *dialog)
{
    m_dialogSeen = true;
    auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    bool valid = true;
    double values[2] = {0.0, 0.0};
    QStringList typed;
    for (int i = 0; i < 2; ++i) {
        auto *edit = dialog->findChild<QLineEdit *>(i == 0 ? QStringLiteral("EditX0")
                                                           : QStringLiteral("EditX1"));
        // With the second field hidden there is one start point, and it stands for both values, as
        // a single Newton click does in pointChosen.
        if (!edit->isVisible()) {
            values[1] = values[0];
            continue;
        }
        static const char *const invalid[] = {"", "abc", "1e2", "12,5", "nan", "-", "1,2.3"};
        QString text;
        if (pick(5) == 0) {
            text = QString::fromLatin1(invalid[pick(7)]);
            valid = false;
        } else {
            // Whole hundredths make the typed text exact: 250 gives 2.5 and is typed as "2.50" or
            // "2,50", so the value kept here is the one the text denotes.
            const int hundredths = between(-1000, 1000);
            values[i] = hundredths / 100.0;
            text = QString::number(values[i], 'f', 2);
            if (pick(2) == 0)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
        }
        typed << text;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    if (ok->isEnabled() != valid)
        fail(QStringLiteral("the dialog's OK is %1 for \"%2\"")
                 .arg(ok->isEnabled() ? "enabled" : "disabled", typed.join(QStringLiteral("\", \""))));
    if (valid && pick(3) != 0) {
        m_trail.push_back(QStringLiteral("   (Własny start: \"%1\", OK)").arg(typed.join(u' ')));
        // Recorded before OK is pressed and withdrawn below if the dialog refuses the pair.
        m_dialogAccepted = OwnPoints{values[0], values[1]};
        if (pick(2) == 0)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Return);
        // An interval bisection cannot start from is refused in the dialog, which stays
        // open with its values and the reason.
        if (dialog->isVisible()) {
            // Without this dialogDone would expect a start that was never taken.
            m_dialogAccepted.reset();
            auto *why = dialog->findChild<QLabel *>(QStringLiteral("WhyStart"));
            if (m_form1->demoMode() != TForm1::DemoBisection || !why || why->text().isEmpty())
                fail(QStringLiteral("the dialog stayed open after OK without a reason"));
            m_trail.push_back(QStringLiteral("   (refused in the dialog, Esc)"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    } else {
        m_trail.push_back(QStringLiteral("   (Własny start: \"%1\", Esc)").arg(typed.join(u' ')));
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
}

// Decides whether a pair of points becomes the new start. For bisection the ends may come in
// either order, so 4 and 1 mean [1, 4]; a refused pair leaves m_own and the count as they were.
void RandomSession::ownStartChosen(double x0, double x1)
{
    m_pendingStart.reset();
    if (m_form1->demoMode() == TForm1::DemoBisection) {
        if (x1 < x0)
            std::swap(x0, x1);
        // The program's polynomial has a value everywhere; one's own may have none at an end.
        const double fa = PolyValue(x0), fb = PolyValue(x1);
        // For the polynomial only two values strictly of one sign are refused: 0 and 2 pass, since
        // an end that is itself a zero will do.
        const bool refused = CurrentFunction::isOwn() ? !HasSignChange(x0, x1, *Current().f)
                                                      : (fa > 0 && fb > 0) || (fa < 0 && fb < 0);
        if (refused) {
            expectMessages(1, QStringLiteral("Własny start"));
            return check(QString());
        }
    }
    expectMessages(0, QString());
    ++m_ownStarts;
    m_own = OwnPoints{x0, x1};
    check(QString());
}

} // namespace randomtest
