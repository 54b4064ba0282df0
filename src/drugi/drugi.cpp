// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window: the three methods stepped side by side on one zero. Its state is
// its own; it shares none with the main window.
#include "drugi.h"

#include "ui_drugi.h"

#include "app/currentfunction.h"
#include "app/modeltext.h"

#include "convergence/trzeci.h"

#include "numeric/comparison.h"
#include "numeric/format.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"
#include "app/coveredpixels.h"
#include "app/fieldfit.h"
#include "app/keyboardaccess.h"
#include "app/fieldwrites.h"
#include "app/messageseam.h"
#include "app/windowaction.h"
#include "app/zoomkeys.h"
#include "app/clipboardtable.h"
#include "handout/handout.h"
#include "playback/player.h"
#include "app/palette.h"
#include "app/placement.h"
#include "plot/chartwidget.h"
#include "drawings/construction.h"
#include "drawings/curve.h"
#include "plot/layer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QShowEvent>

#include <algorithm>

using obrylan::Layer;
using obrylan::LayerKind;
using obrylan::MarkerShape;
using obrylan::Method;
using obrylan::XOrder;

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor ZeroMarkBlue(0, 128, 255);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Gray(128, 128, 128);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// A label keeps its font and room as designed, to fit its text again in another language.
constexpr const char *DesignedFontProperty = "obrylanDesignedFont";
constexpr const char *DesignedRoomProperty = "obrylanDesignedRoom";

QString MethodName(Method method)
{
    return obrylan::ModelText(obrylan::RecordOf(method).name);
}

QString StopReason(obrylan::StepStop stop)
{
    return obrylan::ModelText(obrylan::StopReasonText(stop));
}

QString Fixed(double value, int decimals)
{
    return QString::fromStdString(obrylan::FormatFixed(value, decimals));
}

Layer *AddLine(obrylan::ChartWidget *chart, const char *name, LayerKind kind, const QColor &colour,
               int width = 1)
{
    Layer *layer = chart->addLayer(QString::fromLatin1(name), kind, XOrder::Ascending, colour);
    layer->setLineWidth(width);
    return layer;
}

// The nominal colour never shows: a marker is filled with its fill colour.
Layer *AddMarks(obrylan::ChartWidget *chart, const char *name, const QColor &nominal,
                MarkerShape shape, const QColor &fill)
{
    Layer *layer = chart->addLayer(QString::fromLatin1(name), LayerKind::Point, XOrder::Ascending,
                                   nominal);
    layer->setMarker(shape, 6, fill);
    return layer;
}

// The form names Windows fonts; where they are missing, close free ones take over.
void AddFallbackFonts(QWidget *widget, const QStringList &fallbacks)
{
    QFont font = widget->font();
    font.setFamilies(font.families() + fallbacks);
    widget->setFont(font);
}

// A disabled field cannot be focused or edited, but its text must stay as readable as
// an enabled one's: the Disabled group takes the Active colours.
void MakeReadable(QLineEdit *field, const QColor &background)
{
    QPalette palette = field->palette();
    if (background.isValid())
        palette.setColor(QPalette::Base, background);
    for (QPalette::ColorRole role :
         {QPalette::Text, QPalette::Base, QPalette::Window, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    field->setPalette(palette);
}

} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    obrylan::HideCoveredPixels(this);
    CreateLayers();
    SetUpFontsAndColours();
    obrylan::PlaceOnScreen(this, QPoint(230, 56));

    Comparison.problem = &obrylan::CurrentFunction::problem();
    ShowChartTitles();
    if (obrylan::CurrentFunction::isOwn())
        CurrentFunctionChanged();
    connect(&obrylan::CurrentFunction::instance(), &obrylan::CurrentFunction::changed, this,
            &TForm2::CurrentFunctionChanged);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    SetUpCopyAndZoom();
    obrylan::AddKeyboardAccess(this);

    ClearAllSeries();
    ui->Chart1->BottomAxis().SetStartPosition(1);
    ui->Chart1->BottomAxis().SetEndPosition(99);
    ui->Chart1->LeftAxis().SetStartPosition(1);
    ui->Chart1->LeftAxis().SetEndPosition(99);
}

