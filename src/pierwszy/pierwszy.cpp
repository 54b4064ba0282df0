// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: method demonstrations step by step, the results table, the presentation
// of the polynomial and the information boxes. Numbers come from src/numeric, drawing goes
// through the layers of src/plot.
#include "pierwszy.h"

#include "ui_pierwszy.h"

#include "app/currentfunction.h"

#include "convergence/trzeci.h"

#include "formtext.h"
#include "menutable.h"
#include "texts.h"
#include "version.h"

#include "ownstart/ownstart.h"

#include "drugi/drugi.h"
#include "app/coveredpixels.h"
#include "app/fieldfit.h"
#include "app/keyboardaccess.h"
#include "app/fieldwrites.h"
#include "app/messageseam.h"
#include "app/modeltext.h"
#include "basins/basinsband.h"
#include "playback/player.h"
#include "projector/projector.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"
#include "plot/chartwidget.h"
#include "drawings/construction.h"
#include "drawings/curve.h"
#include "plot/layer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>

#include <algorithm>
#include <cmath>

using namespace obrylan;
using namespace form1;

namespace {

constexpr int ChartHeight = 416;
constexpr double AxisMargin = 4.0;

} // namespace

Method TForm1::MethodOfMode(TDemoMode mode)
{
    return mode == DemoSecant   ? Method::Secant
           : mode == DemoNewton ? Method::Newton
                                : Method::Bisection;
}

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()),
      OwnMarks(std::make_unique<OwnStartMarks>())
{
    ui->setupUi(this);
    for (int n = 1; n <= 34; ++n)
        MaskEdit[static_cast<std::size_t>(n)] = findChild<QLineEdit *>(
            QStringLiteral("MaskEdit%1").arg(n));
    SetUpLooks();
    obrylan::HideCoveredPixels(centralWidget());
    SetUpChart();
    // Every menu item and every action of the window's own, from the one table of them.
    ConnectMenuItems(this);
    SetUpCopyAndZoom();
    ui->Chart1->addDecoration(OwnMarks.get());
    connect(ui->Chart1, &ChartWidget::pointChosen, this,
            [this](QPointF data) { ChartPointChosen(data.x()); });

    connect(&CurrentFunction::instance(), &CurrentFunction::changed, this,
            &TForm1::CurrentFunctionChanged);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Projector = new obrylan::Projector(this, MenuAction(this, "Trybrzutnika1"));
    Basins = new BasinsBand(ui->Chart1);
    ui->Chart1->addMenuAction(MenuAction(this, "Basenyprzyciagania1"));
    Player = new obrylan::Player([this] { Button2Click(); }, [this] { return CanStep(); }, this);
    connect(Player, &obrylan::Player::runningChanged, this, &TForm1::ShowPlayCaption);
    SetPlaybackPace(obrylan::DefaultPlaybackPace);
    ShowLanguageChoice();

    DemoMode = DemoNone;
    Demo.StepCounter = 0;
    UpdateToolActions();
    SetField(1, StatusText());
    UpdateTableNames();
    UpdateChartDescription();
    AddKeyboardAccess(this);
    // Started with a function of one's own (--function): its presentation at once.
    if (CurrentFunction::isOwn())
        CurrentFunctionChanged();
}

TForm1::~TForm1()
{
    ui->Chart1->removeDecoration(OwnMarks.get());
}

ChartWidget *TForm1::chart() const
{
    return ui->Chart1;
}

