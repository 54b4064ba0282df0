// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs "Własny start" and "Własna funkcja" switched to English while open, with what
// was typed and the reasons they show: no Polish text left, the reasons said again in
// English, and back in Polish every text exactly as before. The model's templates (a parser's
// message, a search's sentence) translated before they are filled.
#include "app/modeltext.h"
#include "function/messages.h"
#include "language/language.h"
#include "numeric/methods.h"
#include "numeric/steps.h"
#include "ownfunction/functiondialog.h"
#include "ownstart/ownstart.h"

#include "languagescan.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace obrylan;

// Checks that texts already on screen follow a change of language and come back unchanged. Each
// dialog test opens a dialog in Polish, brings it to a state with something to say, takes a
// snapshot with languagescan, switches to English, then switches back and compares the snapshots.
// The _data functions supply the inputs and the English sentences expected, and the template test
// checks such sentences without a window. The language is shared by the whole program, so the
// tests depend on starting in Polish.
class TestOwnLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own Polish buttons from the start, as after a way back from English.
    void initTestCase() { SetLanguage(Language::Polish); }
    // Runs after every data row too, and also when a failed check has left a test early, so
    // English never leaks into the next snapshot.
    void cleanup() { SetLanguage(Language::Polish); }
    void modelTemplatesInEnglish();
    void ownStartRoundTrip_data();
    void ownStartRoundTrip();
    void functionDialogRoundTrip_data();
    void functionDialogRoundTrip();
};

namespace {

QString Said(const QStringList &texts)
{
    return texts.join(QLatin1Char('\n'));
}

} // namespace

// The template is translated, then filled with the model's own arguments.
void TestOwnLanguage::modelTemplatesInEnglish()
{
    // Must come before the table: ModelText runs while the rows are being built, so the language
    // in force then decides what they hold.
    SetLanguage(Language::English);
    // Positions in the parser's messages count from 1: in "x + foo" the name starts at character
    // 5, and in "sin x" the x is character 5. The text one longer than FunctionTextLimit is
    // reported at character 501.
    const struct {
        QString shown;
        const char *english;
    } rows[] = {
        {ModelText(ParseErrorText(ParseFunction("x + foo").error)),
         "Character 5: unknown name “foo”; you can use x, pi, e and the functions sin, cos, tan, "
         "cot, asin, acos, atan, sinh, cosh, tanh, exp, ln, log, sqrt, cbrt, abs."},
        {ModelText(ParseErrorText(ParseFunction("sin x").error)),
         "Character 5: the function name “sin” must be followed by its argument in parentheses, "
         "e.g. sin(x)."},
        {ModelText(ParseErrorText(ParseFunction(std::string(FunctionTextLimit + 1, 'x')).error)),
         "Character 501: the text is longer than 500 characters."},
        {ModelText(ZeroSearchText(ZeroSearchStatus::BadInterval)),
         "The interval [a, b] must have a < b, and its ends must lie between -1000000 and 1000000."},
        {ModelText(ZeroSearchText(ZeroSearchStatus::TooManyZeros)),
         "There are more than 60 zeros in this interval: choose a narrower interval."},
        {ModelText(StopReasonText(StepStop::NoSignChange)), "f(a) and f(b) of the same sign"},
        {ModelText(RecordOf(Method::Newton).name), "Newton's method"},
    };
    for (const auto &row : rows)
        QCOMPARE(row.shown, QString::fromUtf8(row.english));
}

void TestOwnLanguage::ownStartRoundTrip_data()
{
    // The names and types here must match the QFETCH lines of the test; kind travels as an int and
    // is cast back to StartKind there.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("x0");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("english");
    // Both numbers can be read, so the reason has to come from the refusal function, not from a
    // field.
    QTest::newRow("interval refused") << int(StartKind::Bisection) << "1,5"
                                      << "2" << true << "WhyStart"
                                      << "f(a) and f(b) of the same sign";
    QTest::newRow("no number") << int(StartKind::Secant) << "abc"
                               << "99" << false << "WhyX0"
                               << "That is not a number.";
    QTest::newRow("far start") << int(StartKind::Secant) << "1"
                               << "99" << false << "WhyX1"
                               << "Outside the interval [-10, 10].";
    QTest::newRow("nothing typed") << int(StartKind::Newton) << ""
                                   << "" << false << "WhyX0"
                                   << "Type a number.";
}

