// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: method demonstrations step by step, the results table, the presentation
// of the polynomial and the information boxes. Numbers come from src/numeric, drawing goes
// through the layers of src/plot.
#include "pierwszy.h"

#include "ui_pierwszy.h"

#include "convergence/trzeci.h"

#include "texts.h"

#include "ownstart/ownstart.h"

#include "drugi/drugi.h"
#include "app/clipboardtable.h"
#include "handout/handout.h"
#include "app/fieldfit.h"
#include "app/fieldwrites.h"
#include "app/messageseam.h"
#include "app/windowaction.h"
#include "app/zoomkeys.h"
#include "app/palette.h"
#include "app/placement.h"
#include "basins/basinsband.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"
#include "plot/chartwidget.h"
#include "plot/construction.h"
#include "plot/curve.h"
#include "plot/layer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace obrylan;

namespace {

constexpr int ChartHeight = 416;
constexpr double AxisMargin = 4.0;

const QColor Maroon(128, 0, 0);

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals));
}

// The one number shown in the user's own notation: the decimal separator of the locale.
QString General(double value)
{
    const QString separator = QLocale().decimalPoint();
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80)
        return QString::fromStdString(FormatGeneral(value, separator.at(0).toLatin1()));
    return QString::fromStdString(FormatGeneral(value, '.')).replace(QLatin1Char('.'), separator);
}

// "MS Sans Serif" and "Arial" are rarely installed outside Windows: fall back to
// metric-compatible free faces, and to a narrow face where the long numbers of the
// results table would not fit otherwise.
const QStringList SansSerif{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
const QStringList SansSerifNarrow{"MS Sans Serif", "Liberation Sans Narrow",
                                  "DejaVu Sans Condensed", "Liberation Sans"};
const QStringList ArialFaces{"Arial", "Liberation Sans", "DejaVu Sans"};

QFont PixelFont(const QStringList &families, int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Display-only fields are disabled, yet must read in their own colour, not greyed out.
void SetColours(QWidget *widget, QPalette::ColorRole backgroundRole, const QColor &background,
                QPalette::ColorRole textRole, const QColor &text)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, backgroundRole, background);
        palette.setColor(group, textRole, text);
    }
    widget->setPalette(palette);
}

QString ZeroText(int index)
{
    return Fixed(ExactZero(index), 1);
}

// A number text as wide as a format gets: digits share one width in these faces. The
// residuals on the starting intervals stay below 100.
QString WidestNumber(int integerDigits, int decimals, bool sign = true)
{
    return (sign ? QStringLiteral("-") : QString()) + QString(integerDigits, QLatin1Char('0'))
           + QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
}

// The widest texts field MaskEdit<n> shows.
QStringList WidestTexts(int n)
{
    if (n == 1)
        return {QStringLiteral("Wybierz metodę z menu"),
                QStringLiteral("Prezentacja wielomianu"),
                QStringLiteral("Metoda połowienia"),
                QStringLiteral("Metoda siecznych"),
                QStringLiteral("Metoda Newtona"),
                QStringLiteral("Metoda połowienia – własny start"),
                QStringLiteral("Metoda siecznych – własny start"),
                QStringLiteral("Metoda Newtona – własny start")};
    if (n == 2)
        return {WidestNumber(1, 1)};
    if (n >= 5 && n <= 10)
        return {QStringLiteral("0")};
    if (n == 11 || n == 12)
        return {QStringLiteral("ak"), QStringLiteral("bk"), QStringLiteral("x")};
    if (n == 13)
        return {QStringLiteral("abs( f ((ak+bk)/2))"), QStringLiteral("abs( f (x))")};
    if (n == 20)
        return {QStringLiteral("xp =")};
    if (n == 27)
        return {WidestNumber(1, 10)};
    if (n >= 28)
        return {WidestNumber(2, 15, false)};
    return {WidestNumber(1, 8)}; // x0, x1 and the table's iterates
}

// Qt shows no custom cursor over a disabled widget. A field that must show one stays
// enabled, but like a disabled field takes no input: pointer and key events pass on to
// its parent, and it keeps the disabled look.
class InputBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

