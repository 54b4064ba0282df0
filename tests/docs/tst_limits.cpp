// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that states a limit in words or digits agrees with the limit's named constant:
// the information texts, the manual pages, README.md, the developers' guide and the
// convergence window. Changing a constant without its texts fails here, naming the text.

#include "basins/basins.h"
#include "convergence/trzeci.h"
#include "numeric/comparison.h"
#include "numeric/demonstration.h"
#include "numeric/errorseries.h"
#include "numeric/polynomial.h"
#include "pierwszy/texts.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>

#include <cmath>

using namespace obrylan;

namespace {

// Builds a table of phrases with the compiled limits filled in, then looks for each phrase in the
// text that should hold it. The data method turns a constant into words, a plain number or an
// exponent, puts it into a phrase and stores that phrase with a Where value. The test method runs
// once for each such row, fetches the text through TextOf, evens out the white space on both sides
// and searches for the phrase. Manual pages and Markdown files are read at run time from the
// source tree under Root, while the information texts are linked in and the check box label comes
// from a live window.
const QString Root = QStringLiteral(OBRYLAN_SOURCE_DIR);

// A count as the texts spell it. From five on, the noun after a Polish count takes one form
// ("dziewięć kroków", "dziewięciu iteracji"), so a limit may move within this table without
// rewording a sentence; below five the sentences themselves would change.
struct Words {
    // The key that Spelled matches; each value from 5 to 20 stands in the table once, so the first
    // match is the only one.
    int count;
    const char *nominative;   // "sześć iteracji"
    const char *genitive;     // "co najwyżej dziewięciu iteracji"
    const char *instrumental; // "z jego sześcioma miejscami zerowymi"
    const char *english;
};
// The literals are UTF-8 and are decoded in Spelled. A new row needs all four forms, because an
// omitted one would be a null pointer and leave a gap in the phrase.
constexpr Words Counts[] = {
    {5, "pięć", "pięciu", "pięcioma", "five"},
    {6, "sześć", "sześciu", "sześcioma", "six"},
    {7, "siedem", "siedmiu", "siedmioma", "seven"},
    {8, "osiem", "ośmiu", "ośmioma", "eight"},
    {9, "dziewięć", "dziewięciu", "dziewięcioma", "nine"},
    {10, "dziesięć", "dziesięciu", "dziesięcioma", "ten"},
    {11, "jedenaście", "jedenastu", "jedenastoma", "eleven"},
    {12, "dwanaście", "dwunastu", "dwunastoma", "twelve"},
    {13, "trzynaście", "trzynastu", "trzynastoma", "thirteen"},
    {14, "czternaście", "czternastu", "czternastoma", "fourteen"},
    {15, "piętnaście", "piętnastu", "piętnastoma", "fifteen"},
    {16, "szesnaście", "szesnastu", "szesnastoma", "sixteen"},
    {17, "siedemnaście", "siedemnastu", "siedemnastoma", "seventeen"},
    {18, "osiemnaście", "osiemnastu", "osiemnastoma", "eighteen"},
    {19, "dziewiętnaście", "dziewiętnastu", "dziewiętnastoma", "nineteen"},
    {20, "dwadzieścia", "dwudziestu", "dwudziestoma", "twenty"},
};

// The words of a count; a count outside the table reads as a text that no sentence holds.
QString Spelled(int count, const char *Words::*form)
{
    // The pointer to member picks the column, so Spelled(9, &Words::genitive) gives "dziewięciu"
    // and &Words::english gives "nine".
    for (const Words &w : Counts)
        if (w.count == count)
            return QString::fromUtf8(w.*form);
    // The marker goes into the phrase like any other value, so a count of 4 makes its rows fail
    // with a message that points to this table.
    return QStringLiteral("<no words for %1 in the table Counts>").arg(count);
}

// The exponent of a limit that is a power of ten: 10 for 1e-10.
int MinusExponent(double limit)
{
    // Rounding rather than truncating keeps a logarithm such as -9.9999999 from giving 9 instead
    // of 10. The limit must be a positive power of ten: 5e-10 has the logarithm -9.3 and would be
    // stated as 9.
    return -static_cast<int>(std::lround(std::log10(limit)));
}

// "10⁻¹⁰", as README.md writes powers.
QString Superscript(int minusExponent)
{
    // A lookup string is used because the superscript digits are not consecutive in Unicode. Each
    // takes one QChar, so the index of a character equals its digit.
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out = QStringLiteral("10⁻");
    // Works digit by digit, so 10 appends "¹" and then "⁰". The exponent must not be negative,
    // since a minus sign has no digit value to index with.
    for (const QChar c : QString::number(minusExponent))
        out += digits.at(c.digitValue());
    return out;
}

QString ReadSource(const QString &path)
{
    // Opened without text mode, so carriage returns stay in; the test's simplified() turns them
    // into spaces.
    QFile file(Root + QLatin1Char('/') + path);
    // An unreadable file yields a text that holds none of the phrases, so each row for that file
    // fails.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<%1 cannot be read>").arg(path);
    return QString::fromUtf8(file.readAll());
}

// Where a limit is stated. A text is compared with its runs of spaces and line breaks as one
// space, so that a phrase may run over a line break.
enum class Where {
    HelpText,
    AboutText,
    PropertiesText,
    // The manual pages are searched as roff source, not as rendered, so their phrases must contain
    // the escapes written there.
    ManPage,
    EnglishManPage,
    Readme,
    Guide,
    // The only text that needs a widget, and so a running QApplication.
    ConvergenceBox
};

QString NameOf(Where where)
{
    // There is no default case, so a compiler that checks enum switches can point out an
    // enumerator added without a name.
    switch (where) {
    case Where::HelpText:
        return QStringLiteral("HelpText in src/pierwszy/texts.cpp");
    case Where::AboutText:
        return QStringLiteral("AboutText in src/pierwszy/texts.cpp");
    case Where::PropertiesText:
        return QStringLiteral("PropertiesText in src/pierwszy/texts.cpp");
    case Where::ManPage:
        return QStringLiteral("packaging/obrylan.1.in");
    case Where::EnglishManPage:
        return QStringLiteral("packaging/obrylan.en.1.in");
    case Where::Readme:
        return QStringLiteral("README.md");
    case Where::Guide:
        return QStringLiteral("docs/DEVELOPING.md");
    case Where::ConvergenceBox:
        return QStringLiteral("the convergence window's CheckBox1 (src/convergence/trzeci.ui)");
    }
    return {};
}

QString TextOf(Where where)
{
    switch (where) {
    case Where::HelpText:
        // Where is a scoped enum, so the unqualified HelpText here is the program's text and not
        // the enumerator.
        return QString::fromUtf8(HelpText);
    case Where::AboutText:
        return QString::fromUtf8(AboutText);
    case Where::PropertiesText:
        return QString::fromUtf8(PropertiesText);
    case Where::ManPage:
        return ReadSource(QStringLiteral("packaging/obrylan.1.in"));
    case Where::EnglishManPage:
        return ReadSource(QStringLiteral("packaging/obrylan.en.1.in"));
    case Where::Readme:
        return ReadSource(QStringLiteral("README.md"));
    case Where::Guide:
        return ReadSource(QStringLiteral("docs/DEVELOPING.md"));
    case Where::ConvergenceBox: {
        // The opener lives on the stack until the return, by which time the label has been copied
        // into the returned string.
        QWidget opener;
        TForm3 *window = TForm3::ShowOwn(&opener);
        auto *box = window ? window->findChild<QCheckBox *>(QStringLiteral("CheckBox1")) : nullptr;
        // Removing the ampersand drops the keyboard mnemonic mark, which the phrase does not
        // contain. It works on a copy of the label, so the check box itself is unchanged.
        return box ? box->text().remove(QLatin1Char('&')) : QStringLiteral("<no CheckBox1>");
    }
    }
    return {};
}

} // namespace

