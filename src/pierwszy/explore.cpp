// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring a demonstration: one step back, and a start of one's own (from the dialog, from a
// Ctrl+click on the chart or from "Zacznij stąd"). The numbers and the view's interval come
// from src/ownstart and src/numeric; this unit only sets the window up for them.
#include "pierwszy.h"

#include "app/currentfunction.h"

#include "formtext.h"
#include "ui_pierwszy.h"

#include "app/fieldwrites.h"
#include "app/messageseam.h"
#include "numeric/steps.h"
#include "plot/chartwidget.h"
#include "drawings/construction.h"
#include "drawings/curve.h"
#include "plot/layer.h"

#include <cmath>
#include <utility>

using namespace obrylan;
using namespace form1;

namespace {

// Why bisection cannot start on [a, b] of the current function; empty when it can.
QString NoSignChange(double a, double b)
{
    if (b < a)
        std::swap(a, b);
    if (HasSignChange(a, b, *CurrentFunction::problem().f))
        return {};
    return TForm1::tr("Przedział od %1 do %2 nie zawiera zmiany znaku:\n"
                      "f(a) i f(b) mają ten sam znak, więc metoda połowienia\n"
                      "nie może się zacząć.\n\nWybierz inne końce przedziału.")
        .arg(Fixed(a, 8), Fixed(b, 8));
}

} // namespace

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
    const QString status = Written[1];
    ShowStartView();
    SetField(1, status);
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
    // Bisection's interval is refused in the dialog, which keeps the ends typed.
    OwnStartDialog dialog(kind, Fixed(Demo.x0, 8), Fixed(Demo.x1, 8), this,
                          kind == StartKind::Bisection ? StartRefusal(NoSignChange) : StartRefusal());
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
        UpdateChartDescription();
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
        // Two Ctrl+clicks: said in a box.
        if (const QString why = NoSignChange(x0, x1); !why.isEmpty()) {
            ShowMessage(this, tr("Własny start"), why);
            UpdateChartDescription();
            return;
        }
    }
    OwnStart = true;
    OwnX0 = x0;
    OwnX1 = x1;
    SetField(1, StatusText());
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
    SetField(1, StatusText());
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
    SetField(3, Fixed(OwnX0, 8));
    SetField(4, newton ? QString() : Fixed(OwnX1, 8));
    ShowTableHeader();
}

// The curve and the axis line over the interval of the view.
void TForm1::DrawOwnCurve()
{
    Series1->ClearSeries();
    if (CurrentFunction::isOwn())
        SampleCurve(*Series1, CurrentFunction::problem(), OwnInterval.curveLeft(),
                    OwnInterval.curveRight());
    else
        SampleOwnStartCurve(*Series1, OwnInterval.curveLeft(), OwnInterval.curveRight(),
                            OwnInterval.curveStep());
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
    const Problem &problem = CurrentFunction::problem();
    const int zero = ApproachedZero(approximation, ApproachTolerance, problem);
    Series3->ClearSeries();
    if (zero < 0) {
        SetField(2, QStringLiteral("—"));
        return;
    }
    SetField(2, ZeroFieldText(zero));
    Series3->AddPoint(problem.Zero(zero).exact, 0.0);
}