void ShowCursorWithoutInput(QLineEdit *field, Qt::CursorShape cursor)
{
    field->setEnabled(true);
    field->setReadOnly(true);
    // After setReadOnly, which sets a cursor of its own.
    field->setCursor(cursor);
    field->setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(new InputBlocker(field));
    QPalette palette = field->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        const QBrush disabled = palette.brush(QPalette::Disabled, r);
        palette.setBrush(QPalette::Active, r, disabled);
        palette.setBrush(QPalette::Inactive, r, disabled);
    }
    field->setPalette(palette);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()),
      OwnMarks(std::make_unique<OwnStartMarks>())
{
    ui->setupUi(this);
    for (int n = 1; n <= 34; ++n)
        MaskEdit[static_cast<std::size_t>(n)] = findChild<QLineEdit *>(
            QStringLiteral("MaskEdit%1").arg(n));
    SetUpLooks();
    SetUpChart();
    SetUpCopyAndZoom();
    ResidualFont = ui->MaskEdit28->font();
    ui->Chart1->addDecoration(OwnMarks.get());
    connect(ui->Chart1, &ChartWidget::pointChosen, this,
            [this](QPointF data) { ChartPointChosen(data.x()); });

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    const std::pair<QAction *, void (TForm1::*)()> items[] = {
        {ui->Prezentacjawielomianu1, &TForm1::Prezentacjawielomianu1Click},
        {ui->Wasnociwielomianu1, &TForm1::Wasnociwielomianu1Click},
        {ui->Skalowaniewykresu1, &TForm1::Skalowaniewykresu1Click},
        {ui->Oznaczenianawykresie1, &TForm1::Oznaczenianawykresie1Click},
        {ui->Metodabisekcji1, &TForm1::Metodabisekcji1Click},
        {ui->Metodasiecznych1, &TForm1::Metodasiecznych1Click},
        {ui->MetodaNewtona1, &TForm1::MetodaNewtona1Click},
        {ui->Metodyiteracyjne2, &TForm1::Metodyiteracyjne2Click},
        {ui->Metodapoowienia1, &TForm1::Metodapoowienia1Click},
        {ui->Metodasiecznych2, &TForm1::Metodasiecznych2Click},
        {ui->MetodaNewtona2, &TForm1::MetodaNewtona2Click},
        {ui->Porwnaniemetod1, &TForm1::Porwnaniemetod1Click},
        {ui->Pomoc1, &TForm1::Pomoc1Click},
        {ui->Oautorze1, &TForm1::Oautorze1Click},
        {ui->Koniecpracy1, &TForm1::Koniecpracy1Click},
        {ui->Poprzednikrok1, &TForm1::Poprzednikrok1Click},
        {ui->Wlasnystart1, &TForm1::Wlasnystart1Click},
        {ui->Basenyprzyciagania1, &TForm1::Basenyprzyciagania1Click},
        {ui->Zbieznoscmetod1, &TForm1::Zbieznoscmetod1Click},
        {ui->Drukuj1, &TForm1::Drukuj1Click},
        {ui->ZapiszPDF1, &TForm1::ZapiszPDF1Click},
        {ui->Kopiujdlaarkusza1, &TForm1::Kopiujdlaarkusza1Click},
    };
    for (const auto &[action, handler] : items)
        connect(action, &QAction::triggered, this, handler);
    // The parent item of the descriptions has a handler of its own, run as it opens.
    connect(ui->Opismetod2, &QMenu::aboutToShow, this, &TForm1::Opismetod2Click);
    Basins = new BasinsBand(ui->Chart1);
    ui->Chart1->addMenuAction(ui->Basenyprzyciagania1);

    DemoMode = DemoNone;
    Demo.StepCounter = 0;
    UpdateToolActions();
    ui->MaskEdit1->setText(QStringLiteral("Wybierz metodę z menu"));
    UpdateTableNames();
    UpdateChartDescription();
}

TForm1::~TForm1()
{
    ui->Chart1->removeDecoration(OwnMarks.get());
}

ChartWidget *TForm1::chart() const
{
    return ui->Chart1;
}

void TForm1::SetUpLooks()
{
    // The client area below the menu bar is 854 x 585 pixels.
    resize(854, 585 + ui->MainMenu1->sizeHint().height());
    PlaceOnScreen(this, QPoint(182, 109));

    // The fixed colours below (black, maroon) are made for light faces: the window keeps
    // its light look under a dark desktop theme too.
    UseLightPalette(this);
    const QPalette base = palette();
    const QColor buttonFace = base.color(QPalette::Button);
    const QColor windowColour = buttonFace;
    const QColor windowText = base.color(QPalette::WindowText);
    const QColor menuColour = base.color(QPalette::Window);

    QWidget *client = ui->centralwidget;
    client->setAutoFillBackground(true);
    SetColours(client, QPalette::Window, windowColour, QPalette::WindowText, windowText);
    client->setFont(PixelFont(SansSerif, 11));
    client->installEventFilter(this);

    ui->StaticText1->setFont(PixelFont(ArialFaces, 19));
    SetColours(ui->StaticText1, QPalette::Window, windowColour, QPalette::WindowText, Qt::black);
    ui->StaticText3->setFont(PixelFont(ArialFaces, 13));
    // The numbers of the results table need the narrow face to fit their fields.

    for (int n = 1; n <= 34; ++n) {
        QLineEdit *field = MaskEdit[static_cast<std::size_t>(n)];
        SetColours(field, QPalette::Base, windowColour, QPalette::Text, windowText);
        // Text at the top, as in the designed form: fields of 17 and 21 pixels in one row
        // and the labels beside them then share their text line.
        field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int n : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
        MaskEdit[static_cast<std::size_t>(n)]->setFont(PixelFont(SansSerifNarrow, 11));
    SetColours(ui->MaskEdit2, QPalette::Base, buttonFace, QPalette::Text, Maroon);
    SetColours(ui->MaskEdit1, QPalette::Base, menuColour, QPalette::Text, windowText);
    ui->MaskEdit1->setFont(PixelFont(ArialFaces, 13, true));
    // The status field shows the cross cursor, yet can be neither focused nor changed.
    ShowCursorWithoutInput(ui->MaskEdit1, Qt::CrossCursor);
    SetColours(ui->MaskEdit13, QPalette::Base, windowColour, QPalette::Text, Qt::black);
    ui->MaskEdit13->setFont(PixelFont(SansSerif, 11));
    SetColours(ui->MaskEdit20, QPalette::Base, windowColour, QPalette::Text, Maroon);
    SetColours(ui->MaskEdit27, QPalette::Base, windowColour, QPalette::Text, Maroon);

    // The free faces are wider than the designed ones, some a lot: each label and field
    // gets its letters set closer, or a narrower face, as far as its widest text needs.
    for (QLabel *label :
         {ui->StaticText1, ui->StaticText2, ui->StaticText3, ui->StaticText4, ui->StaticText5})
        FitLabel(label);
    for (int n = 1; n <= 34; ++n)
        FitField(MaskEdit[static_cast<std::size_t>(n)], WidestTexts(n));
}

void TForm1::SetUpChart()
{
    ChartWidget *chart = ui->Chart1;
    chart->setTitle(QStringLiteral("Wykres wielomianu"));
    chart->setAnimatedZoom(true);
    for (ChartAxis *axis : {&chart->LeftAxis(), &chart->BottomAxis()}) {
        axis->SetStartPosition(AxisMargin);
        axis->SetEndPosition(100.0 - AxisMargin);
    }

    const QColor blue(0, 0, 255);
    const QColor yellow(255, 255, 0);
    Series1 = chart->addLayer(QStringLiteral("Series1"), LayerKind::Line, XOrder::Ascending,
                              QColor(255, 0, 0));
    Series2 = chart->addLayer(QStringLiteral("Series2"), LayerKind::Line, XOrder::None,
                              QColor(0, 128, 0));
    Series2->setLineWidth(3);
    Series3 = chart->addLayer(QStringLiteral("Series3"), LayerKind::Point, XOrder::Ascending, yellow);
    Series3->setMarker(MarkerShape::TriangleDown, 6, QColor(0, 128, 255));
    Series4 = chart->addLayer(QStringLiteral("Series4"), LayerKind::Point, XOrder::Ascending, blue);
    Series4->setMarker(MarkerShape::TriangleUp, 6, Qt::white);
    Series5 = chart->addLayer(QStringLiteral("Series5"), LayerKind::Point, XOrder::Ascending,
                              Qt::white);
    Series5->setMarker(MarkerShape::TriangleUp, 6, yellow);
    Series6 = chart->addLayer(QStringLiteral("Series6"), LayerKind::Line, XOrder::Ascending,
                              QColor(128, 128, 128));
    Series7 = chart->addLayer(QStringLiteral("Series7"), LayerKind::FastLine, XOrder::Ascending,
                              QColor(64, 0, 64));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->centralwidget && event->type() == QEvent::Resize)
        AlignChart();
    return QMainWindow::eventFilter(watched, event);
}