void TForm1::SetUpChart()
{
    ChartWidget *chart = ui->Chart1;
    WriteChartTexts();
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

int TForm1::RowFieldNumber(int row, int column)
{
    static constexpr int firstOfColumn[] = {5, 14, 21, 28};
    return firstOfColumn[column - 1] + row - 1;
}

QLineEdit *TForm1::RowField(int row, int column) const
{
    return MaskEdit[static_cast<std::size_t>(RowFieldNumber(row, column))];
}

void TForm1::SetField(int n, const QString &text)
{
    // The status field has its face from the start.
    if (n != 1)
        SetUpFieldFaces();
    Written[static_cast<std::size_t>(n)] = text;
    QLineEdit *field = MaskEdit[static_cast<std::size_t>(n)];
    SetFieldText(field, text);
    if (n == 1) {
        FitStatus();
    } else if (DesignedRooms && n >= 27) {
        // A reason instead of a residual, or the approximation in the general conversion's
        // 15 digits, may be longer than the numbers the field is fitted to.
        FitShownText(field, text, n == 27 ? DesignedRooms->approximation : DesignedRooms->residual);
    }
}

void TForm1::ShowTableHeader()
{
    if (DemoMode == DemoBisection) {
        SetField(11, QStringLiteral("ak"));
        SetField(12, QStringLiteral("bk"));
        SetField(13, QStringLiteral("abs( f ((ak+bk)/2))"));
    } else {
        SetField(11, QStringLiteral("x"));
        SetField(12, QString());
        SetField(13, QStringLiteral("abs( f (x))"));
    }
    UpdateTableNames();
}

void TForm1::ClearResultsTable()
{
    for (int n = 5; n <= 34; ++n)
        SetField(n, QString());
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
    const int i = CurrentZeroIndex(ZeroCounter);
    const CatalogueZero &z = CurrentFunction::problem().Zero(i);
    SetField(2, ZeroFieldText(i));
    SetField(3, Fixed(z.x0, 8));
    SetField(4, Fixed(z.x1, 8));
}

void TForm1::ShowPolynomialView(double a, double b)
{
    const Problem &problem = CurrentFunction::problem();
    const CatalogueZero &z = problem.Zero(CurrentZeroIndex(ZeroCounter));
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurve(*Series1, problem, a, b);
    obrylan::DrawAxisLine(*Series7, a, b);
    Series3->AddPoint(z.exact, 0.0);
    DrawBracket(z.x0, z.x1);
    ShowZeroFields();
    ShowTableHeader();
    UpdateChartDescription();
}

void TForm1::ShowSecantView(double x0, double x1)
{
    const Problem &problem = CurrentFunction::problem();
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurveAround(*Series1, problem, x0, x1);
    Series3->AddPoint(problem.Zero(CurrentZeroIndex(ZeroCounter)).exact, 0.0);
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
    const Problem &problem = CurrentFunction::problem();
    ClearAllSeries();
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurveAround(*Series1, problem, x0, x1);
    Series3->AddPoint(problem.Zero(CurrentZeroIndex(ZeroCounter)).exact, 0.0);
    Series5->AddPoint(x0, 0.0);
    obrylan::DrawAxisLine(*Series7, x0, x1);
    ShowZeroFields();
    ShowTableHeader();
    UpdateChartDescription();
}

void TForm1::DrawOrdinates(double a, double b)
{
    obrylan::DrawOrdinates(*Series6, a, b, *CurrentFunction::problem().f);
}

void TForm1::ShowCurrentView()
{
    const CatalogueZero &z = CurrentFunction::problem().Zero(CurrentZeroIndex(ZeroCounter));
    const double x0 = z.x0;
    const double x1 = z.x1;
    if (DemoMode == DemoBisection)
        ShowPolynomialView(x0, x1);
    else if (DemoMode == DemoSecant)
        ShowSecantView(x0, x1);
    else if (DemoMode == DemoNewton)
        ShowNewtonView(x0, x1);
}

void TForm1::StartMethod(TDemoMode mode)
{
    // The table is emptied and its headings written again: only what comes out different is
    // set, and repainted.
    if (CurrentFunction::problem().ZeroCount() == 0) {
        ShowNoZerosMessage();
        return;
    }
    const FieldBatch batch;
    LeaveOwnStart();
    ClearResultsTable();
    DemoMode = mode;
    SetField(1, StatusText());
    ZeroCounter = CurrentFunction::problem().FirstZero();
    ResetDemo();
    UpdateToolActions();
    ShowCurrentView();
}

// The model starts from the points the next step loads: the current zero's, or one's own.
void TForm1::ResetDemo()
{
    const Problem &problem = CurrentFunction::problem();
    if (problem.ZeroCount() == 0) {
        Demo = StartDemo(MethodOfMode(DemoMode), OwnX0, OwnX1, *problem.f);
        UpdateStepBack();
        return;
    }
    const CatalogueZero &z = problem.Zero(CurrentZeroIndex(ZeroCounter));
    Demo = StartDemo(MethodOfMode(DemoMode), OwnStart ? OwnX0 : z.x0, OwnStart ? OwnX1 : z.x1,
                     *problem.f);
    UpdateStepBack();
}

// Starting a start of one's own, or correcting it, needs a method to demonstrate.
void TForm1::UpdateToolActions()
{
    for (const char *name : {"Wlasnystart1", "Zacznijstad1"})
        MenuAction(this, name)->setEnabled(IsMethod(DemoMode));
    UpdateStepBack();
}

void TForm1::UpdateStepBack()
{
    MenuAction(this, "Poprzednikrok1")->setEnabled(IsMethod(DemoMode) && Demo.pressesCounted() > 0);
}

bool TForm1::CanStep() const
{
    return IsMethod(DemoMode) && Demo.StepCounter >= 1 && Demo.StepCounter <= DemoStepCount
           && Demo.stop == StepStop::None;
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
    ShowMessage(this, tr("Błąd"), tr(WrongModeText));
}

void TForm1::Button1Click()
{
    {
        const FieldBatch batch; // as in StartMethod, and set before any message
        LeaveOwnStart();
        ZeroCounter = NextCurrentZero(ZeroCounter);
        ResetDemo();
        ClearResultsTable();
        ClearAllSeries();
        if (IsMethod(DemoMode)) {
            ShowCurrentView();
            return;
        }
        UpdateChartDescription();
    }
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
    const std::optional<DemoRow> row = DemoStep(Demo);
    // The interval is drawn anew from the last step taken; a first step refused (a zero without
    // a change of sign) leaves the interval it refused drawn.
    if (DemoMode == DemoBisection && !(Demo.stop != StepStop::None && Demo.StepCounter <= 1))
        Series2->ClearSeries();
    if (row)
        ShowRow(*row);
    DrawCurrentStep(row && row->stop == StepStop::None);
    UpdateStepBack();
}

void TForm1::ShowRow(const DemoRow &row)
{
    const int k = row.k;
    SetField(RowFieldNumber(k, 1), QString::number(k));
    if (row.stop != StepStop::None) {
        ShowStoppedRow(k, row.stop);
        return;
    }
    const bool bisection = Demo.method == Method::Bisection;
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

// The step did not happen: its row says why.
void TForm1::ShowStoppedRow(int k, StepStop stop)
{
    const QString why = ModelText(StopReasonText(stop));
    WriteRow(k, QStringLiteral("—"), QString(), why);
}

// The picture of the last step taken; a press that took none redraws it.
void TForm1::DrawCurrentStep(bool newStep)
{
    const int last = std::min(Demo.StepCounter - 1, DemoStepCount);
    if (last < 1)
        return;
    switch (Demo.method) {
    case Method::Bisection:
        DrawBracket(Demo.PointA, Demo.PointB);
        break;
    case Method::Secant:
        if (last % 2 != 0)
            DrawSecantChord(Demo.PrevA, Demo.PointB);
        else
            DrawSecantToAxis(Demo.PrevA, Demo.PrevB);
        break;
    case Method::Newton:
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

void TForm1::WriteRow(int k, const QString &column2, const QString &column3, const QString &column4)
{
    SetField(RowFieldNumber(k, 2), column2);
    if (!column3.isNull())
        SetField(RowFieldNumber(k, 3), column3);
    SetField(RowFieldNumber(k, 4), column4);
}

void TForm1::WriteFinalRow(const QString &approximation)
{
    SetField(34, Written[33]);
    SetField(20, QStringLiteral("xp ="));
    SetField(27, approximation);
}

ConstructionLayers TForm1::Construction() const
{
    return {Series6, Series5, Series4, CurrentFunction::problem().f.get()};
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

void TForm1::Prezentacjawielomianu1Click()
{
    const FieldBatch batch; // as in StartMethod
    LeaveOwnStart();
    ClearAllSeries();
    DemoMode = DemoPresentation;
    UpdateToolActions();
    if (CurrentFunction::isOwn()) {
        ShowOwnPresentation();
        return;
    }
    SetField(1, StatusText());
    ShowPolynomialView(-2.1, 2.1);
    Series2->ClearSeries();
    SetField(2, QString());
    SetField(3, QString());
    SetField(4, QString());
    ClearResultsTable();
    for (const double zero : ZerosAscending)
        Series3->AddPoint(zero, 0.0);
    UpdateChartDescription();
}

void TForm1::Wasnociwielomianu1Click()
{
    ShowMessage(this, tr("Własności wielomianu"), tr(PropertiesText));
}

void TForm1::Skalowaniewykresu1Click()
{
    ShowMessage(this, tr("Skalowanie wykresu"), tr(ZoomText));
}

void TForm1::Oznaczenianawykresie1Click()
{
    ShowMessage(this, tr("Oznaczenia na wykresie"), tr(LegendText));
}

void TForm1::Opismetod2Click() {}

void TForm1::Metodyiteracyjne2Click()
{
    ShowMessage(this, tr("Metody iteracyjne"), tr(IterativeMethodsText));
}

void TForm1::Metodapoowienia1Click()
{
    ShowMessage(this, tr("Metoda połowienia"), tr(BisectionText));
}

void TForm1::Metodasiecznych2Click()
{
    ShowMessage(this, tr("Metoda siecznych"), tr(SecantText));
}

void TForm1::MetodaNewtona2Click()
{
    ShowMessage(this, tr("Metoda Newtona"), tr(NewtonText));
}

void TForm1::Pomoc1Click()
{
    ShowMessage(this, tr("Obrylan - pomoc"), tr(HelpText));
}

void TForm1::Oautorze1Click()
{
    ShowMessage(this, tr("O programie ..."), tr(AboutTemplate).arg(QStringLiteral(OBRYLAN_VERSION)));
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
    Basins->setShown(MenuAction(this, "Basenyprzyciagania1")->isChecked());
}

// F11 toggles the mode; Esc in this window leaves it too (the projector's own key).
void TForm1::Trybrzutnika1Click()
{
    Projector->setActive(MenuAction(this, "Trybrzutnika1")->isChecked());
}

// The convergence window, beside this one, with a choice of zeros of its own.
void TForm1::Zbieznoscmetod1Click()
{
    TForm3::ShowOwn(this);
}

bool TForm1::ExitConfirmed()
{
    return ShowMessage(this, QStringLiteral("Obrylan"),
                       tr("Czy chcesz zakończyć działanie programu?"), MessageButtons::OkCancel)
           == MessageAnswer::Ok;
}

void TForm1::Koniecpracy1Click()
{
    if (ExitConfirmed())
        close();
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
