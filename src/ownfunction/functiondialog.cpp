// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Własna funkcja": typing a function, its examples, the live preview and the
// reasons a text or an interval is refused. Knows no window.
#include "functiondialog.h"

#include "app/keyboardaccess.h"
#include "app/modeltext.h"
#include "app/palette.h"
#include "drawings/construction.h"
#include "drawings/curve.h"
#include "function/examples.h"
#include "numeric/format.h"
#include "numeric/numbertext.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <cmath>

namespace obrylan {

namespace {

// Reads a function and its interval as they are typed and keeps in m_current the problem that OK
// would hand over. A change of any of the three fields runs Check, which parses the text, builds
// the problem, draws the preview and sets the reasons and the OK button. Choosing an example only
// fills the same fields, so it takes the same path. Accept moves m_current to m_accepted, where
// the caller finds it; the button for the program's polynomial closes the dialog with none. A
// change of language writes the texts again from the stored results, without parsing the function.
const QColor WhyColour(160, 0, 0);

// A value in a sentence: at most six decimals, no trailing zeros.
QString Short(double value)
{
    QString text = QString::fromStdString(FormatFixed(value, 6));
    // The zeros go first, then a point left bare: "2.500000" becomes "2.5", "3.000000" becomes
    // "3." and then "3". The loop relies on decimals being there, or "10" would lose its zero.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative value, such as -0.0000001, rounds to zero but keeps its sign.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The noun follows the Polish plural: 2 and 22 take "zera", while 5, 12 and 21 take "zer". Only 1
// itself is singular.
QString Counted(int n)
{
    if (n == 0)
        return FunctionDialog::tr("brak zer");
    const int tens = n % 100;
    const int ones = n % 10;
    if (n == 1)
        return FunctionDialog::tr("1 zero");
    if (ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14))
        return FunctionDialog::tr("%1 zera").arg(n);
    return FunctionDialog::tr("%1 zer").arg(n);
}

// Called for a multiplicity above 1 only; a simple zero gets no words of its own.
QString Multiple(int multiplicity)
{
    if (multiplicity == 2)
        return FunctionDialog::tr("pierwiastek podwójny");
    if (multiplicity == 3)
        return FunctionDialog::tr("pierwiastek potrójny");
    return FunctionDialog::tr("pierwiastek krotności %1").arg(multiplicity);
}

// Changes the text colour alone, in a copy of the label's palette, so its other colours stay.
void Colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// Refuses a text that is no number with the reader's own reason. A number the reader finds out of
// range and one beyond the limit share one message, which names the interval allowed.
TypedEnd ReadIntervalEnd(const QString &typed)
{
    const NumberText read = ReadNumberText(typed.toStdString());
    switch (read.kind) {
    case NumberTextKind::Empty:
    case NumberTextKind::NotNumber:
        return {std::nullopt, ModelText(NumberTextReason(read.kind))};
    case NumberTextKind::OutOfRange:
    case NumberTextKind::Number:
        break;
    }
    // The limit itself is accepted. In the pattern below %1 stands twice, and one arg call fills
    // both places.
    if (read.kind == NumberTextKind::OutOfRange || std::fabs(read.value) > ZeroIntervalLimit)
        return {std::nullopt,
                ModelText(NumberTextReason(NumberTextKind::OutOfRange))
                    .arg(QStringLiteral("[-%1, %1]")
                             .arg(QString::fromStdString(FormatGeneral(ZeroIntervalLimit, '.'))))};
    return {read.value, {}};
}

// Zeros come first, then the multiple ones, then poles and jumps, for example "2 zera: -1; 2;
// pierwiastek podwójny w x = 2; biegun w x = 0". A search that ended in another way gives only the
// text of its status.
QString ZerosSummary(const ZeroSearch &search)
{
    if (search.status != ZeroSearchStatus::Found && search.status != ZeroSearchStatus::NoZeros)
        return ModelText(ZeroSearchText(search.status));
    QStringList parts{Counted(int(search.zeros.size()))};
    if (!search.zeros.empty()) {
        QStringList at;
        for (const FunctionZero &z : search.zeros)
            at << Short(z.exact);
        // Added to the count itself, not as a part of its own, so a colon and not a semicolon
        // follows it.
        parts.back() += QStringLiteral(": ") + at.join(QStringLiteral("; "));
    }
    for (const FunctionZero &z : search.zeros)
        if (z.multiplicity > 1)
            parts << FunctionDialog::tr("%1 w x = %2").arg(Multiple(z.multiplicity), Short(z.exact));
    for (const SignBreak &b : search.breaks)
        parts << (b.kind == BreakKind::Pole ? FunctionDialog::tr("biegun w x = %1")
                                            : FunctionDialog::tr("skok w x = %1"))
                     .arg(Short(b.at));
    return parts.join(QStringLiteral("; "));
}

namespace {

// Why the interval typed cannot be searched; empty when it can.
QString IntervalReason(const TypedEnd &a, const TypedEnd &b)
{
    // One reason at a time, a before b. Both values must be known to exist before the comparisons
    // below read them.
    if (!a.value)
        return QStringLiteral("a: ") + a.why;
    if (!b.value)
        return QStringLiteral("b: ") + b.why;
    // Equal ends are refused too, and so would be a value that does not compare, such as NaN.
    if (!(*a.value < *b.value))
        return FunctionDialog::tr("Potrzeba a < b.");
    if (*b.value - *a.value < ZeroIntervalMinWidth)
        return FunctionDialog::tr("Przedział jest za wąski.");
    return {};
}

} // namespace

// Builds all the widgets, then writes their texts, and only then connects the signals, so that
// filling the fields does not run Check on a half-built dialog.
FunctionDialog::FunctionDialog(const QString &text, double a, double b, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FunctionDialog"));
    setModal(true);
    UseLightPalette(this);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    FxLabel = new QLabel(this);
    EditFx = new QLineEdit(text, this);
    EditFx->setObjectName(QStringLiteral("EditFx"));
    // Typing and pasting stop at this length, and a longer text handed in is cut to it.
    EditFx->setMaxLength(FunctionTextLimit);
    // The letter marked with & in the label's text moves the focus to its buddy.
    FxLabel->setBuddy(EditFx);
    WhyFx = new QLabel(this);
    WhyFx->setObjectName(QStringLiteral("WhyFx"));
    WhyFx->setWordWrap(true);
    Colour(WhyFx, WhyColour);
    grid->addWidget(FxLabel, 0, 0);
    grid->addWidget(EditFx, 0, 1, 1, 4);
    grid->addWidget(WhyFx, 1, 1, 1, 4);

    ALabel = new QLabel(this);
    BLabel = new QLabel(this);
    EditA = new QLineEdit(QString::fromStdString(FormatGeneral(a, '.')), this);
    EditB = new QLineEdit(QString::fromStdString(FormatGeneral(b, '.')), this);
    EditA->setObjectName(QStringLiteral("EditA"));
    EditB->setObjectName(QStringLiteral("EditB"));
    ALabel->setBuddy(EditA);
    BLabel->setBuddy(EditB);
    WhyInterval = new QLabel(this);
    WhyInterval->setObjectName(QStringLiteral("WhyInterval"));
    Colour(WhyInterval, WhyColour);
    grid->addWidget(ALabel, 2, 0);
    grid->addWidget(EditA, 2, 1);
    grid->addWidget(BLabel, 2, 2);
    grid->addWidget(EditB, 2, 3);
    grid->addWidget(WhyInterval, 2, 4);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);

