// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Własna funkcja": typing a function, its examples, the live preview and the
// reasons a text or an interval is refused. Knows no window.
#include "functiondialog.h"

#include "app/keyboardaccess.h"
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

const QColor WhyColour(160, 0, 0);

// A value in a sentence: at most six decimals, no trailing zeros.
QString Short(double value)
{
    QString text = QString::fromStdString(FormatFixed(value, 6));
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Counted(int n)
{
    if (n == 0)
        return QCoreApplication::translate("FunctionDialog", "brak zer");
    const int tens = n % 100;
    const int ones = n % 10;
    if (n == 1)
        return QCoreApplication::translate("FunctionDialog", "1 zero");
    if (ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14))
        return QCoreApplication::translate("FunctionDialog", "%1 zera").arg(n);
    return QCoreApplication::translate("FunctionDialog", "%1 zer").arg(n);
}

QString Multiple(int multiplicity)
{
    if (multiplicity == 2)
        return QCoreApplication::translate("FunctionDialog", "pierwiastek podwójny");
    if (multiplicity == 3)
        return QCoreApplication::translate("FunctionDialog", "pierwiastek potrójny");
    return QCoreApplication::translate("FunctionDialog", "pierwiastek krotności %1").arg(multiplicity);
}

void Colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TypedEnd ReadIntervalEnd(const QString &typed)
{
    const NumberText read = ReadNumberText(typed.toStdString());
    switch (read.kind) {
    case NumberTextKind::Empty:
        return {std::nullopt, QCoreApplication::translate("FunctionDialog", "Wpisz liczbę.")};
    case NumberTextKind::NotNumber:
        return {std::nullopt, QCoreApplication::translate("FunctionDialog", "To nie jest liczba.")};
    case NumberTextKind::OutOfRange:
    case NumberTextKind::Number:
        break;
    }
    if (read.kind == NumberTextKind::OutOfRange || std::fabs(read.value) > ZeroIntervalLimit)
        return {std::nullopt,
                QCoreApplication::translate("FunctionDialog", "Poza przedziałem [-%1, %1].")
                    .arg(QString::fromStdString(FormatGeneral(ZeroIntervalLimit, '.')))};
    return {read.value, {}};
}

QString ZerosSummary(const ZeroSearch &search)
{
    if (search.status != ZeroSearchStatus::Found && search.status != ZeroSearchStatus::NoZeros)
        return QString::fromStdString(ZeroSearchMessage(search.status));
    QStringList parts{Counted(int(search.zeros.size()))};
    if (!search.zeros.empty()) {
        QStringList at;
        for (const FunctionZero &z : search.zeros)
            at << Short(z.exact);
        parts.back() += QStringLiteral(": ") + at.join(QStringLiteral("; "));
    }
    for (const FunctionZero &z : search.zeros)
        if (z.multiplicity > 1)
            parts << QCoreApplication::translate("FunctionDialog", "%1 w x = %2")
                         .arg(Multiple(z.multiplicity), Short(z.exact));
    for (const SignBreak &b : search.breaks)
        parts << (b.kind == BreakKind::Pole
                      ? QCoreApplication::translate("FunctionDialog", "biegun w x = %1")
                      : QCoreApplication::translate("FunctionDialog", "skok w x = %1"))
                     .arg(Short(b.at));
    return parts.join(QStringLiteral("; "));
}

FunctionDialog::FunctionDialog(const QString &text, double a, double b, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FunctionDialog"));
    setWindowTitle(tr("Własna funkcja"));
    setModal(true);
    UseLightPalette(this);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    auto *fxLabel = new QLabel(tr("&f(x) ="), this);
    EditFx = new QLineEdit(text, this);
    EditFx->setObjectName(QStringLiteral("EditFx"));
    EditFx->setMaxLength(FunctionTextLimit);
    EditFx->setAccessibleName(tr("f(x)"));
    fxLabel->setBuddy(EditFx);
    WhyFx = new QLabel(this);
    WhyFx->setObjectName(QStringLiteral("WhyFx"));
    WhyFx->setWordWrap(true);
    Colour(WhyFx, WhyColour);
    grid->addWidget(fxLabel, 0, 0);
    grid->addWidget(EditFx, 0, 1, 1, 4);
    grid->addWidget(WhyFx, 1, 1, 1, 4);

    auto *aLabel = new QLabel(tr("&a ="), this);
    auto *bLabel = new QLabel(tr("&b ="), this);
    EditA = new QLineEdit(QString::fromStdString(FormatGeneral(a, '.')), this);
    EditB = new QLineEdit(QString::fromStdString(FormatGeneral(b, '.')), this);
    EditA->setObjectName(QStringLiteral("EditA"));
    EditB->setObjectName(QStringLiteral("EditB"));
    EditA->setAccessibleName(tr("a, początek przedziału"));
    EditB->setAccessibleName(tr("b, koniec przedziału"));
    aLabel->setBuddy(EditA);
    bLabel->setBuddy(EditB);
    WhyInterval = new QLabel(this);
    WhyInterval->setObjectName(QStringLiteral("WhyInterval"));
    Colour(WhyInterval, WhyColour);
    grid->addWidget(aLabel, 2, 0);
    grid->addWidget(EditA, 2, 1);
    grid->addWidget(bLabel, 2, 2);
    grid->addWidget(EditB, 2, 3);
    grid->addWidget(WhyInterval, 2, 4);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);

    auto *examples = new QLabel(tr("&Przykłady:"), this);
    ListaPrzykladow = new QListWidget(this);
    ListaPrzykladow->setObjectName(QStringLiteral("ListaPrzykladow"));
    examples->setBuddy(ListaPrzykladow);
    for (const FunctionExample &e : FunctionExamples) {
        auto *item = new QListWidgetItem(QString::fromUtf8(e.text), ListaPrzykladow);
        item->setToolTip(QString::fromUtf8(e.lesson));
    }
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
    layout->addWidget(examples);
    layout->addLayout(examplesRow);

    Podglad = new ChartWidget(this);
    Podglad->setObjectName(QStringLiteral("Podglad"));
    Podglad->setMinimumSize(520, 200);
    Podglad->setTitle(tr("Podgląd"));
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
    Wielomianprogramu2 = new QPushButton(tr("Wielomian pro&gramu"), this);
    Wielomianprogramu2->setObjectName(QStringLiteral("Wielomianprogramu2"));
    Wielomianprogramu2->setAutoDefault(false);
    row->addWidget(Wielomianprogramu2);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    row->addWidget(Buttons, 1);
    layout->addLayout(row);

    connect(EditFx, &QLineEdit::textChanged, this, &FunctionDialog::Check);
    connect(EditA, &QLineEdit::textChanged, this, &FunctionDialog::Check);
    connect(EditB, &QLineEdit::textChanged, this, &FunctionDialog::Check);
    connect(ListaPrzykladow, &QListWidget::currentRowChanged, this, &FunctionDialog::ExampleChosen);
    connect(Wielomianprogramu2, &QPushButton::clicked, this, [this] {
        m_programPolynomial = true;
        m_accepted.reset();
        QDialog::accept();
    });
    connect(Buttons, &QDialogButtonBox::accepted, this, &FunctionDialog::Accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Check();
    EditFx->setFocus();
    EditFx->selectAll();
    AddKeyboardAccess(this);
}