void TestOwnLanguage::ownStartRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, x0);
    QFETCH(QString, x1);
    QFETCH(bool, refuse);
    QFETCH(QString, label);
    QFETCH(QString, english);
    // Turns down any pair of numbers, and words its reason in the language in force at the moment
    // of the call.
    const StartRefusal refusal = [](double, double) {
        return ModelText(StopReasonText(StepStop::NoSignChange));
    };
    OwnStartDialog dialog(StartKind(kind), x0, x1, nullptr, refuse ? refusal : StartRefusal());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only the refused row needs accept(); in the others the reason must already show once the
    // dialog is open.
    if (refuse)
        dialog.accept();
    auto *why = dialog.findChild<QLabel *>(label);
    QVERIFY(why && !why->isHidden() && !why->text().isEmpty());
    const QStringList polish = languagescan::VisibleTexts(&dialog);

    SetLanguage(Language::English);
    // No events are processed after the switch, so the dialog must have changed its texts by the
    // time SetLanguage returns.
    QVERIFY2(languagescan::PolishTexts(&dialog).isEmpty(),
             qPrintable(Said(languagescan::PolishTexts(&dialog))));
    // PolishTexts notices only Polish letters; the exact comparison also catches a Polish text
    // written without them.
    QCOMPARE(why->text(), english);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Own start"));
    QCOMPARE(dialog.findChild<QLineEdit *>("EditX0")->text(), x0);

    SetLanguage(Language::Polish);
    QCOMPARE(languagescan::VisibleTexts(&dialog), polish);
    // The snapshot reads hidden widgets as well, so it could match even if the reason had vanished
    // from view.
    QVERIFY(!why->isHidden());
}

void TestOwnLanguage::functionDialogRoundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QStringList>("english"); // WhyFx, WhyInterval, StaticTextZera
    // The two empty entries demand that a valid function and interval show no reason.
    QTest::newRow("preview") << "(x - 1)^2"
                             << "3" << QStringList{{}, {}, "1 zero: 1; double root at x = 1"};
    // Both reasons at once: foo starts at character 13, and -5 as the right end breaks a < b as
    // long as the left end is not below it.
    QTest::newRow("refused")
        << "(x - 1)^2 + foo"
        << "-5"
        << QStringList{"Character 13: unknown name “foo”; you can use x, pi, e and the functions "
                       "sin, cos, tan, cot, asin, acos, atan, sinh, cosh, tanh, exp, ln, log, "
                       "sqrt, cbrt, abs.",
                       "Needs a < b.",
                       {}};
}

// An example chosen (its lesson shown), then the function and the interval typed over it.
void TestOwnLanguage::functionDialogRoundTrip()
{
    QFETCH(QString, typed);
    QFETCH(QString, right);
    QFETCH(QStringList, english);
    FunctionDialog dialog(QStringLiteral("x^2 - 2"), -3, 3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Comes before the typing, so that the typed function and right end are what remains; the left
    // end is never typed.
    dialog.findChild<QListWidget *>("ListaPrzykladow")->setCurrentRow(2);
    dialog.findChild<QLineEdit *>("EditFx")->setText(typed);
    dialog.findChild<QLineEdit *>("EditB")->setText(right);
    const QStringList polish = languagescan::VisibleTexts(&dialog);

    SetLanguage(Language::English);
    QVERIFY2(languagescan::PolishTexts(&dialog).isEmpty(),
             qPrintable(Said(languagescan::PolishTexts(&dialog))));
    // Same order as the entries of the english column, since the lists are compared item by item.
    const QStringList shown{dialog.findChild<QLabel *>("WhyFx")->text(),
                            dialog.findChild<QLabel *>("WhyInterval")->text(),
                            dialog.findChild<QLabel *>("StaticTextZera")->text()};
    QCOMPARE(shown, english);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Own function"));
    QCOMPARE(dialog.findChild<QLineEdit *>("EditFx")->text(), typed);

    SetLanguage(Language::Polish);
    QCOMPARE(languagescan::VisibleTexts(&dialog), polish);
}

QTEST_MAIN(TestOwnLanguage)
#include "tst_ownlanguage.moc"