    ExamplesLabel = new QLabel(this);
    ListaPrzykladow = new QListWidget(this);
    ListaPrzykladow->setObjectName(QStringLiteral("ListaPrzykladow"));
    ExamplesLabel->setBuddy(ListaPrzykladow);
    // Rows stand in the order of FunctionExamples: the tooltips, the lesson and ExampleChosen use
    // the row as an index into it.
    for (const FunctionExample &e : FunctionExamples)
        new QListWidgetItem(QString::fromUtf8(e.text), ListaPrzykladow);
    // Five rows high, measured on the first row, so the list must be filled before this.
    ListaPrzykladow->setFixedHeight(ListaPrzykladow->sizeHintForRow(0) * 5
                                    + 2 * ListaPrzykladow->frameWidth());
    ListaPrzykladow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaPrzykladow->setTextElideMode(Qt::ElideMiddle);
    // The lesson of the example chosen, beside the list.
    StaticTextLekcja = new QLabel(this);
    StaticTextLekcja->setObjectName(QStringLiteral("StaticTextLekcja"));
    StaticTextLekcja->setWordWrap(true);
    StaticTextLekcja->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *examplesRow = new QHBoxLayout;
    examplesRow->addWidget(ListaPrzykladow, 1);
    examplesRow->addWidget(StaticTextLekcja, 1);
    layout->addWidget(ExamplesLabel);
    layout->addLayout(examplesRow);