TForm2::~TForm2() = default;

void TForm2::CreateLayers()
{
    // Each chart draws its layers in this order, later ones on top.
    Series1 = AddLine(ui->Chart1, "Series1", LayerKind::Line, Red);
    Series2 = AddLine(ui->Chart1, "Series2", LayerKind::Line, Green, 3);
    Series3 = AddMarks(ui->Chart1, "Series3", Yellow, MarkerShape::TriangleDown, ZeroMarkBlue);
    Series14 = AddLine(ui->Chart1, "Series14", LayerKind::FastLine, Black);

    Series4 = AddLine(ui->Chart2, "Series4", LayerKind::Line, Red);
    Series5 = AddMarks(ui->Chart2, "Series5", Green, MarkerShape::TriangleDown, ZeroMarkBlue);
    Series6 = AddMarks(ui->Chart2, "Series6", Yellow, MarkerShape::TriangleUp, White);
    Series7 = AddMarks(ui->Chart2, "Series7", Blue, MarkerShape::TriangleUp, Yellow);
    Series8 = AddLine(ui->Chart2, "Series8", LayerKind::Line, Gray);
    Series15 = AddLine(ui->Chart2, "Series15", LayerKind::FastLine, Black);

    Series9 = AddLine(ui->Chart3, "Series9", LayerKind::Line, Red);
    Series10 = AddMarks(ui->Chart3, "Series10", Green, MarkerShape::TriangleDown, ZeroMarkBlue);
    Series11 = AddMarks(ui->Chart3, "Series11", Yellow, MarkerShape::TriangleUp, White);
    Series12 = AddMarks(ui->Chart3, "Series12", Blue, MarkerShape::TriangleUp, Yellow);
    Series13 = AddLine(ui->Chart3, "Series13", LayerKind::Line, Gray);
    Series16 = AddLine(ui->Chart3, "Series16", LayerKind::FastLine, Black);
}

void TForm2::SetUpFontsAndColours()
{
    // Liberation Sans has Arial's widths and is near "MS Sans Serif"; the rounded
    // "Comic Sans MS" is nearer to DejaVu Sans. Every text fits in these (see the tests).
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    AddFallbackFonts(this, sans);
    for (QPushButton *button : {ui->Button1, ui->Button2, ui->Button3})
        AddFallbackFonts(button, sans);
    AddFallbackFonts(ui->MaskEdit1, {QStringLiteral("DejaVu Sans")});

    // Light whatever the desktop's theme, like the main window: the charts' black axis
    // lines and the fields' texts are made for light faces.
    obrylan::UseLightPalette(this);
    const QColor menu = palette().color(QPalette::Window);
    ui->Chart1->setPlotBackground(menu);
    QPalette chartPalette = ui->Chart1->palette();
    chartPalette.setColor(QPalette::Window, menu);
    ui->Chart1->setPalette(chartPalette);
    ui->Chart1->setAutoFillBackground(true);

    MakeReadable(ui->MaskEdit1, menu);
    MakeReadable(ui->MaskEdit8, menu);
    for (QLineEdit *field :
         {ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4, ui->MaskEdit5, ui->MaskEdit6, ui->MaskEdit7})
        MakeReadable(field, QColor());

    // Where the free faces are wider than the designed ones, letters are set closer, or a
    // narrower face is taken, as far as each widest text needs ("-d.dddddddddddddd": digits
    // share one width in these faces).
    FitLabels();
    obrylan::FitField(ui->MaskEdit1, {QStringLiteral("-0.0")});
    obrylan::FitField(ui->MaskEdit8, {QStringLiteral("0")});
    for (QLineEdit *field :
         {ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4, ui->MaskEdit5, ui->MaskEdit6, ui->MaskEdit7})
        obrylan::FitField(field, {QStringLiteral("-0.00000000000000")});
    // As designed: the reason a step was not taken is fitted in it, also in the projector mode.
    ErrorRoom = obrylan::TextRoom(ui->MaskEdit5);
}

