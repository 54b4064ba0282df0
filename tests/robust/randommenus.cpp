// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence: context menus, copies and the zoom keys.

#include "randomsession.h"

namespace randomtest {

// Builds the model's version of the menu a right click at this point should open: the item texts
// in order, without separators or ampersands, a disabled item in parentheses. answerContextMenu
// writes the real menu in the same notation, so the two lists can be compared as they are. An
// empty list means that no menu may open here, and expectContextMenu relies on that.
QStringList RandomSession::contextMenuItems(QWidget *target, const QPoint &at) const
{
    if (auto *chart = qobject_cast<ChartWidget *>(target)) {
        QStringList items{QStringLiteral("Kopiuj wykres"), chart->isZoomed()
                                                               ? QStringLiteral("Przywróć skalę")
                                                               : QStringLiteral("(Przywróć skalę)")};
        // Only the main window's chart has the items that act on the demonstration; the comparison
        // charts stop at the first two.
        if (chart == m_form1->chart())
            items << QStringLiteral("Kopiuj tabelę wyników") << StepBackItem()
                  << Enabled(MethodMode(), QStringLiteral("Zacznij stąd"))
                  << Enabled(MethodMode(), QStringLiteral("Własny start…"))
                  << QStringLiteral("Baseny przyciągania");
        return items;
    }
    if (target == m_form2)
        return {QStringLiteral("Kopiuj wyniki"),
                QStringLiteral("Kopiuj dla arkusza"),
                QStringLiteral("Kopiuj wykres metody połowienia"),
                QStringLiteral("Kopiuj wykres metody siecznych"),
                QStringLiteral("Kopiuj wykres metody Newtona"),
                Enabled(m_form2->zeroChosen() && m_form2->stepCounter() > 1,
                        QStringLiteral("Poprzedni krok")),
                QStringLiteral("Odtwarzaj"),
                QStringLiteral("Tempo"),
                QStringLiteral("Zbieżność metod"),
                QStringLiteral("Zapisz jako PDF…"),
                QStringLiteral("Drukuj…")};
    // The main window: only over the results table (the disabled fields and the label
    // of the iterations' column).
    QRect table = m_form1->findChild<QWidget *>(QStringLiteral("StaticText3"))->geometry();
    // Grows the rectangle from the column's label over fields 5 to 34, the same numbers
    // expectedMainTable reads as cells, so the gaps between the fields also count as the table.
    for (int n = 5; n <= 34; ++n)
        table |= field(m_form1.get(), n)->geometry();
    // The point comes in the main window's coordinates, while a widget's geometry is relative to
    // its parent, so it is mapped to the central widget first. Without that, the height of the
    // menu bar would shift the test.
    if (table.contains(m_form1->centralWidget()->mapFrom(m_form1.get(), at)))
        return {QStringLiteral("Kopiuj tabelę wyników"), QStringLiteral("Kopiuj dla arkusza"),
                StepBackItem(), Enabled(MethodMode(), QStringLiteral("Własny start…"))};
    return {};
}

// "Poprzedni krok" of the main window: enabled only with a press to undo.
QString RandomSession::StepBackItem() const
{
    return Enabled(MethodMode() && m_form1->demo().pressesCounted() > 0,
                   QStringLiteral("Poprzedni krok"));
}

// The one notation for a disabled item, shared by the model and the texts read from the real menu:
// "Tempo" becomes "(Tempo)". A disabled item shown as enabled therefore makes the lists differ.
QString RandomSession::Enabled(bool enabled, const QString &item)
{
    return enabled ? item : QStringLiteral("(%1)").arg(item);
}

bool RandomSession::MethodMode() const
{
    const int mode = m_form1->demoMode();
    return mode == TForm1::DemoBisection || mode == TForm1::DemoSecant || mode == TForm1::DemoNewton;
}

// Has to run before the right click is sent. The item list and the count of presses must describe
// the state before an item changes it, and the clipboard is emptied so that an earlier copy cannot
// pass for a new one. m_menuExpected then tells respond() that the next popup menu is wanted;
// contextMenuDone finds it still set if no menu came.
void RandomSession::expectContextMenu(QWidget *target, const QPoint &at)
{
    m_pressesBefore = m_form1->demo().pressesCounted();
    m_menuItems = contextMenuItems(target, at);
    m_menuExpected = !m_menuItems.isEmpty();
    m_menuChoice.clear();
    ClearClipboard();
}

// Called by respond() while the menu is open. It compares the items with the model's list, then
// leaves by Esc or chooses an enabled item by mouse or keyboard. The choice is only stored in
// m_menuChoice; its effect is checked later in contextMenuDone, once the input has returned.
void RandomSession::answerContextMenu(QMenu *menu)
{
    ++m_contextMenus;
    QStringList shown;
    QList<QAction *> enabled;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = a->text().remove(QLatin1Char('&'));
        // Playback items and submenus are still listed here, so their presence is compared
        // although they are never chosen.
        shown.append(a->isEnabled() ? text : QStringLiteral("(%1)").arg(text));
        // Playing by itself and its pace are tested on their own (tst_playback): a timer's
        // steps would run past the sequence's checks.
        const bool playback = a->menu() || text == QLatin1String("Odtwarzaj");
        if (a->isEnabled() && !playback)
            enabled.append(a);
    }
    if (shown != m_menuItems)
        fail(QStringLiteral("the context menu offers \"%1\", expected \"%2\"")
                 .arg(shown.join(QStringLiteral("\", \"")),
                      m_menuItems.join(QStringLiteral("\", \""))));
    // Esc has two chances in four, a click and the arrow keys one each. With nothing to choose,
    // Esc is the only way out, and pick() is never asked for an index into an empty list.
    const int way = enabled.isEmpty() ? 0 : weighted({2, 1, 1});
    if (way == 0) {
        m_trail.push_back(QStringLiteral("   (context menu: Esc)"));
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QAction *item = enabled[pick(int(enabled.size()))];
    m_menuChoice = item->text().remove(QLatin1Char('&'));
    // Started before the item is chosen, because a chosen item may open a dialog whose own loop
    // runs before the click or key press returns. contextMenuDone stops it again.
    m_nestedResponder.start();
    if (way == 1) {
        m_trail.push_back(QStringLiteral("   (context menu: click \"%1\")").arg(m_menuChoice));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    } else {
        int downs = 0;
        // The number of actions bounds the presses, so an item that the arrows cannot reach ends
        // in the failure below instead of an endless loop. Separators count towards the bound too,
        // which only makes it more generous.
        while (menu->activeAction() != item && downs < int(menu->actions().size())) {
            QTest::keyClick(menu, Qt::Key_Down);
            ++downs;
        }
        m_trail.push_back(QStringLiteral("   (context menu: %1 x Down, Return on \"%2\")")
                              .arg(downs)
                              .arg(m_menuChoice));
        // The menu has to be closed here as well; left open, it would keep its popup loop running
        // and the input would not return.
        if (menu->activeAction() != item) {
            fail(QStringLiteral("the arrow keys do not reach \"%1\"").arg(m_menuChoice));
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    }
}

// The second half of expectContextMenu, called after the input has returned. A flag that is still
// set means respond() never met the menu. An empty choice means Esc, or that no menu was due, and
// leaves nothing to verify; otherwise the branch for the chosen text compares the program with the
// model.
void RandomSession::contextMenuDone(QWidget *target, const QString &name)
{
    m_nestedResponder.stop();
    const bool missed = m_menuExpected;
    m_menuExpected = false;
    if (missed)
        return fail(QStringLiteral("no context menu opened on %1").arg(name));
    // Taking the text out also clears the member, so a later right click cannot be judged by this
    // choice.
    const QString choice = std::exchange(m_menuChoice, {});
    if (choice.isEmpty())
        return;
    ++m_menuItemsChosen;
    auto *chart = qobject_cast<ChartWidget *>(target);
    if (choice == QLatin1String("Kopiuj wykres")) {
        const QImage image = QGuiApplication::clipboard()->image();
        // The copy is expected at twice the chart's size in device pixels. A chart of 300 x 200 at
        // a ratio of 1.5 must give 300 * 2 * 1.5 = 900 by 200 * 2 * 1.5 = 600.
        const QSize expected = chart->size() * 2 * chart->devicePixelRatioF();
        ++m_copiesChecked;
        if (image.size() != expected)
            fail(QStringLiteral("the copied picture of %1 is %2 x %3, the chart %4 x %5")
                     .arg(name)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(expected.width())
                     .arg(expected.height()));
    } else if (choice.startsWith(QStringLiteral("Kopiuj wykres metody "))) {
        // The comparison window's copy of one chart: that chart's picture, no other's.
        const QString method = choice.mid(QStringLiteral("Kopiuj wykres metody ").size());
        // The two arrays run in parallel: "siecznych" at index 1 belongs to Chart2. Keep their
        // order together, and keep the endings equal to those in contextMenuItems, since an ending
        // found in neither place of the table would be compared with no picture.
        const char *names[] = {"Chart1", "Chart2", "Chart3"};
        const QString methods[] = {QStringLiteral("połowienia"), QStringLiteral("siecznych"),
                                   QStringLiteral("Newtona")};
        ++m_copiesChecked;
        for (int i = 0; i < 3; ++i)
            if (method == methods[i]
                && QGuiApplication::clipboard()->image()
                       != m_form2->findChild<ChartWidget *>(names[i])->chartImage())
                fail(QStringLiteral("\"%1\" copied another picture").arg(choice));
    } else if (choice == QStringLiteral("Przywróć skalę")) {
        // The flag is tested before the animation is settled: the chart must count as unzoomed at
        // once, even while its range is still moving.
        if (chart->isZoomed())
            fail(QStringLiteral("%1 is still zoomed after \"Przywróć skalę\"").arg(name));
        settleAnimations({chart});
    } else if (choice == QStringLiteral("Kopiuj tabelę wyników")) {
        expectCopied(expectedMainTable(), QStringLiteral("the main window's table"));
    } else if (choice == QLatin1String("Kopiuj wyniki")) {
        expectCopied(expectedComparisonText(), QStringLiteral("the comparison"));
    } else if (choice == QStringLiteral("Kopiuj dla arkusza")) {
        // Both windows offer this item under the same text, so the widget that was clicked decides
        // which table is expected. The worksheet form is derived from the same model text as the
        // plain copy.
        const bool main = target != m_form2;
        expectCopied(Worksheet(main ? expectedMainTable() : expectedComparisonText()),
                     main ? QStringLiteral("the main window's table for a worksheet")
                          : QStringLiteral("the comparison for a worksheet"));
    } else if (choice == QStringLiteral("Poprzedni krok") && target != m_form2) {
        // Uses the count saved before the menu opened, as the item has already changed the present
        // one. The test of the target matters: the comparison window has an item with this text
        // too, and that one must fall through to the branch that checks nothing further.
        backDone(m_pressesBefore);
    } else if (choice == QStringLiteral("Zacznij stąd")) {
        // The model follows only if the chart still knows the data point under the menu; without
        // one there is no new start to enter.
        if (const std::optional<QPointF> point = m_form1->chart()->menuDataPoint())
            pointChosen(point->x());
    } else if (choice == QStringLiteral("Własny start…")) {
        dialogDone();
    } else if (choice == QStringLiteral("Poprzedni krok")
               || choice == QStringLiteral("Baseny przyciągania")
               || choice == QStringLiteral("Zbieżność metod")
               || choice == QStringLiteral("Zapisz jako PDF…")
               || choice == QStringLiteral("Drukuj…")) {
        // The tools' own work is checked by the invariants after every action.
    } else {
        // A new item in contextMenuItems needs a branch above, or its first choice ends here.
        // "Odtwarzaj" and "Tempo" have none because answerContextMenu does not choose them.
        fail(QStringLiteral("the context menu's item \"%1\" is unknown").arg(choice));
    }
}

// Compares the clipboard's text with the model's, character by character. The caller must have
// cleared the clipboard before the input. For an empty table the expected text is NothingCopied,
// so a copy that should do nothing is checked by the same comparison.
void RandomSession::expectCopied(const QString &expected, const QString &what)
{
    ++m_copiesChecked;
    const QString copied = QGuiApplication::clipboard()->text();
    if (copied != expected)
        fail(QStringLiteral("the copy of %1 reads\n  \"%2\"\n  the model gives\n  \"%3\"")
                 .arg(what, copied, expected));
}

void RandomSession::settleAnimations(const QList<ChartWidget *> &charts)
{
    // Half the time the animations are brought to their end; otherwise they go on into the next
    // action, which then meets a chart in motion. m_leftAnimating counts those cases.
    if (pick(2) == 0) {
        for (ChartWidget *chart : charts)
            chart->finishZoomAnimation();
    } else {
        ++m_leftAnimating;
    }
}

// Rebuilds the copied table from a replay of the demonstration rather than from the table's
// fields, so a wrong field and a copy of it do not agree by accident. Only the caption is read
// from the window, through text1(). The result is a caption line, a heading line and one
// tab-separated line for each filled row.
QString RandomSession::expectedMainTable() const
{
    // A start of one's own applies in the three method modes only; in other modes the replay gets
    // none, even if m_own still holds a value.
    const bool own = MethodMode() && m_own.has_value();
    const MainExpected e = ReplayMain(m_form1->demoMode(), m_form1->zeroCounter(),
                                      m_form1->stepCounter(), own ? m_own : std::nullopt,
                                      m_form1->demo().stop != StepStop::None);
    const QStringList headings = ExpectedHeadings(m_form1->demoMode());
    // The caption leaves out what the fields leave empty (x1 of one's own Newton start).
    QStringList caption{text1(1)};
    if (CurrentFunction::isOwn())
        caption.append(FunctionCaption());
    const std::pair<const char *, int> parts[] = {{"wartość dokładna: ", 2},
                                                  {"x0 = ", 3},
                                                  {"x1 = ", 4}};
    for (const auto &[label, n] : parts)
        if (!text1(n).isEmpty())
            caption.append(QString::fromUtf8(label) + text1(n));
    QStringList lines{caption.join(QStringLiteral("; ")),
                      (QStringList{QStringLiteral("Iteracja")} + headings).join(QLatin1Char('\t'))};
    // A row's four cells lie in four separate runs of numbers: row 2 takes cells 7, 16, 23 and 30.
    // A row whose first cell is empty has not been reached and is left out.
    for (int row = 0; row < DemoStepCount; ++row)
        if (!e.cells[5 + row].isEmpty())
            lines.append(QStringList{e.cells[5 + row], e.cells[14 + row], e.cells[21 + row],
                                     e.cells[28 + row]}
                             .join(QLatin1Char('\t')));
    // The closing row has cells in three columns only. The empty string keeps its last value in
    // the fourth column; without it, cell 34 would slide under the third heading.
    if (!e.cells[20].isEmpty())
        lines.append(
            QStringList{e.cells[20], e.cells[27], QString(), e.cells[34]}.join(QLatin1Char('\t')));
    // A table without a filled row copies nothing.
    return lines.size() > 2 ? lines.join(QLatin1Char('\n')) : NothingCopied;
}

// The comparison window's counterpart of expectedMainTable, computed from the catalogue and the
// replay without reading the window's fields.
QString RandomSession::expectedComparisonText() const
{
    const int zero = m_form2->zeroCounter();
    // The counter stands one ahead of the steps shown: at 4 there are 3 rows, and at 1 the zero is
    // chosen but nothing has been computed. This is why contextMenuItems enables the step back
    // only above 1.
    const int steps = m_form2->zeroChosen() ? m_form2->stepCounter() - 1 : 0;
    if (steps < 1)
        return NothingCopied;
    const CatalogueZero &z = Current().Zero(zero);
    QStringList caption{QStringLiteral("Porównanie metod")};
    if (CurrentFunction::isOwn())
        caption.append(FunctionCaption());
    // The exact value is formatted differently for a function of one's own and for the program's
    // polynomial, while the two starting points look the same in both cases.
    caption.append(QStringLiteral("wartość dokładna: %1; x0 = %2; x1 = %3")
                       .arg(CurrentFunction::isOwn() ? Fixed(z.exact, 5) : Fixed(z.exact, 1),
                            Fixed(z.x0, 8), Fixed(z.x1, 8)));
    QStringList lines{caption.join(QStringLiteral("; ")),
                      QStringList{"Iteracja", "Metoda połowienia: przybliżenie",
                                  "Metoda siecznych: przybliżenie", "Metoda Newtona: przybliżenie",
                                  "Metoda połowienia: błąd", "Metoda siecznych: błąd",
                                  "Metoda Newtona: błąd"}
                          .join(QLatin1Char('\t'))};
    // Each row comes from a fresh replay of k steps, so no row depends on the one before. Fields 2
    // to 7 follow the headings' order: three approximations, then three errors. With the step
    // number that makes seven columns.
    for (int k = 1; k <= steps; ++k) {
        const ComparisonExpected e = ReplayComparison(zero, k);
        QStringList row{QString::number(k)};
        for (int n = 2; n <= 7; ++n)
            row.append(e.fields[n]);
        lines.append(row.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

// Copying may change the clipboard and nothing else, hence the snapshots around the key. The
// clipboard is cleared after the window is activated and just before the key is sent. A window
// other than the main one is taken for the comparison window.
void RandomSession::copyKey(QWidget *window, const QString &name)
{
    begin(QStringLiteral("Ctrl+C in %1").arg(name));
    const bool main = window == m_form1.get();
    const QString before = main ? mainSnapshot() : comparisonSnapshot();
    activate(window);
    ClearClipboard();
    deliver([&] { QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier); });
    expectCopied(main ? expectedMainTable() : expectedComparisonText(), name);
    expectUnchanged(before, main ? mainSnapshot() : comparisonSnapshot());
    check(QString());
}

// Presses one zoom key and checks its effect on every chart passed in, since a single key acts on
// all charts of the window. The state and the expected target of each chart are stored before the
// key, as both are lost once the range has moved.
void RandomSession::zoomKey(QWidget *window, const QList<ChartWidget *> &charts, const QString &name)
{
    static const struct {
        Qt::Key key;
        const char *label;
        double factor; // 0: restore
    } keys[] = {{Qt::Key_Plus, "Ctrl++", 2.0},
                {Qt::Key_Equal, "Ctrl+=", 2.0},
                {Qt::Key_Minus, "Ctrl+-", 0.5},
                {Qt::Key_0, "Ctrl+0", 0.0}};
    // The weights belong to the table's rows in order, so a new key needs a weight here as well.
    // Their sum is 9: plus and minus have three chances each, the equals key one and the restoring
    // key two.
    const auto &k = keys[weighted({3, 1, 3, 2})];
    ++m_zoomKeys;
    const bool animating = std::any_of(charts.begin(), charts.end(),
                                       [](const ChartWidget *c) { return c->isZoomAnimating(); });
    begin(QStringLiteral("%1 in %2%3")
              .arg(QLatin1String(k.label), name)
              .arg(animating ? QStringLiteral(" during a zoom animation") : QString()));
    struct Before {
        bool scaled, zoomed;
        QRectF range, target;
    };
    QList<Before> before;
    for (ChartWidget *chart : charts) {
        // The key zooms from where a running animation is heading, as the chart does.
        if (k.factor != 0.0)
            chart->finishZoomAnimation();
        // A restoring key has no target of its own. The factor 1.0 only keeps the call valid, and
        // the result is not used in judging that key.
        before.append({HasScale(chart), chart->isZoomed(), chart->visibleRange(),
                       chart->keyZoomTarget(k.factor != 0.0 ? k.factor : 1.0)});
    }
    activate(window);
    deliver([&] { QTest::keyClick(window, k.key, Qt::ControlModifier); });
    for (int i = 0; i < charts.size() && m_failure.isEmpty(); ++i) {
        const ChartWidget *chart = charts[i];
        const Before &b = before[i];
        const QRectF &t = b.target;
        const bool unchanged = chart->isZoomed() == b.zoomed
                               && SameRect(chart->visibleRange(), b.range);
        // A target that is not finite, or has shrunk until its edges no longer differ enough,
        // cannot be shown. The chart must then keep the range it had.
        const bool refused = !FiniteRect(t) || !HasExtent(t.left(), t.right())
                             || !HasExtent(t.top(), t.bottom());
        // At the pointer the range is shifted afterwards by what the labels move the plot.
        const QRectF v = chart->visibleRange();
        // Either the whole rectangle matches, or at least its width and height do, within a
        // billionth: for a target 4 wide, the shown width may be off by 4e-9.
        const bool onTarget = chart->isZoomed()
                              && (SameRect(v, t)
                                  || (std::abs(v.width() - t.width()) <= 1e-9 * t.width()
                                      && std::abs(v.height() - t.height()) <= 1e-9 * t.height()));
        const QRectF full = chart->autoRange();
        // The order of the cases matters: restoring must work even on a chart without a scale,
        // while any other key must leave such a chart alone. Zooming out may also end unzoomed,
        // but only if the target covers the automatic range in both directions. A target 10 wide
        // over a full width of 8 qualifies only if its height suffices too.
        bool ok;
        if (k.factor == 0.0)
            ok = !chart->isZoomed();
        else if (!b.scaled)
            ok = unchanged;
        else if (k.factor > 1.0)
            ok = refused ? unchanged : onTarget;
        else // out: to the target, or back to the automatic scale once it covers it
            ok = onTarget || (refused && unchanged)
                 || (!chart->isZoomed() && t.width() >= full.width() * (1.0 - 1e-9)
                     && t.height() >= full.height() * (1.0 - 1e-9));
        // Seventeen significant digits identify a double exactly, so ranges that differ in the
        // last bit also look different in the message.
        if (!ok)
            fail(QStringLiteral("%1 %2 x %3..%4, y %5..%6 after %7 from x %8..%9, y %10..%11")
                     .arg(chart->objectName(), chart->isZoomed() ? "shows" : "shows unzoomed")
                     .arg(chart->visibleRange().left(), 0, 'g', 17)
                     .arg(chart->visibleRange().right(), 0, 'g', 17)
                     .arg(chart->visibleRange().top(), 0, 'g', 17)
                     .arg(chart->visibleRange().bottom(), 0, 'g', 17)
                     .arg(QLatin1String(k.label))
                     .arg(b.range.left(), 0, 'g', 17)
                     .arg(b.range.right(), 0, 'g', 17)
                     .arg(b.range.top(), 0, 'g', 17)
                     .arg(b.range.bottom(), 0, 'g', 17));
    }
    settleAnimations(charts);
    check(QString());
}

QList<ChartWidget *> RandomSession::comparisonCharts() const
{
    return {m_form2->findChild<ChartWidget *>(QStringLiteral("Chart1")),
            m_form2->findChild<ChartWidget *>(QStringLiteral("Chart2")),
            m_form2->findChild<ChartWidget *>(QStringLiteral("Chart3"))};
}

// Draws one of five gestures, performs it with real mouse events and works out from the pixels
// alone what it must do: zoom, restore or nothing. The kind is only a word for the trail; a "tiny
// zoom" that proves too short is judged as no zoom.
void RandomSession::drag(ChartWidget *chart, const QString &name)
{
    // At least 1, so that a chart squeezed to nothing still leaves pick() a valid range.
    const int w = std::max(1, chart->width());
    const int h = std::max(1, chart->height());
    QPoint from(pick(w), pick(h));
    QPoint to;
    QString kind;
    switch (pick(5)) {
    case 0:
        kind = QStringLiteral("zoom");
        // The inner maximum keeps the bounds in order near the edge. In a chart 300 wide with a
        // start at x = 298, only 2 pixels remain, so the bounds are 5 and 5 and the drag ends at
        // 303, outside the chart.
        to = from
             + QPoint(between(5, std::max(5, w - from.x())), between(5, std::max(5, h - from.y())));
        break;
    case 1:
        kind = QStringLiteral("tiny zoom");
        to = from + QPoint(between(4, 8), between(4, 8));
        break;
    case 2:
        kind = QStringLiteral("reverse");
        to = from - QPoint(between(4, std::max(5, from.x())), between(4, std::max(5, from.y())));
        break;
    case 3:
        kind = QStringLiteral("click");
        to = from + QPoint(between(-4, 4), between(-4, 4));
        break;
    default:
        kind = QStringLiteral("wild");
        // Both ends may lie far outside the widget, so the chart is also tested with coordinates
        // it cannot show.
        from = QPoint(between(-200, w + 200), between(-200, h + 200));
        to = QPoint(between(-2000, w + 2000), between(-2000, h + 2000));
        break;
    }
    const bool animating = chart->isZoomAnimating();
    begin(QStringLiteral("%1 drag on %2 from (%3,%4) to (%5,%6)%7")
              .arg(kind, name)
              .arg(from.x())
              .arg(from.y())
              .arg(to.x())
              .arg(to.y())
              .arg(animating ? QStringLiteral(" during a zoom animation") : QString()));
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, (from + to) / 2);
    QTest::mouseMove(chart, to);
    // Read after the press and the moves but before the release. The release changes the scale,
    // and the same pixels would then map to other data points.
    const QRectF before = chart->visibleRange();
    const bool zoomedBefore = chart->isZoomed();
    const bool scaled = HasScale(chart);
    const QPointF topLeft = chart->mapToData(QPointF(from));
    const QPointF bottomRight = chart->mapToData(QPointF(to));
    deliver([&] { QTest::mouseRelease(chart, Qt::LeftButton, {}, to); });

    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // Pixels grow downwards and data values upwards, so the two y values change places. A drag
    // from data point (1, 5) to (3, 2) gives x 1..3 and y 2..5.
    const QRectF target = QRectF(QPointF(topLeft.x(), bottomRight.y()),
                                 QPointF(bottomRight.x(), topLeft.y()))
                              .normalized();
    const bool zooms = dx >= ChartWidget::MinimumDragPixels && dy >= ChartWidget::MinimumDragPixels
                       && scaled && FiniteRect(target) && HasExtent(target.left(), target.right())
                       && HasExtent(target.top(), target.bottom());
    // Going back needs both directions negative but only the longer one of full length: dx = -1
    // with dy = -MinimumDragPixels restores the scale. A zoom, by contrast, needs the full length
    // in both.
    const bool undoes = dx < 0 && dy < 0 && std::max(-dx, -dy) >= ChartWidget::MinimumDragPixels;
    if (zooms) {
        if (!chart->isZoomed() || !SameRect(chart->visibleRange(), target))
            fail(QStringLiteral("%1 shows x %2..%3, y %4..%5 after a drag over x %6..%7, y %8..%9")
                     .arg(name)
                     .arg(chart->visibleRange().left(), 0, 'g', 17)
                     .arg(chart->visibleRange().right(), 0, 'g', 17)
                     .arg(chart->visibleRange().top(), 0, 'g', 17)
                     .arg(chart->visibleRange().bottom(), 0, 'g', 17)
                     .arg(target.left(), 0, 'g', 17)
                     .arg(target.right(), 0, 'g', 17)
                     .arg(target.top(), 0, 'g', 17)
                     .arg(target.bottom(), 0, 'g', 17));
    } else if (undoes) {
        if (chart->isZoomed())
            fail(QStringLiteral("%1 is still zoomed after a reverse drag").arg(name));
    } else if (chart->isZoomed() != zoomedBefore || !SameRect(chart->visibleRange(), before)) {
        // Drags of mixed direction, such as right and up, end here too, as do those that are too
        // short or cover no usable range.
        fail(QStringLiteral("%1 changed its scale after a drag that is no zoom").arg(name));
    }
    // The user often waits for the zoom's short animation, and sometimes goes on at once.
    if (pick(2) == 0)
        chart->finishZoomAnimation();
    else
        ++m_leftAnimating;
    check(QString());
}

// Plays a whole visit to the comparison window. chooseItem does not return while the window is
// modal, so the actions are put into m_session beforehand; respond() starts them once it sees the
// window. What follows chooseItem runs after the window has closed.
void RandomSession::comparisonSession()
{
    const QString before = mainSnapshot();
    bool shown = false;
    m_session = [this, &shown] {
        shown = m_form2->isVisible() && m_form2->isModal();
        m_comparisonOpen = true;
        check(QStringLiteral("comparison window opened"));
        activate(m_form2);
        // The session ends early when an action closes the window, when something fails or when
        // the total is reached. One comparisonAction may count as several actions, so m_done is
        // tested before each.
        const int planned = between(1, 30);
        for (int i = 0;
             i < planned && m_failure.isEmpty() && m_form2->isVisible() && m_done < m_total; ++i)
            comparisonAction();
        // Without this, the modal loop would go on and chooseItem would never return.
        if (m_form2->isVisible()) {
            // However the session ended (also by a failure), the window closes.
            begin(QStringLiteral("close the comparison window by its title bar"));
            m_form2->close();
        }
    };
    chooseItem("Porwnaniemetod1");
    // If the window never became modal, the function is still stored and holds a reference to the
    // local variable shown. It must not outlive this call.
    m_session = {};
    m_comparisonOpen = false;
    if (!shown)
        fail(QStringLiteral("the comparison window was not shown modally"));
    if (m_form2->isVisible())
        fail(QStringLiteral("the comparison window is still shown after its loop ended"));
    // The main window took no input meanwhile: it is exactly as before.
    expectUnchanged(before, mainSnapshot());
    check(QStringLiteral("after the comparison window closed"));
}

// Performs one random action in the open comparison window, after choosing whether messages appear
// as real boxes, one time in three, or go straight to answer(). Cases that close the window make
// no check of their own; comparisonSession notices the closing and checks afterwards.
void RandomSession::comparisonAction()
{
    m_realMessages = pick(3) == 0;
    if (m_realMessages)
        SetMessageHandler({});
    else
        SetMessageHandler(
            [this](QWidget *, const MessageRequest &request) { return answer(request); });

    // The weights add up to 36 and belong to the cases in order, the last to default. Stepping has
    // 12 of them, a third of all choices, so that the methods often get far. A new case needs its
    // weight at the same position.
    switch (weighted({4, 12, 2, 3, 1, 1, 1, 2, 2, 1, 1, 3, 1, 1, 1})) {
    case 0: {
        // A function without zeros has none to choose: the window says so and stays as it is.
        const QString before = comparisonSnapshot();
        const bool none = Current().ZeroCount() == 0;
        press(m_form2, "Button1", QStringLiteral("comparison: Następne zero"));
        expectMessages(none ? 1 : 0, QStringLiteral("Własna funkcja"));
        if (none)
            expectUnchanged(before, comparisonSnapshot());
        check(QString());
        break;
    }
    case 1:
        // Up to two presses beyond the last step, which do nothing.
        for (int presses = between(1, ComparisonStepCount + 2);
             presses > 0 && m_failure.isEmpty() && m_done < m_total; --presses)
            pressComparisonStep();
        break;
    case 2: {
        press(m_form2, "Button3", QStringLiteral("comparison: Zakończ"));
        if (m_form2->isVisible())
            fail(QStringLiteral("\"Zakończ\" did not close the comparison window"));
        break;
    }
    case 3: {
        static const char *const charts[] = {"Chart1", "Chart2", "Chart3"};
        const char *name = charts[pick(3)];
        drag(m_form2->findChild<ChartWidget *>(QLatin1String(name)),
             QStringLiteral("comparison %1").arg(QLatin1String(name)));
        break;
    }
    case 4: {
        begin(QStringLiteral("repaint the comparison window"));
        QCoreApplication::processEvents();
        // Draws the whole window into a picture that is thrown away; only the running of the paint
        // code matters.
        m_form2->grab();
        check(QString());
        break;
    }
    case 5: {
        begin(QStringLiteral("comparison: Esc"));
        deliver([&] { QTest::keyClick(m_form2, Qt::Key_Escape); });
        if (m_form2->isVisible())
            fail(QStringLiteral("Esc did not close the comparison window"));
        break;
    }
    case 6: {
        begin(QStringLiteral("comparison: title bar"));
        // Both ways of dismissing the dialog are used, as close() passes through a close event and
        // reject() ends it directly.
        if (pick(2) == 0)
            m_form2->close();
        else
            m_form2->reject();
        break;
    }
    case 7:
        resize(m_form2, QStringLiteral("the comparison window"));
        break;
    case 8: {
        static const char *const charts[] = {"Chart1", "Chart2", "Chart3"};
        otherButton(m_form2->findChild<ChartWidget *>(QLatin1String(charts[pick(3)])),
                    QStringLiteral("a comparison chart"));
        break;
    }
    case 9:
        waitForAnimation();
        break;
    case 10: {
        // Alt+F4 is the window manager's; without one the window stays as it is.
        begin(QStringLiteral("comparison: Alt+F4"));
        deliver([&] { QTest::keyClick(m_form2, Qt::Key_F4, Qt::AltModifier); });
        check(QString());
        break;
    }
    case 11:
        zoomKey(m_form2, comparisonCharts(), QStringLiteral("the comparison window"));
        break;
    case 12:
        copyKey(m_form2, QStringLiteral("the comparison window"));
        break;
    case 13:
        convergenceAction(m_form2);
        break;
    default:
        otherButton(m_form2, QStringLiteral("the comparison window"));
        break;
    }
}

} // namespace randomtest
