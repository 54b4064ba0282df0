// SPDX-License-Identifier: GPL-3.0-or-later
// The random sequence: a function of one's own typed in its dialog, and the way back to the
// program's polynomial.

#include "randomsession.h"

#include "function/function.h"
#include "function/ownproblem.h"
#include "ownfunction/functiondialog.h"

#include <QListWidget>

namespace randomtest {

namespace {

// A function's text with the ends of its interval. The text is read as UTF-8, which the
// superscript and the long minus below need.
struct Typed {
    const char *text;
    double a, b;
};

// Beyond the examples: a pole with zeros, no zero at all, a bounded domain, a corner, a
// pasted minus and superscript, a decimal comma, a value undefined at one point.
const Typed OtherFunctions[] = {
    {"tan(x)", -3.0, 3.0},       {"x^2 + 1", -3.0, 3.0}, {"sqrt(x) - 1", -2.0, 4.0},
    {"abs(x) - 1", -3.0, 3.0},   {"x² − 2x", -1.0, 3.0}, {"exp(-x^2) - 0,5", -3.0, 3.0},
    {"sin(x)/x", -10.0, 10.0},   {"1/x", -2.0, 2.0},     {"x^4 - 5x^2 + 4", -3.0, 3.0},
    {"ln(x)^2", 0.0, 3.0},       {"x", -1.0, 1.0},       {"cbrt(x - 1) + 1", -10.0, 10.0},
    {"sin(x)", -1000.0, 1000.0}, // more zeros than the search lists
};

// Texts no function reads: each gets its reason beside the field.
const char *const Unreadable[] = {"",        "x +",      "sin x",      "foo(x)", "(x - 1",
                                  "x - 1)",  "2^^3",     "1e999999",   "x $ 2",  "ln()",
                                  "sqrt(-)", "x^2 - 2,", "cos(x) - x)"};

// Ends of an interval as typed: with a point, with a comma, and some that are none.
const std::pair<const char *, const char *> Intervals[] = {{"-3", "3"},       {"-1,5", "2,5"},
                                                           {"0", "10"},       {"-2.1", "2.1"},
                                                           {"-1000", "1000"}, {"-0,5", "4"}};
// The table sets no expectation itself: ReadInterval judges the fields after typing, and turns
// down "3" to "-3" and "1" to "1" because the left end must be strictly smaller.
const std::pair<const char *, const char *> BadIntervals[] = {{"3", "-3"},  {"1", "1"},
                                                              {"abc", "2"}, {"-2000000", "1"},
                                                              {"", "1"},    {"0", "1e-9"}};

// The ends are compared with the dialog's fields as text, so this has to give the very characters
// the dialog writes, with a decimal point.
QString EndText(double v)
{
    return QString::fromStdString(FormatGeneral(v, '.'));
}

// The interval's ends as the dialog reads them, and whether OK may take them.
std::optional<std::pair<double, double>> ReadInterval(const QString &a, const QString &b)
{
    const TypedEnd left = ReadIntervalEnd(a);
    const TypedEnd right = ReadIntervalEnd(b);
    // Both values are tested for presence before they are dereferenced, then for order, and last
    // for width, so a rightly ordered pair closer together than ZeroIntervalMinWidth is no
    // interval either.
    if (!left.value || !right.value || !(*left.value < *right.value)
        || *right.value - *left.value < ZeroIntervalMinWidth)
        return std::nullopt;
    return std::pair{*left.value, *right.value};
}

} // namespace

// Replaces whatever the field holds, by a paste one time in four and otherwise key by key. An
// empty text leaves the field empty.
void RandomSession::typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::TabFocusReason);
    if (pick(4) == 0) {
        // Pasted from a worksheet over the whole field.
        QGuiApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace the old text instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Every character as the text of a key event, as an input method delivers "−" and "²".
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Opens the dialog by the menu or the shortcut. The answer itself is given in
// answerFunctionDialog, which leaves it in m_function for functionChosen to compare with the
// window.
void RandomSession::functionDialog()
{
    const int mode = m_form1->demoMode();
    const bool wasOwn = CurrentFunction::isOwn();
    // The mode, the kind of function and the snapshot must be taken before the dialog opens: they
    // are what a cancelled dialog has to leave unchanged.
    const QString before = mainSnapshot();
    // Cleared first, so that a set "seen" afterwards can only come from this dialog.
    m_function = {};
    if (pick(2) == 0) {
        chooseItem("Wlasnafunkcja1");
    } else {
        begin(QStringLiteral("Ctrl+F on the main window"));
        activate(m_form1.get());
        deliver([&] { QTest::keyClick(m_form1.get(), Qt::Key_F, Qt::ControlModifier); });
    }
    if (!m_function.seen)
        return fail(QStringLiteral("\"Własna funkcja…\" opened no dialog"));
    functionChosen(mode, wasOwn, before);
}

void RandomSession::programPolynomial()
{
    const int mode = m_form1->demoMode();
    const bool wasOwn = CurrentFunction::isOwn();
    const QString before = mainSnapshot();
    chooseItem("Wielomianprogramu1");
    // No dialog opens on this way, so the answer is written by hand and then goes through the same
    // checks as the dialog's own polynomial button.
    m_function = {FunctionAnswer::Polynomial, {}, 0.0, 0.0, true};
    functionChosen(mode, wasOwn, before);
}

// Checks the opening state, changes the fields in one random way, compares the dialog with the
// model's verdict on what the fields now hold, and then closes it. The kind in m_function is set
// only when a function is taken; otherwise it keeps its initial value, which functionChosen treats
// as no change.
void RandomSession::answerFunctionDialog(QDialog *dialog)
{
    m_function = {};
    m_function.seen = true;
    auto *fx = dialog->findChild<QLineEdit *>(QStringLiteral("EditFx"));
    auto *a = dialog->findChild<QLineEdit *>(QStringLiteral("EditA"));
    auto *b = dialog->findChild<QLineEdit *>(QStringLiteral("EditB"));
    auto *why = dialog->findChild<QLabel *>(QStringLiteral("WhyFx"));
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("ListaPrzykladow"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok);
    QAbstractButton *cancel = buttons->button(QDialogButtonBox::Cancel);

    // It opens with the current function, so that a typo is mended in place.
    const OwnProblem *own = CurrentFunction::own();
    const FunctionExample &polynomial = ProgramPolynomialExample();
    const QString opened[] = {own ? CurrentFunction::text() : QString::fromUtf8(polynomial.text),
                              EndText(own ? own->problem.left : polynomial.left),
                              EndText(own ? own->problem.right : polynomial.right)};
    // OK must be enabled at once, because the dialog opens on a function and an interval already
    // in use.
    if (fx->text() != opened[0] || a->text() != opened[1] || b->text() != opened[2]
        || !ok->isEnabled())
        fail(QStringLiteral("the dialog opens with \"%1\" on [%2, %3], OK %4")
                 .arg(fx->text(), a->text(), b->text(), ok->isEnabled() ? "enabled" : "disabled"));

    QString what;
    // The weights add up to 20, so a readable function has 6 of them and an unreadable text 3. The
    // seventh entry has no case of its own and lands in the default, where nothing is typed.
    switch (weighted({6, 3, 2, 4, 2, 1, 2})) {
    case 0: { // a text of one's own, with its interval or another
        const int n = int(FunctionExamples.size() + std::size(OtherFunctions));
        // One index runs over both tables: values below FunctionExamples.size() pick an example,
        // and a value equal to it picks OtherFunctions[0], hence the subtraction below.
        const int k = pick(n);
        const bool example = k < int(FunctionExamples.size());
        const QString text = QString::fromUtf8(
            example ? FunctionExamples[std::size_t(k)].text
                    : OtherFunctions[k - FunctionExamples.size()].text);
        QString left = EndText(example ? FunctionExamples[std::size_t(k)].left
                                       : OtherFunctions[k - FunctionExamples.size()].a);
        QString right = EndText(example ? FunctionExamples[std::size_t(k)].right
                                        : OtherFunctions[k - FunctionExamples.size()].b);
        // One time in three the function gets an interval that is not its own, which may hold
        // other zeros, none, or points where it is undefined.
        if (pick(3) == 0) {
            const auto &[l, r] = Intervals[pick(int(std::size(Intervals)))];
            left = QString::fromLatin1(l);
            right = QString::fromLatin1(r);
        }
        typeInto(fx, text);
        // A field that already shows the wanted text is left alone. The comparison is of
        // characters, so "-1,5" is typed even over "-1.5".
        if (a->text() != left)
            typeInto(a, left);
        if (b->text() != right)
            typeInto(b, right);
        what = QStringLiteral("\"%1\" on [%2, %3]").arg(text, left, right);
        break;
    }
    case 1: { // an unreadable text, or a text of 100,000 characters pasted
        QString text = QString::fromLatin1(Unreadable[pick(int(std::size(Unreadable)))]);
        if (pick(4) == 0) {
            // Two characters 50,000 times over. This goes through the clipboard directly, since
            // typeInto would send it key by key three times in four. The checks below read the
            // field again, so a shortened text is judged as it stands there.
            text = QStringLiteral("x+").repeated(50000);
            QGuiApplication::clipboard()->setText(text);
            fx->setFocus(Qt::TabFocusReason);
            QTest::keyClick(fx, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(fx, Qt::Key_V, Qt::ControlModifier);
            what = QStringLiteral("100,000 characters pasted");
        } else {
            typeInto(fx, text);
            what = QStringLiteral("\"%1\"").arg(text);
        }
        break;
    }
    case 2: { // an interval that is none
        // The function keeps the text it opened with, so OK now depends on the interval alone and
        // no reason may appear beside the function's field.
        const auto &[l, r] = BadIntervals[pick(int(std::size(BadIntervals)))];
        typeInto(a, QString::fromLatin1(l));
        typeInto(b, QString::fromLatin1(r));
        what = QStringLiteral("the interval [%1, %2]").arg(QLatin1String(l), QLatin1String(r));
        break;
    }
    case 3: { // an example from the list, by the keys or a click
        const int row = pick(int(FunctionExamples.size()));
        if (pick(2) == 0) {
            list->setFocus(Qt::TabFocusReason);
            // Home gives a known starting row, so row 3 takes exactly three presses of Down and
            // row 0 none.
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < row; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            what = QStringLiteral("example %1 by the keys").arg(row);
        } else {
            QListWidgetItem *item = list->item(row);
            // The row must be scrolled into view first, or its rectangle could lie outside the
            // viewport that receives the click.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
            what = QStringLiteral("example %1 by a click").arg(row);
        }
        const FunctionExample &e = FunctionExamples[std::size_t(row)];
        // Choosing an example must move the current row and fill all three fields, not the text
        // alone.
        if (list->currentRow() != row || fx->text() != QString::fromUtf8(e.text)
            || a->text() != EndText(e.left) || b->text() != EndText(e.right))
            fail(QStringLiteral("the example %1 chosen shows \"%2\" on [%3, %4] (row %5)")
                     .arg(row)
                     .arg(fx->text(), a->text(), b->text())
                     .arg(list->currentRow()));
        const auto *lesson = dialog->findChild<QLabel *>(QStringLiteral("StaticTextLekcja"));
        if (lesson->text() != QString::fromUtf8(e.lesson))
            fail(QStringLiteral("the example %1's lesson reads \"%2\"").arg(row).arg(lesson->text()));
        break;
    }
    case 4: { // "Wielomian programu"
        auto *polynomialButton = dialog->findChild<QPushButton *>(
            QStringLiteral("Wielomianprogramu2"));
        // This button closes the dialog by itself, so the kind is set before it is pressed, and
        // the case returns without the checks of the fields and of OK below.
        m_function.kind = FunctionAnswer::Polynomial;
        if (pick(2) == 0) {
            m_trail.push_back(QStringLiteral("   (Własna funkcja: click \"Wielomian programu\")"));
            QTest::mouseClick(polynomialButton, Qt::LeftButton);
        } else {
            m_trail.push_back(QStringLiteral("   (Własna funkcja: Space on \"Wielomian programu\")"));
            polynomialButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(polynomialButton, Qt::Key_Space);
        }
        if (dialog->isVisible())
            fail(QStringLiteral("\"Wielomian programu\" did not close the dialog"));
        return;
    }
    case 5: { // through the fields by Tab: nothing typed changes
        const int tabs = between(1, 8);
        // The focus widget is asked for again at each press, because every Tab may move it; with
        // no focus at all the dialog gets the key.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                            Qt::Key_Tab);
        if (fx->text() != opened[0] || a->text() != opened[1] || b->text() != opened[2])
            fail(QStringLiteral("%1 Tab presses changed the dialog to \"%2\" on [%3, %4]")
                     .arg(tabs)
                     .arg(fx->text(), a->text(), b->text()));
        what = QStringLiteral("%1 x Tab").arg(tabs);
        break;
    }
    default:
        what = QStringLiteral("nothing");
        break;
    }

    // OK exactly for a function and an interval; the reason beside the field otherwise, and
    // the preview shows what OK would take.
    const std::string text = fx->text().toStdString();
    // The model judges what the field holds, not what was meant to be typed, so the expectation
    // stays right however the text came in or was cut.
    const ParsedFunction parsed = ParseFunction(text);
    const auto interval = ReadInterval(a->text(), b->text());
    const bool valid = parsed.function && interval;
    if (fx->text().size() > FunctionTextLimit)
        fail(QStringLiteral("the field holds %1 characters").arg(fx->text().size()));
    if (ok->isEnabled() != valid)
        fail(QStringLiteral("the dialog's OK is %1 after %2")
                 .arg(ok->isEnabled() ? "enabled" : "disabled", what));
    // The reason concerns the function only: with a readable function and a bad interval OK is
    // disabled, yet this text must be empty.
    const QString reason = parsed.function ? QString()
                                           : QString::fromStdString(ParseErrorMessage(parsed.error));
    if (why->text() != reason)
        fail(QStringLiteral("beside the field: \"%1\", the model says \"%2\"").arg(why->text(), reason));
    if (valid) {
        // The same text and ends are worked out apart from the dialog, so the preview's summary
        // and its number of marked zeros can be compared with a result of the model's own.
        const OwnProblemResult model = MakeOwnProblem(text, interval->first, interval->second);
        const auto *zeros = dialog->findChild<QLabel *>(QStringLiteral("StaticTextZera"));
        const auto *preview = dialog->findChild<ChartWidget *>(QStringLiteral("Podglad"));
        const Layer *curve = preview->findChild<Layer *>(QStringLiteral("Series1"));
        // The test for a missing result comes first, so the later conditions never dereference an
        // empty one.
        if (!model.own || zeros->text() != ZerosSummary(model.own->search)
            || preview->findChild<Layer *>(QStringLiteral("Series3"))->count()
                   != model.own->problem.ZeroCount())
            fail(QStringLiteral("the preview of %1 says \"%2\"").arg(what, zeros->text()));
        // Each point of the curve must have a finite x, and unless it is a null point its y must
        // equal the function's value exactly, with no tolerance. The first mismatch ends the loop,
        // so a wrong curve gives one failure and not hundreds.
        for (const LayerPoint &p : curve->points()) {
            const Evaluation y = model.own ? model.own->problem.f->Value(p.x) : Evaluation{};
            if (!std::isfinite(p.x) || (!p.isNull && (!y.defined() || y.value != p.y))) {
                fail(QStringLiteral("the preview of %1 holds %2").arg(what, Describe(p)));
                break;
            }
        }
        // Kept even if the dialog is cancelled below: functionChosen reads the text and the ends
        // only when the kind is Own.
        m_function.text = fx->text();
        m_function.a = interval->first;
        m_function.b = interval->second;
    } else {
        // Return with OK disabled closes nothing.
        QTest::keyClick(dialog, Qt::Key_Return);
        if (!dialog->isVisible())
            fail(QStringLiteral("Return closed the dialog with OK disabled after %1").arg(what));
        ++m_functionsRefused;
    }

    // Four valid entries in five are taken with OK. The fifth, like every invalid one, is left by
    // Esc or by the cancel button.
    if (valid && pick(5) != 0) {
        m_function.kind = FunctionAnswer::Own;
        m_trail.push_back(QStringLiteral("   (Własna funkcja: %1, OK)").arg(what));
        if (pick(2) == 0)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Return);
    } else if (pick(2) == 0) {
        m_trail.push_back(QStringLiteral("   (Własna funkcja: %1, Esc)").arg(what));
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        m_trail.push_back(QStringLiteral("   (Własna funkcja: %1, Anuluj)").arg(what));
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    // Each way out above has to close the dialog, whether the entry was taken or dropped.
    if (dialog->isVisible())
        fail(QStringLiteral("the dialog stayed open after %1").arg(what));
}

// Compares the program with the answer given: first the current function, then the window, which
// must be unchanged after a cancel and must start over after a new function.
void RandomSession::functionChosen(int modeBefore, bool wasOwn, const QString &before)
{
    const FunctionAnswer answer = std::exchange(m_function, {});
    expectMessages(0, QString());
    // Taking a function with OK counts as a change even if it is the same one again, whereas the
    // polynomial counts only if one's own function was current before.
    const bool changed = answer.kind == FunctionAnswer::Own
                         || (answer.kind == FunctionAnswer::Polynomial && wasOwn);
    if (answer.kind == FunctionAnswer::Own) {
        const OwnProblem *own = CurrentFunction::own();
        // The ends are compared exactly, since both sides come from reading the same typed text.
        if (!own || CurrentFunction::text() != answer.text || own->problem.left != answer.a
            || own->problem.right != answer.b)
            fail(QStringLiteral("the current function is \"%1\", not \"%2\" on [%3, %4]")
                     .arg(CurrentFunction::text(), answer.text)
                     .arg(answer.a)
                     .arg(answer.b));
        ++m_functionsChosen;
    } else if (answer.kind == FunctionAnswer::Polynomial && CurrentFunction::isOwn()) {
        fail(QStringLiteral("\"Wielomian programu\" left \"%1\" current").arg(CurrentFunction::text()));
    }
    if (!changed) {
        // Cancelled, or the polynomial again: nothing changes.
        if (CurrentFunction::isOwn() != wasOwn)
            fail(QStringLiteral("the current function changed without OK"));
        expectUnchanged(before, mainSnapshot());
        return check(QString());
    }
    // Start points chosen on the former function do not carry over to the new one, neither a full
    // pair nor a first point still waiting for its second.
    m_own.reset();
    m_pendingStart.reset();
    // What the window showed, shown again on the new function: a method from its first zero,
    // otherwise the presentation.
    const bool method = modeBefore == TForm1::DemoBisection || modeBefore == TForm1::DemoSecant
                        || modeBefore == TForm1::DemoNewton;
    const Problem &problem = Current();
    TForm1 *f = m_form1.get();
    // A method keeps its mode but begins again at step 1 on the first zero, wherever it stood
    // before. With no zero in the interval there is nothing for it to approach, and the other
    // branch applies.
    if (method && problem.ZeroCount() > 0) {
        if (f->demoMode() != modeBefore || f->stepCounter() != 1
            || f->zeroCounter() != problem.FirstZero())
            fail(QStringLiteral("after a new function: mode %1, step %2, zero %3; expected mode %4 "
                                "from its first zero")
                     .arg(f->demoMode())
                     .arg(f->stepCounter())
                     .arg(f->zeroCounter())
                     .arg(modeBefore));
    } else {
        // Newton's method on "x^2 + 1" finds no zero and must give way to the presentation. One's
        // own function leads there from any other mode too; only a return to the polynomial from a
        // mode that is neither a method nor the presentation expects DemoNone.
        const bool presentation = method || modeBefore == TForm1::DemoPresentation
                                  || CurrentFunction::isOwn();
        const int expected = presentation ? TForm1::DemoPresentation : TForm1::DemoNone;
        if (f->demoMode() != expected)
            fail(QStringLiteral("after a new function: mode %1, expected %2")
                     .arg(f->demoMode())
                     .arg(expected));
    }
    // The comparison window starts over on it.
    if (m_form2->zeroChosen())
        fail(QStringLiteral("the comparison window kept its zero after a new function"));
    check(QString());
}

} // namespace randomtest