// The first time as each label is designed; after that from what it kept, so that a text of
// another language is fitted afresh rather than within the last language's fit. Under the
// projector the font set here is the designed one, which it shows at its factor.
void TForm2::FitLabels()
{
    for (QLabel *label : findChildren<QLabel *>()) {
        const QVariant designed = label->property(DesignedFontProperty);
        if (!designed.isValid()) {
            label->setProperty(DesignedFontProperty, label->font());
            label->setProperty(DesignedRoomProperty, label->contentsRect().width());
            obrylan::FitLabel(label);
            continue;
        }
        label->setFont(obrylan::FittingFont(designed.value<QFont>(), {label->text()},
                                            label->property(DesignedRoomProperty).toInt()));
    }
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowTexts();
    }
    QDialog::changeEvent(event);
}

// Every text the code writes, from the state as it is: the zero's set-up and its steps through
// the forward path again (the charts come out as they were, and stay empty where they were
// emptied), or the empty window.
void TForm2::ShowTexts()
{
    FitLabels();
    ShowToolCaptions();
    if (!ZeroChosen) {
        ShowEmptyCharts();
        ShowChartTitles();
        return;
    }
    const bool drawn = Series1->count() > 0;
    ReplaySteps(Comparison.StepCounter - 1);
    if (!drawn)
        ClearAllSeries();
}

void TForm2::ClearAllSeries()
{
    for (Layer *layer :
         {Series1, Series2, Series3, Series4, Series5, Series6, Series7, Series8, Series9, Series10,
          Series11, Series12, Series13, Series14, Series15, Series16})
        layer->ClearSeries();
    ShowEmptyCharts();
}

void TForm2::ShowEmptyCharts()
{
    const QString empty = tr("Wykres pusty.");
    ui->Chart1->setAccessibleDescription(empty);
    ui->Chart2->setAccessibleDescription(empty);
    ui->Chart3->setAccessibleDescription(empty);
}

void TForm2::Button1Click()
{
    if (Comparison.problem->ZeroCount() == 0) {
        obrylan::ShowMessage(this, tr("Własna funkcja"),
                             tr("Funkcja nie ma miejsc zerowych w tym przedziale."));
        return;
    }
    ZeroChosen = true;
    Comparison.ZeroCounter = Comparison.problem->IsProgramPolynomial()
                                 ? obrylan::NextZeroCounter(Comparison.ZeroCounter)
                                 : Comparison.problem->NextZero(Comparison.ZeroCounter);
    ShowZeroSetUp();
    emit comparisonChanged();
}

// The current zero as "Następne zero" sets it up: no step taken yet.
void TForm2::ShowZeroSetUp()
{
    ClearAllSeries();
    for (QLineEdit *field : {ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4, ui->MaskEdit5,
                             ui->MaskEdit6, ui->MaskEdit7, ui->MaskEdit8})
        obrylan::SetFieldText(field, {});
    ShownSteps.clear();
    Comparison.StepCounter = 1;
    AllStopped = false;
    SetUpCharts(Zero().x0, Zero().x1);
    UpdateStepBack();
}

// The exact zero as "Wartość dokładna:" shows it: the catalogue's with one decimal, one's own
// with five, as many as the field designed for "-0.0" has room for.
QString TForm2::ZeroText() const
{
    return Comparison.problem->IsProgramPolynomial() ? Fixed(Zero().exact, 1)
                                                     : Fixed(Zero().exact, 5);
}

const obrylan::CatalogueZero &TForm2::Zero() const
{
    return Comparison.problem->Zero(Comparison.ZeroCounter);
}

