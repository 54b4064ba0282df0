// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's entry points of a function of one's own: the dialog, and the way back to
// the program's polynomial. Every window follows the current function by itself.
#include "pierwszy.h"

#include "app/currentfunction.h"
#include "function/examples.h"
#include "function/zeros.h"
#include "ownfunction/functiondialog.h"

using namespace obrylan;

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
