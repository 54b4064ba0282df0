// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of both windows as the user gets it: the real box, not the test seam,
// with each line of its text on one line of the screen. Answers the boxes, changes nothing.
#include "app/application.h"
#include "app/messageseam.h"
#include "language/language.h"
#include "drugi/drugi.h"
#include "pierwszy/pierwszy.h"
#include "pierwszy/texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace obrylan;

using Item = void (TForm1::*)();

namespace {

// Runs `inspect` on the modal box that `open` shows, once it is on the screen; `inspect`
// must close it. Fails if no box shows.
void WithBox(const std::function<void()> &open, const std::function<void(QWidget *)> &inspect)
{
    // Set by the timer's lambda and read after open() returns. It tells a box that was inspected
    // from one that never came up.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    // open() does not return while its box is up, so the inspection has to run from inside the
    // box's own event loop. The timer ticks there every 10 ms until a visible modal window is
    // found.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || seen)
            return;
        // Set before inspect runs, because inspect may process events itself, as
        // copyAndScreenReader() does while it waits for the window to become active. A tick during
        // that wait would otherwise inspect the same box a second time.
        seen = true;
        inspect(box);
        // QVERIFY and QCOMPARE leave only the inspect lambda when they fail, so the box would stay
        // up and open() would never return. The slot is called by name since box is known here
        // only as a QWidget.
        if (box->isVisible()) // a failed check left it open
            QMetaObject::invokeMethod(box, "reject");
    });
    // Must come before open(), which blocks; a timer started after it would find no box.
    poll.start();
    open();
    // A failure here returns from WithBox alone. The calling test goes on with its next statement,
    // though it is already marked as failed.
    QVERIFY2(seen, "no message box was shown");
}

// Finds a push button at any depth in the box by its exact text, so an access-key ampersand in the
// text would count as a difference. Gives null when none matches.
QPushButton *Button(QWidget *box, const QString &text)
{
    for (auto *button : box->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Gives null both for a box without text and for one with a picture in any label, which is how the
// callers' single check covers "no text, or an icon". With several labels that have text, the last
// one found is returned.
QLabel *TextLabel(QWidget *box)
{
    QLabel *found = nullptr;
    for (auto *label : box->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            return nullptr; // an icon
        if (!label->text().isEmpty())
            found = label;
    }
    return found;
}

// Lines of `text` that the label breaks again or cuts off, and whether its width and
// height are all in view (or scroll where the screen is too small).
QStringList LayoutProblems(QWidget *box, QLabel *label)
{
    // Problems are collected instead of stopping at the first, so one failed run names every line
    // and size that is wrong.
    QStringList problems;
    const QString text = label->text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int width = label->contentsRect().width();
    // Each line is laid out by itself at the label's inner width. A line that fits takes one row;
    // a second row means the screen would show a break that the text does not have.
    for (const QString &line : lines) {
        QTextLayout layout(line, label->font());
        QTextOption option;
        // Breaking anywhere matters for a single word wider than the label. With breaks at word
        // boundaries only, it would run over the edge and still count as one row.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            // The width has to be set before the next createLine(), because it decides how much
            // text this row takes and so where the next one starts. createLine() gives an invalid
            // row once the text is used up.
            row.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        if (count > 1)
            problems << QStringLiteral("\"%1\" takes %2 lines in %3 px").arg(line).arg(count).arg(width);
    }
    const QFontMetrics metrics(label->font());
    // The last line needs no spacing below it. With a line spacing of 17 px and a font height of
    // 15 px, three lines need 2 * 17 + 15 = 49 px.
    const int height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    if (label->contentsRect().height() < height)
        problems << QStringLiteral("%1 lines need %2 px, the label has %3")
                        .arg(lines.size())
                        .arg(height)
                        .arg(label->contentsRect().height());
    // Reported even if every line fits at the present width, since a wrapping label would break
    // lines as soon as it became narrower.
    if (label->wordWrap())
        problems << QStringLiteral("the label wraps its lines");

    // What is not in view must be reachable through a scroll bar, and the box itself must
    // not be wider or taller than the screen.
    const QRect available = box->screen()->availableGeometry();
    // The visible region is clipped by the parent widgets, so inside a scroll area it is only the
    // part in view, while width() and height() give the whole label.
    const QRect shown = label->visibleRegion().boundingRect();
    bool across = false;
    bool down = false;
    // Only a bar that is showing counts, and only for its own direction. A label 900 px wide with
    // 600 px in view passes with a horizontal bar, but not with a vertical one alone.
    for (auto *bar : box->findChildren<QScrollBar *>())
        if (bar->isVisible())
            (bar->orientation() == Qt::Horizontal ? across : down) = true;
    if (shown.width() < label->width() && !across)
        problems << QStringLiteral("%1 of %2 px of the text's width in view, and no scroll bar")
                        .arg(shown.width())
                        .arg(label->width());
    if (shown.height() < label->height() && !down)
        problems << QStringLiteral("%1 of %2 px of the text's height in view, and no scroll bar")
                        .arg(shown.height())
                        .arg(label->height());
    // The frame includes the title bar and borders. Only the size is compared here, not where the
    // box stands.
    if (box->frameGeometry().width() > available.width()
        || box->frameGeometry().height() > available.height())
        problems << QStringLiteral("the box is %1 x %2 px on a screen of %3 x %4")
                        .arg(box->frameGeometry().width())
                        .arg(box->frameGeometry().height())
                        .arg(available.width())
                        .arg(available.height());
    return problems;
}

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QTEST_MAIN has already created the application when this runs, so the cast finds it. The
        // set-up is done once, before any test builds a window.
        SetUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        SetMessageHandler({});
    }

    void informationBoxes_data();
    void informationBoxes();
    void informationBoxesInEnglish_data();
    void informationBoxesInEnglish();
    void exitQuestion();
    void comparisonWindowBox();
    void answers_data();
    void answers();
    void copyAndScreenReader();
};