// A new function: the window starts over on it, no zero chosen; the first "Następne zero"
// shows its smallest zero (the program's polynomial keeps its own order).
void TForm2::CurrentFunctionChanged()
{
    const obrylan::Problem &problem = obrylan::CurrentFunction::problem();
    ClearAllSeries();
    for (QLineEdit *field : {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4,
                             ui->MaskEdit5, ui->MaskEdit6, ui->MaskEdit7, ui->MaskEdit8})
        obrylan::SetFieldText(field, {});
    ZeroChosen = false;
    ShownSteps.clear();
    Comparison = obrylan::ComparisonState{};
    Comparison.problem = &problem;
    Comparison.ZeroCounter = problem.IsProgramPolynomial() ? 1 : 0;
    ShowChartTitles();
    UpdateStepBack();
    emit comparisonChanged();
}

// "Metoda połowienia", with " – własna funkcja" for one's own; on its zero without a change of
// sign, why bisection cannot start, instead of an empty chart.
void TForm2::ShowChartTitles()
{
    const QString name = MethodName(Method::Bisection);
    if (Comparison.problem->IsProgramPolynomial())
        ui->Chart1->setTitle(name);
    else if (ZeroChosen && !Zero().signChange)
        ui->Chart1->setTitle(tr("%1 – f nie zmienia znaku, metoda nie może się zacząć").arg(name));
    else
        ui->Chart1->setTitle(tr("%1 – własna funkcja").arg(name));
    ui->Chart2->setTitle(MethodName(Method::Secant));
    ui->Chart3->setTitle(MethodName(Method::Newton));
}

void TForm2::Button3Click()
{
    ClearAllSeries();
    for (QLineEdit *field : {ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4,
                             ui->MaskEdit5, ui->MaskEdit6, ui->MaskEdit7, ui->MaskEdit8})
        field->clear();
    ZeroChosen = false;
    ShownSteps.clear();
    UpdateStepBack();
    ShowChartTitles();
    emit comparisonChanged();
    close();
}

void TForm2::SetUpCharts(double x0, double x1)
{
    SetUpBisectionChart(x0, x1);
    SetUpSecantChart(x0, x1);
    SetUpNewtonChart(x0, x1);
}

void TForm2::SetUpBisectionChart(double x0, double x1)
{
    const double e = Zero().exact;
    ui->Chart1->BottomAxis().SetLabelStyle(obrylan::AxisLabelStyle::Value);
    obrylan::SampleCurve(*Series1, *Comparison.problem, x0, x1);
    obrylan::DrawAxisLine(*Series14, x0, x1);
    obrylan::SetFieldText(ui->MaskEdit1, ZeroText());
    Series3->AddPoint(e, 0.0);
    DrawBracket(Zero().x0, Zero().x1);
    ui->Chart1->setAccessibleDescription(
        tr("Metoda połowienia, zero %1: przedział początkowy od %2 do %3.")
            .arg(ZeroText(), Fixed(x0, 8), Fixed(x1, 8)));
    ShowChartTitles();
}

void TForm2::SetUpSecantChart(double x0, double x1)
{
    const double e = Zero().exact;
    ui->Chart2->BottomAxis().SetLabelStyle(obrylan::AxisLabelStyle::Value);
    obrylan::SampleCurveAround(*Series4, *Comparison.problem, x0, x1);
    Series5->AddPoint(e, 0.0);
    DrawOrdinates(x0, x1);
    Series6->AddPoint(x0, 0.0);
    Series6->AddPoint(x1, 0.0);
    obrylan::DrawAxisLine(*Series15, x0, x1);
    ui->Chart2->setAccessibleDescription(tr("Metoda siecznych, zero %1: punkty początkowe %2 i %3.")
                                             .arg(ZeroText(), Fixed(x0, 8), Fixed(x1, 8)));
}