// The chart keeps its height and follows the client area's width and bottom edge.
void TForm1::AlignChart()
{
    const QSize client = ui->centralwidget->size();
    ui->Chart1->setGeometry(0, client.height() - ChartHeight, client.width(), ChartHeight);
}

QLineEdit *TForm1::RowField(int row, int column) const
{
    static constexpr int firstOfColumn[] = {5, 14, 21, 28};
    return MaskEdit[static_cast<std::size_t>(firstOfColumn[column - 1] + row - 1)];
}

void TForm1::ShowTableHeader()
{
    if (DemoMode == DemoBisection) {
        SetFieldText(ui->MaskEdit11, QStringLiteral("ak"));
        SetFieldText(ui->MaskEdit12, QStringLiteral("bk"));
        SetFieldText(ui->MaskEdit13, QStringLiteral("abs( f ((ak+bk)/2))"));
    } else {
        SetFieldText(ui->MaskEdit11, QStringLiteral("x"));
        SetFieldText(ui->MaskEdit12, QString());
        SetFieldText(ui->MaskEdit13, QStringLiteral("abs( f (x))"));
    }
    UpdateTableNames();
}

// A screen reader names every cell by its row and the quantity its column holds now.
void TForm1::UpdateTableNames()
{
    const bool bisection = DemoMode == DemoBisection;
    const QString columns[] = {
        QStringLiteral("numer"),
        bisection ? QStringLiteral("ak") : QStringLiteral("x"),
        bisection ? QStringLiteral("bk") : QStringLiteral("kolumna 3"),
        bisection ? QStringLiteral("abs( f ((ak+bk)/2))") : QStringLiteral("abs( f (x))"),
    };
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 4; ++column)
            RowField(row, column)
                ->setAccessibleName(
                    QStringLiteral("Iteracja %1, %2").arg(row).arg(columns[column - 1]));
}

void TForm1::ClearResultsTable()
{
    for (int n = 5; n <= 34; ++n)
        SetFieldText(MaskEdit[static_cast<std::size_t>(n)], {});
}

void TForm1::ClearAllSeries()
{
    for (Layer *layer : {Series1, Series2, Series3, Series4, Series5, Series6, Series7})
        layer->ClearSeries();
}

void TForm1::DrawBracket(double p, double q)
{
    Series2->AddPoint(p, 0.0);
    Series2->AddPoint(q, 0.0);
}

void TForm1::ShowZeroFields()
{
    const int i = ZeroIndexOf(ZeroCounter);
    SetFieldText(ui->MaskEdit2, ZeroText(i));
    SetFieldText(ui->MaskEdit3, Fixed(StartX0(i), 8));
    SetFieldText(ui->MaskEdit4, Fixed(StartX1(i), 8));
}

void TForm1::ShowPolynomialView(double a, double b)
{
    const int i = ZeroIndexOf(ZeroCounter);
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurve(*Series1, a, b);
    obrylan::DrawAxisLine(*Series7, a, b);
    Series3->AddPoint(ExactZero(i), 0.0);
    DrawBracket(StartX0(i), StartX1(i));
    ShowZeroFields();
    ShowTableHeader();
    UpdateChartDescription();
}

void TForm1::ShowSecantView(double x0, double x1)
{
    const int i = ZeroIndexOf(ZeroCounter);
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurveAround(*Series1, x0, x1);
    Series3->AddPoint(ExactZero(i), 0.0);
    DrawOrdinates(x0, x1);
    Series4->AddPoint(x0, 0.0);
    Series4->AddPoint(x1, 0.0);
    obrylan::DrawAxisLine(*Series7, x0, x1);
    ShowZeroFields();
    ShowTableHeader();
    UpdateChartDescription();
}