void TestMessageBoxes::informationBoxes_data()
{
    // QFETCH looks a column up by the name of its variable and checks the type, so names and types
    // here must match those in informationBoxes().
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, Item item, const char *caption, const char *text) {
        QTest::newRow(name) << item << QString::fromUtf8(caption) << QString::fromUtf8(text);
    };
    row("W", &TForm1::Wasnociwielomianu1Click, "Własności wielomianu", PropertiesText);
    row("S", &TForm1::Skalowaniewykresu1Click, "Skalowanie wykresu", ZoomText);
    row("O", &TForm1::Oznaczenianawykresie1Click, "Oznaczenia na wykresie", LegendText);
    row("I", &TForm1::Metodyiteracyjne2Click, "Metody iteracyjne", IterativeMethodsText);
    row("B", &TForm1::Metodapoowienia1Click, "Metoda połowienia", BisectionText);
    row("C", &TForm1::Metodasiecznych2Click, "Metoda siecznych", SecantText);
    row("N", &TForm1::MetodaNewtona2Click, "Metoda Newtona", NewtonText);
    row("H", &TForm1::Pomoc1Click, "Obrylan - pomoc", HelpText);
    row("about", &TForm1::Oautorze1Click, "O programie ...", AboutText);
    row("wrong mode", &TForm1::Button2Click, "Błąd", WrongModeText);
}