void TForm2::SetUpNewtonChart(double x0, double x1)
{
    const double e = Zero().exact;
    ui->Chart3->BottomAxis().SetLabelStyle(obrylan::AxisLabelStyle::Value);
    obrylan::SampleCurveAround(*Series9, *Comparison.problem, x0, x1);
    Series10->AddPoint(e, 0.0);
    // Newton's method starts from x0 alone.
    Series12->AddPoint(x0, 0.0);
    obrylan::DrawAxisLine(*Series16, x0, x1);
    ui->Chart3->setAccessibleDescription(
        tr("Metoda Newtona, zero %1: punkt początkowy %2.").arg(ZeroText(), Fixed(x0, 8)));
}

void TForm2::DrawBracket(double a, double b)
{
    // Unlike the main window's bracket, this one always holds just the interval last drawn.
    Series2->ClearSeries();
    Series2->AddPoint(a, 0.0);
    Series2->AddPoint(b, 0.0);
}

void TForm2::DrawOrdinates(double a, double b)
{
    obrylan::DrawOrdinates(*Series8, a, b, *Comparison.problem->f);
}

void TForm2::Button2Click()
{
    if (!ZeroChosen) {
        obrylan::ShowMessage(this, tr("Błąd"), tr("Nie wybrano zera.\n\nWybierz zero!"));
        return;
    }
    if (Comparison.StepCounter > obrylan::ComparisonStepCount)
        return;
    TakeStep();
    emit comparisonChanged();
}

// One step of the three methods on the model, rendered; forward and back both go through here.
void TForm2::TakeStep()
{
    const obrylan::ComparisonStepShown shown = obrylan::ComparisonStep(Comparison);
    QStringList row{QString::number(shown.k)};
    QStringList errors;
    QLineEdit *const approximationFields[] = {ui->MaskEdit2, ui->MaskEdit3, ui->MaskEdit4};
    QLineEdit *const errorFields[] = {ui->MaskEdit5, ui->MaskEdit6, ui->MaskEdit7};
    for (const Method m : ShownMethods) {
        const obrylan::MethodStep &step = shown[m];
        QLineEdit *error = errorFields[int(m)];
        if (step.stop != obrylan::StepStop::None) {
            // The step was not taken: as in the main window's rows, a dash and the reason.
            const QString why = StopReason(step.stop);
            obrylan::FitShownText(error, why, ErrorRoom);
            row << QStringLiteral("—");
            errors << why;
            continue;
        }
        row << Fixed(step.x, 14);
        errors << Fixed(shown.error(m), 14);
        obrylan::FitShownText(error, errors.back(), ErrorRoom);
    }
    row << errors;
    AllStopped = std::ranges::all_of(ShownMethods, [&shown](Method m) {
        return shown[m].stop != obrylan::StepStop::None;
    });
    QLineEdit *const fields[] = {ui->MaskEdit8,          approximationFields[0],
                                 approximationFields[1], approximationFields[2],
                                 errorFields[0],         errorFields[1],
                                 errorFields[2]};
    for (int i = 0; i < row.size(); ++i)
        obrylan::SetFieldText(fields[i], row[i]);
    ShownSteps.append(row);
    AdvanceMethods(shown);
    UpdateStepBack();
}

void TForm2::UpdateStepBack()
{
    if (Poprzednikrok2) // made after the function of one's own is first taken in
        Poprzednikrok2->setEnabled(ZeroChosen && Comparison.StepCounter > 1);
}

bool TForm2::CanStep() const
{
    return ZeroChosen && Comparison.StepCounter <= obrylan::ComparisonStepCount && !AllStopped;
}

// Back one step: the zero's set-up again, then the steps before the last one replayed
// through the forward path, so that back and forward can never disagree. The zoom stays.
void TForm2::Poprzednikrok2Click()
{
    if (!ZeroChosen || Comparison.StepCounter <= 1)
        return;
    ReplaySteps(Comparison.StepCounter - 2);
    emit comparisonChanged();
}