void TForm1::ShowNewtonView(double x0, double x1)
{
    const int i = ZeroIndexOf(ZeroCounter);
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurveAround(*Series1, x0, x1);
    Series3->AddPoint(ExactZero(i), 0.0);
    Series5->AddPoint(x0, 0.0);
    obrylan::DrawAxisLine(*Series7, x0, x1);
    ShowZeroFields();
    ShowTableHeader();
    UpdateChartDescription();
}

void TForm1::DrawOrdinates(double a, double b)
{
    obrylan::DrawOrdinates(*Series6, a, b);
}

void TForm1::ShowCurrentView()
{
    const int i = ZeroIndexOf(ZeroCounter);
    const double x0 = StartX0(i);
    const double x1 = StartX1(i);
    if (DemoMode == DemoBisection)
        ShowPolynomialView(x0, x1);
    else if (DemoMode == DemoSecant)
        ShowSecantView(x0, x1);
    else if (DemoMode == DemoNewton)
        ShowNewtonView(x0, x1);
}

namespace {

bool IsMethod(TForm1::TDemoMode mode)
{
    return mode == TForm1::DemoBisection || mode == TForm1::DemoSecant || mode == TForm1::DemoNewton;
}

DemoMethod MethodOf(TForm1::TDemoMode mode)
{
    return mode == TForm1::DemoSecant   ? DemoMethod::Secant
           : mode == TForm1::DemoNewton ? DemoMethod::Newton
                                        : DemoMethod::Bisection;
}

} // namespace

void TForm1::StartMethod(TDemoMode mode)
{
    LeaveOwnStart();
    ClearResultsTable();
    DemoMode = mode;
    SetFieldText(ui->MaskEdit1, MethodName());
    ZeroCounter = 1;
    ResetDemo();
    UpdateToolActions();
    ShowCurrentView();
}

// The model starts from the points the next step loads: the current zero's, or one's own.
void TForm1::ResetDemo()
{
    const int i = ZeroIndexOf(ZeroCounter);
    Demo = StartDemo(MethodOf(DemoMode), OwnStart ? OwnX0 : StartX0(i),
                     OwnStart ? OwnX1 : StartX1(i));
}

// The methods' names, as the status field shows them.
QString TForm1::MethodName() const
{
    return DemoMode == DemoSecant   ? QStringLiteral("Metoda siecznych")
           : DemoMode == DemoNewton ? QStringLiteral("Metoda Newtona")
                                    : QStringLiteral("Metoda połowienia");
}

// Starting a start of one's own, or correcting it, needs a method to demonstrate.
void TForm1::UpdateToolActions()
{
    ui->Wlasnystart1->setEnabled(IsMethod(DemoMode));
    Zacznijstad1->setEnabled(IsMethod(DemoMode));
}

void TForm1::Metodabisekcji1Click()
{
    StartMethod(DemoBisection);
}
void TForm1::Metodasiecznych1Click()
{
    StartMethod(DemoSecant);
}
void TForm1::MetodaNewtona1Click()
{
    StartMethod(DemoNewton);
}

void TForm1::ShowWrongModeMessage()
{
    ShowMessage(this, QStringLiteral("Błąd"), Text(WrongModeText));
}

void TForm1::Button1Click()
{
    LeaveOwnStart();
    ZeroCounter = NextZeroCounter(ZeroCounter);
    ResetDemo();
    ClearResultsTable();
    ClearAllSeries();
    if (IsMethod(DemoMode)) {
        ShowCurrentView();
        return;
    }
    UpdateChartDescription();
    ShowWrongModeMessage();
}

void TForm1::Button2Click()
{
    if (!IsMethod(DemoMode)) {
        ShowWrongModeMessage();
        return;
    }
    OwnMarks->setPending(std::nullopt);
    StepPress();
    UpdateChartDescription();
}

// The one step path: the model takes the step, the window shows its row and draws it.
void TForm1::StepPress()
{
    if (DemoMode == DemoBisection)
        Series2->ClearSeries();
    const std::optional<DemoRow> row = DemoStep(Demo);
    if (row)
        ShowRow(*row);
    DrawCurrentStep(row && row->stop == StepStop::None);
}

namespace {

// Catalogue values always take the fixed formats; far iterates of one's own start keep the
// width of their field in scientific notation.
QString Number(double value, int decimals, int integerDigits = 1)
{
    return QString::fromStdString(FormatFixedWithin(value, decimals, integerDigits));
}

} // namespace

void TForm1::ShowRow(const DemoRow &row)
{
    const int k = row.k;
    SetFieldText(RowField(k, 1), QString::number(k));
    QLineEdit *residual = RowField(k, 4);
    if (row.stop != StepStop::None) {
        // The step did not happen: its row says why, in a face narrow enough for the words.
        const QString why = QString::fromUtf8(StopReasonText(row.stop));
        residual->setFont(FittingFont(ResidualFont, {why}, TextRoom(residual)));
        WriteRow(k, QStringLiteral("—"), QString(), why);
        return;
    }
    residual->setFont(ResidualFont);
    const bool bisection = Demo.method == DemoMethod::Bisection;
    WriteRow(k, Number(row.column2, 8), bisection ? Number(row.column3, 8) : QString(),
             Number(row.residual, 15, 2));
    if (k == DemoStepCount) {
        const double xp = DemoApproximation(Demo);
        WriteFinalRow(bisection && Demo.moved == MovedEnd::Right ? General(xp) : Number(xp, 10));
    }
    if (OwnStart) {
        WidenOwnView(row.column2);
        if (bisection)
            WidenOwnView(row.column3);
        ShowApproachedZero(RowApproximation(Demo.method, row));
        OwnMarks->setCurrent(bisection ? std::optional<double>() : row.column2);
        ui->Chart1->decorationChanged();
    }
}