    Podglad = new ChartWidget(this);
    Podglad->setObjectName(QStringLiteral("Podglad"));
    Podglad->setMinimumSize(520, 200);
    Curve = Podglad->addLayer(QStringLiteral("Series1"), LayerKind::Line, XOrder::Ascending,
                              QColor(255, 0, 0));
    Zeros = Podglad->addLayer(QStringLiteral("Series3"), LayerKind::Point, XOrder::Ascending,
                              QColor(255, 255, 0));
    Zeros->setMarker(MarkerShape::TriangleDown, 6, QColor(0, 128, 255));
    Axis = Podglad->addLayer(QStringLiteral("Series7"), LayerKind::FastLine, XOrder::Ascending,
                             QColor(64, 0, 64));
    layout->addWidget(Podglad, 1);
    StaticTextZera = new QLabel(this);
    StaticTextZera->setObjectName(QStringLiteral("StaticTextZera"));
    StaticTextZera->setWordWrap(true);
    layout->addWidget(StaticTextZera);

    auto *row = new QHBoxLayout;
    Wielomianprogramu2 = new QPushButton(this);
    Wielomianprogramu2->setObjectName(QStringLiteral("Wielomianprogramu2"));
    // Buttons in a dialog are auto-default otherwise, and Enter could press this one instead of
    // OK.
    Wielomianprogramu2->setAutoDefault(false);
    row->addWidget(Wielomianprogramu2);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    row->addWidget(Buttons, 1);
    layout->addLayout(row);
    // Needs every widget above, and the list filled, since it sets a tooltip on each item.
    WriteTexts();