void FunctionDialog::ExampleChosen(int row)
{
    if (row < 0 || row >= int(FunctionExamples.size()))
        return;
    const FunctionExample &e = FunctionExamples[std::size_t(row)];
    StaticTextLekcja->setText(QString::fromUtf8(e.lesson));
    EditA->setText(QString::fromStdString(FormatGeneral(e.left, '.')));
    EditB->setText(QString::fromStdString(FormatGeneral(e.right, '.')));
    EditFx->setText(QString::fromUtf8(e.text));
}

// Everything read again on every change: the reason beside a field, OK only for a function
// and an interval, the preview of what OK would take.
void FunctionDialog::Check()
{
    m_current.reset();
    const TypedEnd a = ReadIntervalEnd(EditA->text());
    const TypedEnd b = ReadIntervalEnd(EditB->text());
    QString intervalWhy = !a.value   ? QStringLiteral("a: ") + a.why
                          : !b.value ? QStringLiteral("b: ") + b.why
                                     : QString();
    if (intervalWhy.isEmpty() && !(*a.value < *b.value))
        intervalWhy = tr("Potrzeba a < b.");
    else if (intervalWhy.isEmpty() && *b.value - *a.value < ZeroIntervalMinWidth)
        intervalWhy = tr("Przedział jest za wąski.");
    WhyInterval->setText(intervalWhy);

    const std::string text = EditFx->text().toStdString();
    const ParsedFunction parsed = ParseFunction(text);
    if (!parsed.function) {
        WhyFx->setText(QString::fromStdString(ParseErrorMessage(parsed.error)));
        MarkPosition(parsed.error.position);
    } else {
        WhyFx->clear();
        MarkPosition(0);
    }
    if (parsed.function && intervalWhy.isEmpty()) {
        OwnProblemResult own = MakeOwnProblem(text, *a.value, *b.value);
        if (own.own)
            m_current = std::move(own.own);
    }
    if (m_current) {
        ShowPreview(*m_current);
    } else {
        for (Layer *layer : {Curve, Zeros, Axis})
            layer->ClearSeries();
        StaticTextZera->clear();
    }
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(m_current.has_value());
}

// The character a message names, underlined in the field itself; 0 clears the mark.
void FunctionDialog::MarkPosition(int position)
{
    QList<QInputMethodEvent::Attribute> attributes;
    if (position > 0 && position <= EditFx->text().size()) {
        QTextCharFormat mark;
        mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.setUnderlineColor(WhyColour);
        mark.setBackground(QColor(255, 220, 220));
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                   position - 1 - EditFx->cursorPosition(), 1, mark);
    }
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(EditFx, &event);
}

void FunctionDialog::ShowPreview(const OwnProblem &own)
{
    for (Layer *layer : {Curve, Zeros, Axis})
        layer->ClearSeries();
    const Problem &p = own.problem;
    SampleCurve(*Curve, p, p.left, p.right);
    DrawAxisLine(*Axis, p.left, p.right);
    for (const CatalogueZero &z : p.zeros)
        Zeros->AddPoint(z.exact, 0.0);
    StaticTextZera->setText(ZerosSummary(own.search));
    Podglad->setAccessibleDescription(StaticTextZera->text());
}

void FunctionDialog::Accept()
{
    if (!m_current)
        return;
    m_accepted = std::move(m_current);
    m_programPolynomial = false;
    QDialog::accept();
}

} // namespace obrylan