// The picture of the last step taken; a press that took none redraws it.
void TForm1::DrawCurrentStep(bool newStep)
{
    const int last = std::min(Demo.StepCounter - 1, DemoStepCount);
    if (last < 1)
        return;
    switch (Demo.method) {
    case DemoMethod::Bisection:
        DrawBracket(Demo.PointA, Demo.PointB);
        break;
    case DemoMethod::Secant:
        if (last % 2 != 0)
            DrawSecantChord(Demo.PrevA, Demo.PointB);
        else
            DrawSecantToAxis(Demo.PrevA, Demo.PrevB);
        break;
    case DemoMethod::Newton:
        // A redraw finds the white mark of the previous iterate already there: only the lines
        // are drawn again, so that repeated presses neither change the picture nor pile up.
        obrylan::DrawTangent(Construction(), Demo.PrevA, Demo.PointA,
                             newStep ? PreviousMark::Add : PreviousMark::Keep);
        break;
    }
}

void TForm1::ShowStartView()
{
    ClearResultsTable();
    if (OwnStart)
        ShowOwnStartView();
    else
        ShowCurrentView();
    ResetDemo();
}

// Back one step: the starting view again, then every press before the last one replayed
// through the forward path, so that back and forward can never disagree. The chart's zoom
// stays as it is; only the final state is painted.
void TForm1::Poprzednikrok1Click()
{
    if (!IsMethod(DemoMode))
        return;
    // Any change of the demonstration forgets a first point chosen on the chart.
    OwnMarks->setPending(std::nullopt);
    ui->Chart1->decorationChanged();
    const int presses = Demo.pressesCounted();
    if (presses == 0)
        return;
    // Only the fields that come out different are set, and repainted.
    const FieldBatch batch;
    const QString status = ui->MaskEdit1->text();
    ShowStartView();
    SetFieldText(ui->MaskEdit1, status);
    for (int press = 1; press < presses; ++press)
        StepPress();
    UpdateChartDescription();
}

void TForm1::Wlasnystart1Click()
{
    if (!IsMethod(DemoMode))
        return;
    const StartKind kind = DemoMode == DemoNewton   ? StartKind::Newton
                           : DemoMode == DemoSecant ? StartKind::Secant
                                                    : StartKind::Bisection;
    OwnStartDialog dialog(kind, Fixed(Demo.x0, 8), Fixed(Demo.x1, 8), this);
    if (dialog.exec() == QDialog::Accepted)
        BeginOwnStart(dialog.x0(), dialog.x1());
}

void TForm1::Zacznijstad1Click()
{
    if (const std::optional<QPointF> point = ui->Chart1->menuDataPoint())
        ChartPointChosen(point->x());
}

// Ctrl+click or "Zacznij stąd": Newton's method starts at once; the secant method and
// bisection wait for their second point.
void TForm1::ChartPointChosen(double x)
{
    if (!IsMethod(DemoMode) || !std::isfinite(x) || std::fabs(x) > OwnStartLimit)
        return;
    if (DemoMode == DemoNewton) {
        BeginOwnStart(x, x);
        return;
    }
    if (!OwnMarks->pending()) {
        OwnMarks->setPending(x);
        ui->Chart1->decorationChanged();
        ui->Chart1->setAccessibleDescription(
            QStringLiteral("Wybrano pierwszy punkt %1. Kliknij z klawiszem Ctrl drugi punkt.")
                .arg(Fixed(x, 8)));
        return;
    }
    const double first = *OwnMarks->pending();
    OwnMarks->setPending(std::nullopt);
    ui->Chart1->decorationChanged();
    BeginOwnStart(first, x);
}

void TForm1::BeginOwnStart(double x0, double x1)
{
    if (!IsMethod(DemoMode))
        return;
    OwnMarks->setPending(std::nullopt);
    ui->Chart1->decorationChanged();
    if (DemoMode == DemoBisection) {
        if (x1 < x0)
            std::swap(x0, x1);
        if (!HasSignChange(x0, x1)) {
            ShowMessage(this, QStringLiteral("Własny start"),
                        QStringLiteral("Przedział od %1 do %2 nie zawiera zmiany znaku:\n"
                                       "f(a) i f(b) mają ten sam znak, więc metoda połowienia\n"
                                       "nie może się zacząć.\n\nWybierz inne końce przedziału.")
                            .arg(Fixed(x0, 8), Fixed(x1, 8)));
            UpdateChartDescription();
            return;
        }
    }
    OwnStart = true;
    OwnX0 = x0;
    OwnX1 = x1;
    ui->MaskEdit1->setText(MethodName() + QStringLiteral(" – własny start"));
    ShowStartView();
    UpdateChartDescription();
}

// Back to the catalogue: the views of the zeros as they always were.
void TForm1::LeaveOwnStart()
{
    OwnMarks->setPending(std::nullopt);
    OwnMarks->setCurrent(std::nullopt);
    ui->Chart1->decorationChanged();
    if (!OwnStart)
        return;
    OwnStart = false;
    ui->MaskEdit1->setText(MethodName());
    ui->Chart1->clearAutoRangeLimitX();
}