    connect(EditFx, &QLineEdit::textChanged, this, &FunctionDialog::Check);
    connect(EditA, &QLineEdit::textChanged, this, &FunctionDialog::Check);
    connect(EditB, &QLineEdit::textChanged, this, &FunctionDialog::Check);
    connect(ListaPrzykladow, &QListWidget::currentRowChanged, this, &FunctionDialog::ExampleChosen);
    // Calls QDialog::accept directly, not Accept, which needs a readable function: this choice
    // works whatever is typed. An empty m_accepted goes with the flag.
    connect(Wielomianprogramu2, &QPushButton::clicked, this, [this] {
        m_programPolynomial = true;
        m_accepted.reset();
        QDialog::accept();
    });
    connect(Buttons, &QDialogButtonBox::accepted, this, &FunctionDialog::Accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The texts given to the constructor were set before the connections, so the first check is
    // made by hand.
    Check();
    EditFx->setFocus();
    EditFx->selectAll();
    AddKeyboardAccess(this);
}

// The texts that do not depend on what is typed, in the language of the windows.
void FunctionDialog::WriteTexts()
{
    setWindowTitle(tr("Własna funkcja"));
    FxLabel->setText(tr("&f(x) ="));
    EditFx->setAccessibleName(tr("f(x)"));
    ALabel->setText(tr("&a ="));
    BLabel->setText(tr("&b ="));
    EditA->setAccessibleName(tr("a, początek przedziału"));
    EditB->setAccessibleName(tr("b, koniec przedziału"));
    ExamplesLabel->setText(tr("&Przykłady:"));
    for (int i = 0; i < int(FunctionExamples.size()); ++i)
        ListaPrzykladow->item(i)->setToolTip(ModelText(FunctionExamples[std::size_t(i)].lesson));
    WriteLesson();
    Podglad->setTitle(tr("Podgląd"));
    Wielomianprogramu2->setText(tr("Wielomian pro&gramu"));
}

// The lesson of the example chosen in the list; none before one is chosen.
void FunctionDialog::WriteLesson()
{
    const int row = ListaPrzykladow->currentRow();
    if (row >= 0 && row < int(FunctionExamples.size()))
        StaticTextLekcja->setText(ModelText(FunctionExamples[std::size_t(row)].lesson));
}

// A change of language: every text again, what is typed and what it gave unchanged.
void FunctionDialog::changeEvent(QEvent *event)
{
    // EditFx is null until the constructor makes it; an event that comes earlier is only passed
    // on.
    if (event->type() == QEvent::LanguageChange && EditFx) {
        WriteTexts();
        // SayWhy and not Check: the words change, but the function and the curve stay as they are.
        SayWhy();
    }
    QDialog::changeEvent(event);
}

void FunctionDialog::ExampleChosen(int row)
{
    // The list reports row -1 when it has no current item.
    if (row < 0 || row >= int(FunctionExamples.size()))
        return;
    const FunctionExample &e = FunctionExamples[std::size_t(row)];
    WriteLesson();
    // Each field that changes runs Check at once, so it may meet the new a with the old b for a
    // moment. The run after the last change sees the whole example.
    EditA->setText(QString::fromStdString(FormatGeneral(e.left, '.')));
    EditB->setText(QString::fromStdString(FormatGeneral(e.right, '.')));
    EditFx->setText(QString::fromUtf8(e.text));
}

// Everything read again on every change: the reason beside a field, OK only for a function
// and an interval, the preview of what OK would take.
void FunctionDialog::Check()
{
    // Emptied first, so that whatever fails below leaves OK disabled.
    m_current.reset();
    const TypedEnd a = ReadIntervalEnd(EditA->text());
    const TypedEnd b = ReadIntervalEnd(EditB->text());
    // An empty reason also means that both values exist, which the call of MakeOwnProblem relies
    // on.
    const bool interval = IntervalReason(a, b).isEmpty();

    const std::string text = EditFx->text().toStdString();
    // Parsed even when the interval is refused, so both reasons can show together.
    const ParsedFunction parsed = ParseFunction(text);
    // A text that parses clears the error of the one before, and position 0 below clears its mark.
    m_parseError = parsed.function ? ParseError{} : parsed.error;
    MarkPosition(parsed.function ? 0 : parsed.error.position);
    if (parsed.function && interval) {
        // A readable function on a good interval may still give no problem; m_current then stays
        // empty.
        OwnProblemResult own = MakeOwnProblem(text, *a.value, *b.value);
        if (own.own)
            m_current = std::move(own.own);
    }
    if (m_current) {
        ShowPreview(*m_current);
    } else {
        for (Layer *layer : {Curve, Zeros, Axis})
            layer->ClearSeries();
    }
    // Comes after ShowPreview, which sets m_described, the source of the preview's description.
    SayWhy();
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(m_current.has_value());
}

// What the fields and the preview are told, from what is typed and what it gave: the
// interval's reason, the function's, the zeros found.
void FunctionDialog::SayWhy()
{
    // The ends are read again here rather than stored, so their reasons come out in the present
    // language.
    WhyInterval->setText(
        IntervalReason(ReadIntervalEnd(EditA->text()), ReadIntervalEnd(EditB->text())));
    WhyFx->setText(m_parseError.kind == ParseErrorKind::None
                       ? QString()
                       : ModelText(ParseErrorText(m_parseError)));
    StaticTextZera->setText(m_current ? ZerosSummary(m_current->search) : QString());
    // The preview's description tells of the last curve drawn; a screen reader hears of it
    // only when it changes.
    if (const QString described = m_described ? ZerosSummary(*m_described) : QString();
        m_described && Podglad->accessibleDescription() != described)
        Podglad->setAccessibleDescription(described);
}

// The character a message names, underlined in the field itself; 0 clears the mark.
void FunctionDialog::MarkPosition(int position)
{
    QList<QInputMethodEvent::Attribute> attributes;
    // Positions count from 1. One past the last character has nothing to underline, so it leaves
    // no mark.
    if (position > 0 && position <= EditFx->text().size()) {
        QTextCharFormat mark;
        mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.setUnderlineColor(WhyColour);
        mark.setBackground(QColor(255, 220, 220));
        // The start is counted from the cursor: with position 3 and the cursor at 5 it is -3,
        // which is the character at index 2.
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                   position - 1 - EditFx->cursorPosition(), 1, mark);
    }
    // A line edit has no formatting of its own for single characters, but it draws that of an
    // input method event. This one inserts nothing, so the text stays; without attributes it
    // removes an earlier mark.
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(EditFx, &event);
}

void FunctionDialog::ShowPreview(const OwnProblem &own)
{
    // Emptied first, because the points of the new zeros are added to what a layer holds.
    for (Layer *layer : {Curve, Zeros, Axis})
        layer->ClearSeries();
    const Problem &p = own.problem;
    SampleCurve(*Curve, p, p.left, p.right);
    DrawAxisLine(*Axis, p.left, p.right);
    for (const CatalogueZero &z : p.zeros)
        Zeros->AddPoint(z.exact, 0.0);
    // A copy, so it outlives m_current when the next text typed is unreadable.
    m_described = own.search;
}

void FunctionDialog::Accept()
{
    // OK is disabled without a function; this keeps the rule for a call that comes another way.
    if (!m_current)
        return;
    // Stored before QDialog::accept, whose signals may already lead a listener to accepted().
    m_accepted = std::move(m_current);
    m_programPolynomial = false;
    QDialog::accept();
}

} // namespace obrylan
