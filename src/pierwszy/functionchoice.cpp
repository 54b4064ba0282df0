// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and a function of one's own: the dialog, the way back to the program's
// polynomial, its presentation and the views shown again when the function changes.
#include "pierwszy.h"

#include "app/currentfunction.h"
#include "function/examples.h"
#include "function/zeros.h"
#include "ownfunction/functiondialog.h"

#include "ui_pierwszy.h"

#include "app/messageseam.h"
#include "app/modeltext.h"
#include "drawings/construction.h"
#include "drawings/curve.h"
#include "formtext.h"
#include "plot/chartwidget.h"
#include "plot/layer.h"

using namespace obrylan;
using namespace form1;

void TForm1::Wlasnafunkcja1Click()
{
    // The current function as typed, so that a typo is mended in place; the program's
    // polynomial as its example reads.
    const OwnProblem *own = CurrentFunction::own();
    const FunctionExample &polynomial = ProgramPolynomialExample();
    FunctionDialog dialog(own ? QString::fromStdString(own->text)
                              : QString::fromUtf8(polynomial.text),
                          own ? own->problem.left : polynomial.left,
                          own ? own->problem.right : polynomial.right, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.programPolynomialChosen())
        CurrentFunction::instance().setProgramPolynomial();
    else if (dialog.accepted())
        CurrentFunction::instance().setOwn(*dialog.accepted());
}

void TForm1::Wielomianprogramu1Click()
{
    CurrentFunction::instance().setProgramPolynomial();
}

// The function of one's own over its interval, with every zero found.
void TForm1::ShowOwnPresentation()
{
    const Problem &problem = CurrentFunction::problem();
    SetField(1, StatusText());
    ui->Chart1->BottomAxis().SetLabelStyle(AxisLabelStyle::Value);
    SampleCurve(*Series1, problem, problem.left, problem.right);
    obrylan::DrawAxisLine(*Series7, problem.left, problem.right);
    for (int i = 0; i < problem.ZeroCount(); ++i)
        Series3->AddPoint(problem.Zero(i).exact, 0.0);
    for (int n : {2, 3, 4})
        SetField(n, QString());
    ClearResultsTable();
    ShowTableHeader();
    UpdateChartDescription();
}

// "Wartość dokładna:": the catalogue's zero as it was always printed, a zero of one's own
// with the digits it has.
QString TForm1::ZeroFieldText(int index) const
{
    if (!CurrentFunction::isOwn())
        return ZeroText(index);
    return Number(CurrentFunction::problem().Zero(index).exact, 8);
}

void TForm1::ShowNoZerosMessage()
{
    const OwnProblem *own = CurrentFunction::own();
    const QString why = own && own->search.status != ZeroSearchStatus::Found
                            ? ModelText(ZeroSearchText(own->search.status))
                            : tr("Funkcja nie ma miejsc zerowych w tym przedziale.");
    ShowMessage(this, tr("Własna funkcja"), why);
}

// A new function: what the window showed is shown again on it (a method from its first zero,
// or the presentation); before a method is chosen, the new function's presentation.
void TForm1::CurrentFunctionChanged()
{
    WriteChartTexts();
    if (IsMethod(DemoMode) && CurrentFunction::problem().ZeroCount() > 0) {
        StartMethod(DemoMode);
        return;
    }
    if (IsMethod(DemoMode) || DemoMode == DemoPresentation || CurrentFunction::isOwn())
        Prezentacjawielomianu1Click();
}