void TForm1::ShowOwnStartView()
{
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    ui->Chart1->setAutoRangeLimitX(-OwnStartLimit, OwnStartLimit);
    const bool newton = DemoMode == DemoNewton;
    OwnInterval = OwnView::Around(OwnX0, newton ? OwnX0 : OwnX1);
    DrawOwnCurve();
    if (DemoMode == DemoBisection) {
        DrawBracket(OwnX0, OwnX1);
    } else if (DemoMode == DemoSecant) {
        DrawOrdinates(OwnX0, OwnX1);
        Series4->AddPoint(OwnX0, 0.0);
        Series4->AddPoint(OwnX1, 0.0);
    } else {
        Series5->AddPoint(OwnX0, 0.0);
    }
    OwnMarks->setCurrent(std::nullopt);
    ui->Chart1->decorationChanged();
    ShowApproachedZero(newton || DemoMode == DemoSecant ? OwnX0 : Midpoint(OwnX0, OwnX1));
    ui->MaskEdit3->setText(Fixed(OwnX0, 8));
    ui->MaskEdit4->setText(newton ? QString() : Fixed(OwnX1, 8));
    ShowTableHeader();
}

// The curve and the axis line over the interval of the view.
void TForm1::DrawOwnCurve()
{
    Series1->ClearSeries();
    SampleCurve(*Series1, OwnInterval.curveLeft(), OwnInterval.curveRight(), OwnInterval.curveStep());
    Series7->ClearSeries();
    obrylan::DrawAxisLine(*Series7, OwnInterval.curveLeft(), OwnInterval.curveRight());
}

// Every iterate and the curve above it are drawn: the view widens to a new one, up to the
// limit, beyond which the chart marks it at its edge.
void TForm1::WidenOwnView(double x)
{
    if (OwnInterval.Widen(x))
        DrawOwnCurve();
}

// "Wartość dokładna:" names the catalogue's zero the iterates approach, or a dash.
void TForm1::ShowApproachedZero(double approximation)
{
    const int zero = ApproachedZero(approximation);
    Series3->ClearSeries();
    if (zero < 0) {
        ui->MaskEdit2->setText(QStringLiteral("—"));
        return;
    }
    ui->MaskEdit2->setText(ZeroText(zero));
    Series3->AddPoint(ExactZero(zero), 0.0);
}

void TForm1::WriteRow(int k, const QString &column2, const QString &column3, const QString &column4)
{
    SetFieldText(RowField(k, 2), column2);
    if (!column3.isNull())
        SetFieldText(RowField(k, 3), column3);
    SetFieldText(RowField(k, 4), column4);
}

void TForm1::WriteFinalRow(const QString &approximation)
{
    SetFieldText(ui->MaskEdit34, FieldText(ui->MaskEdit33));
    SetFieldText(ui->MaskEdit20, QStringLiteral("xp ="));
    SetFieldText(ui->MaskEdit27, approximation);
}

ConstructionLayers TForm1::Construction() const
{
    return {Series6, Series5, Series4};
}

void TForm1::DrawSecantChord(double a, double b)
{
    obrylan::DrawSecantChord(Construction(), a, b);
}

void TForm1::DrawSecantToAxis(double a, double b)
{
    obrylan::DrawSecantToAxis(Construction(), a, b);
}

// a is the previous iterate, b the new one. The white marks accumulate: every earlier
// iterate keeps its triangle.
void TForm1::DrawTangent(double a, double b)
{
    obrylan::DrawTangent(Construction(), a, b);
}

QString TForm1::OwnStartDescription() const
{
    QString text = MethodName() + QStringLiteral(", własny start");
    text += DemoMode == DemoNewton
                ? QStringLiteral(" x0 = %1.").arg(Fixed(OwnX0, 8))
                : QStringLiteral(" %1 = %2 i %3 = %4.")
                      .arg(DemoMode == DemoBisection ? QStringLiteral("a") : QStringLiteral("x0"),
                           Fixed(OwnX0, 8),
                           DemoMode == DemoBisection ? QStringLiteral("b") : QStringLiteral("x1"),
                           Fixed(OwnX1, 8));
    const int k = std::min(Demo.StepCounter - 1, DemoStepCount);
    if (k >= 1)
        text += QStringLiteral(" Krok %1, przybliżenie %2.")
                    .arg(QString::number(k), Number(DemoApproximation(Demo), 10));
    if (Demo.stop != StepStop::None)
        text += QStringLiteral(" Następny krok nie jest możliwy: %1.")
                    .arg(QString::fromUtf8(StopReasonText(Demo.stop)));
    if (ui->MaskEdit2->text() != QStringLiteral("—"))
        text += QStringLiteral(" Przybliżenia zmierzają do zera %1.").arg(ui->MaskEdit2->text());
    if (OwnMarks->edge(*ui->Chart1) != 0)
        text += QStringLiteral(" Bieżące przybliżenie leży poza wykresem, strzałka na brzegu.");
    return text;
}