// Lets Qt Test store a Where in a data column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Where)

class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by the _data suffix and calls it first to fill the table.
    void textsStateTheLimits_data();
    void textsStateTheLimits();
};

void TestLimits::textsStateTheLimits_data()
{
    // The column names and types must match the QFETCH lines in the test, and their order the
    // values streamed in by row.
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("phrase");
    const auto row = [](const char *limit, Where where, const char *phrase, const QString &value) {
        // arg() replaces every %1, so one value fills both ends of an interval: with 5, "[−%1,
        // %1]" becomes "[−5, 5]".
        const QString said = QString::fromUtf8(phrase).arg(value);
        // The texts are passed as arguments to a printf-style format, so a percent sign in a
        // phrase would not be taken as a format code.
        QTest::addRow("%s in %s: %s", limit, qUtf8Printable(NameOf(where)), qUtf8Printable(said))
            << where << said;
    };
    // The default format keeps six significant digits and drops a zero fraction: 3.0 gives "3",
    // but 1000000 would give "1e+06" and match no plain number.
    const auto number = [](double value) { return QString::number(value); };

    // The comparison's steps.
    row("ComparisonStepCount", Where::HelpText, "wyniki dla co najwyżej %1 iteracji",
        Spelled(ComparisonStepCount, &Words::genitive));
    // After "przez najwyżej" the count is in the accusative, which for these numerals equals the
    // nominative; "co najwyżej" in the help text goes with the genitive column.
    row("ComparisonStepCount", Where::ManPage,
        "na tym samym miejscu zerowym, przez najwyżej %1 kroków",
        Spelled(ComparisonStepCount, &Words::nominative));
    row("ComparisonStepCount", Where::EnglishManPage, "on the same zero, for at most %1 steps",
        Spelled(ComparisonStepCount, &Words::english));
    row("ComparisonStepCount", Where::Readme, "side by side for %1 steps",
        Spelled(ComparisonStepCount, &Words::english));

    // The main window's steps.
    row("DemoStepCount", Where::HelpText, "Dla każdej metody można obejrzeć %1 iteracji",
        Spelled(DemoStepCount, &Words::nominative));
    // The same constant is stated here as a number of table rows, not of iterations.
    row("DemoStepCount", Where::ManPage, "do tabeli wyników, najwyżej %1 wierszy",
        Spelled(DemoStepCount, &Words::nominative));
    row("DemoStepCount", Where::EnglishManPage, "to the results table, at most %1 rows",
        Spelled(DemoStepCount, &Words::english));

    // The zeros of the polynomial.
    row("ZeroCount", Where::HelpText, "wielomian stopnia 8, który ma %1 zer rzeczywistych",
        Spelled(ZeroCount, &Words::nominative));
    row("ZeroCount", Where::PropertiesText, "Ten wielomian ma %1 zer rzeczywistych",
        Spelled(ZeroCount, &Words::nominative));
    row("ZeroCount", Where::AboutText, "przybliżają %1 rzeczywistych zer",
        Spelled(ZeroCount, &Words::nominative));
    // "do" governs the genitive, hence "sześciu" and not "sześć" for a count of 6.
    row("ZeroCount", Where::ManPage, "do %1 rzeczywistych miejsc zerowych",
        Spelled(ZeroCount, &Words::genitive));
    // The one phrase that uses the instrumental column, because of "z".
    row("ZeroCount", Where::ManPage, "z jego %1 miejscami zerowymi",
        Spelled(ZeroCount, &Words::instrumental));
    row("ZeroCount", Where::ManPage, "podaje kolory %1 miejsc zerowych",
        Spelled(ZeroCount, &Words::genitive));
    row("ZeroCount", Where::EnglishManPage, "approach the %1 real zeros",
        Spelled(ZeroCount, &Words::english));
    row("ZeroCount", Where::EnglishManPage, "polynomial with its %1 zeros",
        Spelled(ZeroCount, &Words::english));
    row("ZeroCount", Where::EnglishManPage, "gives the colours of the %1 zeros",
        Spelled(ZeroCount, &Words::english));
    row("ZeroCount", Where::Readme, "approach the %1 real zeros",
        Spelled(ZeroCount, &Words::english));
    row("ZeroCount", Where::Readme, "chart names the %1 colours",
        Spelled(ZeroCount, &Words::english));

    // The interval of one's own start.
    row("OwnStartLimit", Where::ManPage, "liczba leży poza przedziałem [\\-%1, %1]",
        number(OwnStartLimit));
    // The C++ literal "\\-" stands for the roff escape \- in the page source, which is how that
    // source writes the minus sign.
    row("OwnStartLimit", Where::ManPage, "do przedziału [\\-%1, %1]", number(OwnStartLimit));
    row("OwnStartLimit", Where::EnglishManPage, "the number lies outside the interval [\\-%1, %1]",
        number(OwnStartLimit));
    row("OwnStartLimit", Where::EnglishManPage, "up to the interval [\\-%1, %1]",
        number(OwnStartLimit));
    // README.md has the Unicode minus sign here, not a hyphen; the two do not compare equal.
    row("OwnStartLimit", Where::Readme, "lies outside [−%1, %1]", number(OwnStartLimit));
    row("OwnStartLimit", Where::Readme, "the view widens with the iterates up to [−%1, %1]",
        number(OwnStartLimit));
    row("ApproachTolerance", Where::ManPage, "(z dokładnością 10^\\-%1)",
        number(MinusExponent(ApproachTolerance)));
    row("ApproachTolerance", Where::EnglishManPage, "(within 10^\\-%1)",
        number(MinusExponent(ApproachTolerance)));
    row("ApproachTolerance", Where::Readme, "(within %1)",
        Superscript(MinusExponent(ApproachTolerance)));

    // The convergence window.
    row("ConvergenceStepLimit", Where::ConvergenceBox, "Do końca (do %1 kroków)",
        number(ConvergenceStepLimit));
    // The guide quotes the check box label, so this phrase has to change together with the one for
    // the window itself.
    row("ConvergenceStepLimit", Where::Guide, "\"Do końca (do %1 kroków)\"",
        number(ConvergenceStepLimit));
    // The full stop belongs to the phrase: without it "do 100" would also be found in a text that
    // says "do 1000".
    row("ConvergenceStepLimit", Where::ManPage, "pokazuje od razu wszystkie kroki, do %1.",
        number(ConvergenceStepLimit));
    row("ConvergenceStepLimit", Where::EnglishManPage, "shows all the steps at once, up to %1.",
        number(ConvergenceStepLimit));
    row("ConvergenceStepLimit", Where::Readme, "every step at once, up to %1,",
        number(ConvergenceStepLimit));
    row("TargetError", Where::ManPage, "by błąd spadł poniżej 10^\\-%1.",
        number(MinusExponent(TargetError)));
    row("TargetError", Where::EnglishManPage, "to bring the error below 10^\\-%1.",
        number(MinusExponent(TargetError)));
    row("TargetError", Where::Readme, "to bring the error under %1.",
        Superscript(MinusExponent(TargetError)));
    row("OrderErrorFloor", Where::ManPage, "lub mniejszy niż 10^\\-%1;",
        number(MinusExponent(OrderErrorFloor)));
    row("OrderErrorFloor", Where::EnglishManPage, "or smaller than 10^\\-%1;",
        number(MinusExponent(OrderErrorFloor)));
    row("OrderErrorFloor", Where::Readme, "an error is 0 or below %1;",
        Superscript(MinusExponent(OrderErrorFloor)));
    row("RoundOffLimit", Where::ManPage, "poniżej 10^\\-%1 to granica dokładności",
        number(MinusExponent(RoundOffLimit)));
    row("RoundOffLimit", Where::EnglishManPage, "below 10^\\-%1 is the limit of the precision",
        number(MinusExponent(RoundOffLimit)));
    row("RoundOffLimit", Where::Readme, "under %1 is the limit of double precision",
        Superscript(MinusExponent(RoundOffLimit)));

    // The basins band.
    row("BasinTolerance", Where::ManPage, "(z dokładnością 10^\\-%1 w najwyżej",
        number(MinusExponent(BasinTolerance)));
    row("BasinTolerance", Where::EnglishManPage, "(within 10^\\-%1 in at most",
        number(MinusExponent(BasinTolerance)));
    row("BasinTolerance", Where::Readme, "(within %1 in at most",
        Superscript(MinusExponent(BasinTolerance)));
    // The guide writes the power with a caret and a Unicode minus, unlike the roff escape of the
    // manual pages and the superscripts of README.md.
    row("BasinTolerance", Where::Guide, "`BasinTolerance` (10^−%1)",
        number(MinusExponent(BasinTolerance)));
    // A row carries one value, so a sentence with two limits is split into two rows; this one and
    // the tolerance row above overlap in "w najwyżej".
    row("BasinMaxSteps", Where::ManPage, "w najwyżej %1 krokach)", number(BasinMaxSteps));
    // A second statement on the same page needs its own row, since the search is satisfied by the
    // first place that matches.
    row("BasinMaxSteps", Where::ManPage, "albo %1 kroków nie wystarcza", number(BasinMaxSteps));
    row("BasinMaxSteps", Where::EnglishManPage, "in at most %1 steps)", number(BasinMaxSteps));
    row("BasinMaxSteps", Where::EnglishManPage, "or %1 steps are not enough", number(BasinMaxSteps));
    row("BasinMaxSteps", Where::Readme, "in at most %1 steps)", number(BasinMaxSteps));
    row("BasinMaxSteps", Where::Readme, "or %1 steps not enough", number(BasinMaxSteps));
    row("BasinMaxSteps", Where::Guide, "`BasinMaxSteps` (%1)", number(BasinMaxSteps));
}

void TestLimits::textsStateTheLimits()
{
    QFETCH(Where, where);
    QFETCH(QString, phrase);
    const QString text = TextOf(where).simplified();
    // The phrase is simplified like the text, so both sides have single spaces. The comparison is
    // case-sensitive, and a failing row does not stop the rows after it.
    QVERIFY2(text.contains(phrase.simplified()),
             qPrintable(QStringLiteral("%1 no longer says \"%2\": change it with the constant")
                            .arg(NameOf(where), phrase)));
}

// This main creates a QApplication, which TextOf needs for its widgets.
QTEST_MAIN(TestLimits)
#include "tst_limits.moc"