void TForm2::ReplaySteps(int steps)
{
    // Only the fields that come out different are set, and repainted.
    const obrylan::FieldBatch batch;
    ShowZeroSetUp();
    for (int k = 1; k <= steps; ++k)
        TakeStep();
}

// The main window empties the charts when the modal loop ends, but a close other than
// "Zakończ" keeps the zero, the counters and the iterates: the pictures are drawn again
// from them, so that the next step continues on the zero's own curve, axis and marks.
void TForm2::showEvent(QShowEvent *event)
{
    if (!event->spontaneous() && ZeroChosen && Series1->count() == 0)
        ReplaySteps(Comparison.StepCounter - 1);
    QDialog::showEvent(event);
}

QList<QStringList> TForm2::StepRows() const
{
    return ShownSteps;
}

// Draws the step the model has just taken on the three charts; a method whose step could not
// be taken keeps its picture.
void TForm2::AdvanceMethods(const obrylan::ComparisonStepShown &shown)
{
    const obrylan::ComparisonState &c = Comparison;
    const QString zero = ZeroText();
    const QString step = QString::number(shown.k);
    const auto taken = [&shown](Method m) { return shown[m].stop == obrylan::StepStop::None; };

    if (taken(Method::Bisection)) {
        DrawBracket(shown.bracketA, shown.bracketB);
        ui->Chart1->setAccessibleDescription(
            tr("Metoda połowienia, zero %1, krok %2: przedział od %3 do %4, przybliżenie %5.")
                .arg(zero, step, Fixed(c.BisectLeft(), 14), Fixed(c.BisectRight(), 14),
                     Fixed(shown[Method::Bisection].x, 14)));
    } else {
        ui->Chart1->setAccessibleDescription(
            tr("Metoda połowienia, zero %1, krok %2: krok niewykonalny, %3.")
                .arg(zero, step, StopReason(shown[Method::Bisection].stop)));
    }
    if (taken(Method::Secant)) {
        if (shown.chord)
            DrawSecantChord(c.PrevSecantA(), c.SecantB());
        else
            DrawSecantToAxis(c.PrevSecantA(), c.PrevSecantB());
        ui->Chart2->setAccessibleDescription(
            tr("Metoda siecznych, zero %1, krok %2: sieczna przez punkty %3 i %4, przybliżenie %5.")
                .arg(zero, step, Fixed(c.PrevSecantA(), 14), Fixed(c.PrevSecantB(), 14),
                     Fixed(shown[Method::Secant].x, 14)));
    } else {
        ui->Chart2->setAccessibleDescription(
            tr("Metoda siecznych, zero %1, krok %2: krok niewykonalny, %3.")
                .arg(zero, step, StopReason(shown[Method::Secant].stop)));
    }
    if (taken(Method::Newton)) {
        DrawTangent(c.PrevNewtonX(), c.NewtonX());
        ui->Chart3->setAccessibleDescription(
            tr("Metoda Newtona, zero %1, krok %2: styczna w punkcie %3, przybliżenie %4.")
                .arg(zero, step, Fixed(c.PrevNewtonX(), 14), Fixed(c.NewtonX(), 14)));
    } else {
        ui->Chart3->setAccessibleDescription(
            tr("Metoda Newtona, zero %1, krok %2: krok niewykonalny, %3.")
                .arg(zero, step, StopReason(shown[Method::Newton].stop)));
    }
}

void TForm2::DrawSecantChord(double a, double b)
{
    obrylan::DrawSecantChord({Series8, Series7, Series6, Comparison.problem->f.get()}, a, b);
}

void TForm2::DrawSecantToAxis(double a, double b)
{
    obrylan::DrawSecantToAxis({Series8, Series7, Series6, Comparison.problem->f.get()}, a, b);
}

// Series11 is never emptied here: it gathers every earlier Newton point.
void TForm2::DrawTangent(double a, double b)
{
    obrylan::DrawTangent({Series13, Series12, Series11, Comparison.problem->f.get()}, a, b);
}

// Copying the results and zooming the three charts together from the keyboard.