// Tells a screen reader in words what the chart shows now.
void TForm1::UpdateChartDescription()
{
    QString text;
    const int i = ZeroIndexOf(ZeroCounter);
    const QString zero = ZeroText(i);
    if (Series1->count() == 0) {
        text = QStringLiteral("Wykres jest pusty. Wybierz metodę z menu.");
    } else if (DemoMode == DemoPresentation) {
        text = QStringLiteral("Cały wielomian na przedziale od -2.1 do 2.1 z zaznaczonymi "
                              "sześcioma zerami: -2.0, -1.2, -1.0, 1.0, 1.2 i 2.0.");
    } else if (OwnStart) {
        text = OwnStartDescription();
    } else if (Demo.StepCounter <= 1) {
        const QString x0 = Fixed(StartX0(i), 8);
        const QString x1 = Fixed(StartX1(i), 8);
        if (DemoMode == DemoBisection)
            text = QStringLiteral("Metoda połowienia, zero %1. Przedział początkowy od %2 do %3.")
                       .arg(zero, x0, x1);
        else if (DemoMode == DemoSecant)
            text = QStringLiteral(
                       "Metoda siecznych, zero %1. Przybliżenia początkowe x0 = %2 i x1 = %3.")
                       .arg(zero, x0, x1);
        else
            text = QStringLiteral("Metoda Newtona, zero %1. Przybliżenie początkowe x0 = %2.")
                       .arg(zero, x0);
    } else {
        const int k = std::min(Demo.StepCounter - 1, 6);
        const double PointA = Demo.PointA;
        const double PointB = Demo.PointB;
        if (DemoMode == DemoBisection)
            text = QStringLiteral("Metoda połowienia, zero %1, krok %2. Przedział od %3 do %4, "
                                  "jego środek %5.")
                       .arg(zero, QString::number(k), Fixed(PointA, 8), Fixed(PointB, 8),
                            Fixed(Midpoint(PointA, PointB), 10));
        else if (DemoMode == DemoSecant)
            text = QStringLiteral("Metoda siecznych, zero %1, krok %2. Bieżące przybliżenie "
                                  "x = %3, wyznaczone przez sieczną.")
                       .arg(zero, QString::number(k), Fixed(k % 2 != 0 ? PointA : PointB, 8));
        else
            text = QStringLiteral("Metoda Newtona, zero %1, krok %2. Bieżące przybliżenie "
                                  "x = %3, wyznaczone przez styczną.")
                       .arg(zero, QString::number(k), Fixed(PointA, 8));
    }
    ui->Chart1->setAccessibleDescription(text);
}

void TForm1::Prezentacjawielomianu1Click()
{
    LeaveOwnStart();
    ClearAllSeries();
    DemoMode = DemoPresentation;
    UpdateToolActions();
    SetFieldText(ui->MaskEdit1, QStringLiteral("Prezentacja wielomianu"));
    ShowPolynomialView(-2.1, 2.1);
    Series2->ClearSeries();
    SetFieldText(ui->MaskEdit2, {});
    SetFieldText(ui->MaskEdit3, {});
    SetFieldText(ui->MaskEdit4, {});
    ClearResultsTable();
    for (const double zero : ZerosAscending)
        Series3->AddPoint(zero, 0.0);
    UpdateChartDescription();
}

void TForm1::Wasnociwielomianu1Click()
{
    ShowMessage(this, QStringLiteral("Własności wielomianu"), Text(PropertiesText));
}

void TForm1::Skalowaniewykresu1Click()
{
    ShowMessage(this, QStringLiteral("Skalowanie wykresu"), Text(ZoomText));
}

void TForm1::Oznaczenianawykresie1Click()
{
    ShowMessage(this, QStringLiteral("Oznaczenia na wykresie"), Text(LegendText));
}

void TForm1::Opismetod2Click() {}

void TForm1::Metodyiteracyjne2Click()
{
    ShowMessage(this, QStringLiteral("Metody iteracyjne"), Text(IterativeMethodsText));
}

void TForm1::Metodapoowienia1Click()
{
    ShowMessage(this, QStringLiteral("Metoda połowienia"), Text(BisectionText));
}

void TForm1::Metodasiecznych2Click()
{
    ShowMessage(this, QStringLiteral("Metoda siecznych"), Text(SecantText));
}

void TForm1::MetodaNewtona2Click()
{
    ShowMessage(this, QStringLiteral("Metoda Newtona"), Text(NewtonText));
}

void TForm1::Pomoc1Click()
{
    ShowMessage(this, QStringLiteral("Obrylan - pomoc"), Text(HelpText));
}

void TForm1::Oautorze1Click()
{
    ShowMessage(this, QStringLiteral("O programie ..."), Text(AboutText));
}

TForm2 *TForm1::ComparisonWindow()
{
    if (!Form2 && MakeForm2)
        Form2 = MakeForm2();
    return Form2;
}

void TForm1::Porwnaniemetod1Click()
{
    if (!ComparisonWindow())
        return;
    Form2->exec();
    Form2->ClearAllSeries();
}

// The basins of attraction along the bottom of the chart.
void TForm1::Basenyprzyciagania1Click()
{
    Basins->setShown(ui->Basenyprzyciagania1->isChecked());
}

// The convergence window, beside this one, with a choice of zeros of its own.
void TForm1::Zbieznoscmetod1Click()
{
    TForm3::ShowOwn(this);
}

bool TForm1::ExitConfirmed()
{
    return ShowMessage(this, QStringLiteral("Obrylan"),
                       QStringLiteral("Czy chcesz zakończyć działanie programu?"),
                       MessageButtons::OkCancel)
           == MessageAnswer::Ok;
}

void TForm1::Koniecpracy1Click()
{
    if (ExitConfirmed())
        close();
}

// Copying the results table and zooming the chart from the keyboard.