// Each box as the menu shows it: caption, the text with its own lines and no others, no
// icon, OK alone.
void TestMessageBoxes::informationBoxes()
{
    QFETCH(Item, item);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    // A new window for each row, so nothing carries over from the box before. The "wrong mode" row
    // therefore relies on the window's initial state to bring up its message.
    TForm1 form;
    const int designedWidth = form.width(); // drawn smaller where the screen is narrower
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The handler is called directly through the member pointer, without opening a menu, and
    // returns once the lambda below has closed the box.
    WithBox([&] { (form.*item)(); },
            [&](QWidget *box) {
                QCOMPARE(box->windowTitle(), caption);
                QLabel *label = TextLabel(box);
                QVERIFY2(label, "no text, or an icon");
                QCOMPARE(label->text(), text);
                const QStringList problems = LayoutProblems(box, label);
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
                // Our own credits text is broken by hand so that its box is no wider than the window.
                if (caption == QStringLiteral("O programie ..."))
                    for (const QString &line : text.split(QLatin1Char('\n')))
                        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(line) < designedWidth,
                                 qPrintable(line));
                // The search goes through all levels of the box, so an extra button anywhere in it
                // fails the test.
                QCOMPARE(box->findChildren<QPushButton *>().size(), 1);
                QPushButton *ok = Button(box, QStringLiteral("OK"));
                QVERIFY(ok);
                ok->click();
            });
}

void TestMessageBoxes::informationBoxesInEnglish_data()
{
    QTest::addColumn<Item>("item");
    // The type is spelled out because the braced pairs give the compiler nothing to deduce it
    // from. The names only label the rows and are not compared with the captions. "About the
    // tools" has no row in the Polish table.
    for (const auto &[name, item] : std::initializer_list<std::pair<const char *, Item>>{
             {"Polynomial properties", &TForm1::Wasnociwielomianu1Click},
             {"Chart scaling", &TForm1::Skalowaniewykresu1Click},
             {"Chart legend", &TForm1::Oznaczenianawykresie1Click},
             {"Iterative methods", &TForm1::Metodyiteracyjne2Click},
             {"Bisection method", &TForm1::Metodapoowienia1Click},
             {"Secant method", &TForm1::Metodasiecznych2Click},
             {"Newton's method", &TForm1::MetodaNewtona2Click},
             {"Help", &TForm1::Pomoc1Click},
             {"About", &TForm1::Oautorze1Click},
             {"About the tools", &TForm1::Onarzedziach1Click},
             {"wrong mode", &TForm1::Button2Click}})
        QTest::newRow(name) << item;
}

// In English each box keeps its lines as the Polish one does, the credits no wider than the
// window; the texts themselves are the window's tests'.
void TestMessageBoxes::informationBoxesInEnglish()
{
    QFETCH(Item, item);
    // Polish again whatever the test's end, as the other tests expect.
    struct InEnglish {
        InEnglish() { Switch(Language::English); }
        // Runs on a failed check too, since QVERIFY leaves the test by a plain return.
        ~InEnglish() { Switch(Language::Polish); }
        static void Switch(Language language)
        {
            SetLanguage(language);
            // Delivers the waiting language events to all receivers now instead of at the next
            // turn of the event loop, so the switch is complete when Switch() returns.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    } english;
    // Declared after the language guard on purpose: the window is built in English and destroyed
    // before the guard switches back to Polish.
    TForm1 form;
    const int designedWidth = form.width(); // drawn smaller where the screen is narrower
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WithBox([&] { (form.*item)(); },
            [&](QWidget *box) {
                QLabel *label = TextLabel(box);
                QVERIFY2(label, "no text, or an icon");
                const QStringList problems = LayoutProblems(box, label);
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
                // The credits are recognised by their handler, as this table has no caption
                // column.
                if (item == &TForm1::Oautorze1Click)
                    for (const QString &line : label->text().split(QLatin1Char('\n')))
                        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(line) < designedWidth,
                                 qPrintable(line));
                QPushButton *ok = Button(box, QStringLiteral("OK"));
                QVERIFY(ok);
                ok->click();
            });
}

// "Anuluj" keeps the window open.
void TestMessageBoxes::exitQuestion()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WithBox([&] { form.Koniecpracy1Click(); },
            [&](QWidget *box) {
                QCOMPARE(box->windowTitle(), QStringLiteral("Obrylan"));
                QLabel *label = TextLabel(box);
                QVERIFY(label);
                QCOMPARE(label->text(), QStringLiteral("Czy chcesz zakończyć działanie programu?"));
                const QStringList problems = LayoutProblems(box, label);
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
                QCOMPARE(box->findChildren<QPushButton *>().size(), 2);
                QVERIFY(Button(box, QStringLiteral("OK")));
                QPushButton *cancel = Button(box, QStringLiteral("Anuluj"));
                QVERIFY(cancel);
                cancel->click();
            });
    // Reached after the handler has returned, so it sees what the handler did with the answer.
    QVERIFY(form.isVisible());
}