namespace {

// An editable heading field with a selection copies that selection itself; without one,
// Ctrl+C goes on to the window and copies the whole table.
class HeadingCopyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *field = qobject_cast<QLineEdit *>(watched);
        if (!field || field->hasSelectedText()
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void TForm1::SetUpCopyAndZoom()
{
    Kopiujtabelwynikw1 = AddWindowAction(this, "Kopiujtabelwynikw1",
                                         QStringLiteral("Kopiuj tabelę wyników"),
                                         {QKeySequence::Copy}, &TForm1::Kopiujtabelwynikw1Click);
    ui->Chart1->addMenuAction(Kopiujtabelwynikw1);

    // Exploring a demonstration from the chart: back, and a start where the menu opened.
    Zacznijstad1 = AddWindowAction(this, "Zacznijstad1", QStringLiteral("Zacznij &stąd"), {},
                                   &TForm1::Zacznijstad1Click);
    ui->Chart1->addMenuAction(ui->Poprzednikrok1);
    ui->Chart1->addMenuAction(Zacznijstad1);
    ui->Chart1->addMenuAction(ui->Wlasnystart1);

    AddZoomKeys(this, &TForm1::Powiksz1Click, &TForm1::Pomniejsz1Click, &TForm1::Przywrskal1Click);

    auto *filter = new HeadingCopyFilter(this);
    for (QLineEdit *heading : {ui->MaskEdit11, ui->MaskEdit12, ui->MaskEdit13}) {
        heading->installEventFilter(filter);
        // The field's own menu (it is editable), with the table's item below.
        heading->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(heading, &QWidget::customContextMenuRequested, this,
                [this, heading](const QPoint &pos) {
                    const std::unique_ptr<QMenu> menu(heading->createStandardContextMenu());
                    menu->addSeparator();
                    menu->addAction(Kopiujtabelwynikw1);
                    menu->addAction(ui->Kopiujdlaarkusza1);
                    menu->exec(heading->mapToGlobal(pos));
                });
    }
}

QList<QStringList> TForm1::ResultsTableCells() const
{
    QList<QStringList> rows;
    rows.append({ui->StaticText3->text(), ui->MaskEdit11->text(), ui->MaskEdit12->text(),
                 ui->MaskEdit13->text()});
    for (int row = 1; row <= 6; ++row) {
        if (RowField(row, 1)->text().isEmpty())
            continue;
        rows.append({RowField(row, 1)->text(), RowField(row, 2)->text(), RowField(row, 3)->text(),
                     RowField(row, 4)->text()});
    }
    // The final row has no third column: its cell stays empty so the columns line up.
    if (!ui->MaskEdit20->text().isEmpty())
        rows.append(
            {ui->MaskEdit20->text(), ui->MaskEdit27->text(), QString(), ui->MaskEdit34->text()});
    return rows;
}

ResultsTable TForm1::CopiedResults() const
{
    QList<QStringList> cells = ResultsTableCells();
    ResultsTable table{ui->MaskEdit1->text(), ui->MaskEdit2->text(), ui->MaskEdit3->text(),
                       ui->MaskEdit4->text(), cells.takeFirst(),     cells};
    return table;
}

Handout TForm1::PageContents() const
{
    Handout page{CopiedResults(), {}, {{ui->Chart1}}};
    // "Wybierz metodę z menu" is an invitation, not what the page shows.
    if (DemoMode == DemoNone)
        page.results.method.clear();
    if (IsMethod(DemoMode))
        page.rules = {DemoMode == DemoBisection ? UpdateRule::Bisection
                      : DemoMode == DemoSecant  ? UpdateRule::Secant
                                                : UpdateRule::Newton};
    return page;
}

void TForm1::Kopiujtabelwynikw1Click()
{
    CopyTable(CopiedResults());
}

// Printing, the PDF and the worksheet copy of what the window shows.
void TForm1::Drukuj1Click()
{
    PrintHandout(this, PageContents());
}

void TForm1::ZapiszPDF1Click()
{
    SaveHandoutAsPdf(this, PageContents());
}

void TForm1::Kopiujdlaarkusza1Click()
{
    CopyTable(ForWorksheet(CopiedResults(), QLocale().decimalPoint()));
}

void TForm1::Powiksz1Click()
{
    ui->Chart1->zoomIn();
}
void TForm1::Pomniejsz1Click()
{
    ui->Chart1->zoomOut();
}
void TForm1::Przywrskal1Click()
{
    ui->Chart1->undoZoom();
}

QMenu *TForm1::CreateTableMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(Kopiujtabelwynikw1);
    menu->addAction(ui->Kopiujdlaarkusza1);
    menu->addSeparator();
    menu->addAction(ui->Poprzednikrok1);
    menu->addAction(ui->Wlasnystart1);
    return menu;
}

// The result fields are disabled, so their context menu events come up to the window.
bool TForm1::InResultsTable(const QPoint &pos) const
{
    QRect area = ui->StaticText3->geometry();
    for (int n = 5; n <= 34; ++n)
        area |= MaskEdit[static_cast<std::size_t>(n)]->geometry();
    return area.contains(ui->centralwidget->mapFrom(this, pos));
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard (the Menu key, Shift+F10) the chart's menu opens over the chart: it
    // holds every item the window offers, the table's among them.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ui->Chart1->setMenuPixel(ui->Chart1->rect().center());
        const std::unique_ptr<QMenu> menu(ui->Chart1->createContextMenu());
        menu->exec(ui->Chart1->mapToGlobal(ui->Chart1->rect().center()));
        event->accept();
        return;
    }
    if (!InResultsTable(event->pos())) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    const std::unique_ptr<QMenu> menu(CreateTableMenu());
    menu->exec(event->globalPos());
    event->accept();
}

// A window manager takes Alt+F4 for itself and sends the same close request as the
// title-bar button; only the Alt key, still held, tells them apart. Alt+F4 asks as
// "Zakończ" does, the title-bar button closes at once. Requests from the program itself
// (close() after the question) are not spontaneous and always close.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier)
        && !ExitConfirmed()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