void TestMessageBoxes::comparisonWindowBox()
{
    TForm2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    WithBox([&] { form2.Button2Click(); },
            [&](QWidget *box) {
                QCOMPARE(box->windowTitle(), QStringLiteral("Błąd"));
                QLabel *label = TextLabel(box);
                QVERIFY(label);
                // Only the ending is fixed, a blank line and the request; the whole text is
                // printed if it differs.
                QVERIFY2(label->text().endsWith(QStringLiteral("\n\nWybierz zero!")),
                         qPrintable(label->text()));
                const QStringList problems = LayoutProblems(box, label);
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
                QPushButton *ok = Button(box, QStringLiteral("OK"));
                QVERIFY(ok);
                ok->click();
            });
}

void TestMessageBoxes::answers_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("press"); // a button's text, or "Escape"
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK of the question") << true << QStringLiteral("OK") << true;
    QTest::newRow("Anuluj") << true << QStringLiteral("Anuluj") << false;
    QTest::newRow("Escape from the question") << true << QStringLiteral("Escape") << false;
    QTest::newRow("Return in the question") << true << QStringLiteral("Return") << true;
    QTest::newRow("OK alone") << false << QStringLiteral("OK") << true;
    // With no Cancel to choose, leaving the box by Escape counts as Ok, unlike in the question
    // above.
    QTest::newRow("Escape from OK alone") << false << QStringLiteral("Escape") << true;
}

// The answer the real box returns: OK is the default button.
void TestMessageBoxes::answers()
{
    QFETCH(bool, question);
    QFETCH(QString, press);
    QFETCH(bool, ok);
    // Starts as Cancel, so a row that expects Ok passes only if ShowMessage really returned it.
    MessageAnswer answer = MessageAnswer::Cancel;
    WithBox(
        [&] {
            answer = ShowMessage(nullptr, QStringLiteral("Obrylan"), QStringLiteral("Pytanie?"),
                                 question ? MessageButtons::OkCancel : MessageButtons::Ok);
        },
        [&](QWidget *box) {
            if (press == QLatin1String("Escape") || press == QLatin1String("Return")) {
                // The key goes to the widget with the focus, as a typed one would, or to the box
                // itself if none has it.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box,
                                press == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
                // These two are keys, not button texts; looking them up as buttons below would
                // find nothing and fail.
                return;
            }
            QPushButton *button = Button(box, press);
            QVERIFY(button);
            button->click();
        });
    // Both sides are plain yes or no. For "Anuluj" the answer is not Ok, so false is compared with
    // the row's false.
    QCOMPARE(answer == MessageAnswer::Ok, ok);
}

// Ctrl+C copies the whole text as written; a screen reader meets the box as an alert
// named by its caption.
void TestMessageBoxes::copyAndScreenReader()
{
    const QString text = QString::fromUtf8(NewtonText);
    // Text left from earlier must not be able to satisfy the comparison after Ctrl+C.
    QGuiApplication::clipboard()->clear();
    WithBox([&] { ShowMessage(nullptr, QStringLiteral("Metoda Newtona"), text); },
            [&](QWidget *box) {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
                QVERIFY(accessible);
                QCOMPARE(accessible->role(), QAccessible::AlertMessage);
                QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Metoda Newtona"));
                // A shortcut works in the active window only.
                QVERIFY(QTest::qWaitForWindowActive(box));
                QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
                // The comparison is exact, line breaks included, so a copy with joined or
                // rewrapped lines fails.
                QCOMPARE(QGuiApplication::clipboard()->text(), text);
                Button(box, QStringLiteral("OK"))->click();
            });
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
