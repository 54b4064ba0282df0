// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells a screen reader about its chart, in words.
#include "pierwszy.h"

#include "app/currentfunction.h"

#include "formtext.h"
#include "app/modeltext.h"
#include "ownstart/ownstart.h"
#include "ui_pierwszy.h"

#include "plot/chartwidget.h"
#include "plot/layer.h"

#include <algorithm>

using namespace obrylan;
using namespace form1;

// Called by UpdateChartDescription once it has ruled out a pending point and an empty chart. The
// opening sentence names the method and its starting points; each later one is added only if its
// condition holds, and its template begins with the space that separates it.
QString TForm1::OwnStartDescription() const
{
    // Sentences one after another, each from its own template.
    QString text =
        DemoMode == DemoNewton
            ? tr("%1, własny start x0 = %2.").arg(MethodName(), Fixed(OwnX0, 8))
            : tr("%1, własny start %2 = %3 i %4 = %5.")
                  .arg(MethodName(),
                       DemoMode == DemoBisection ? QStringLiteral("a") : QStringLiteral("x0"),
                       Fixed(OwnX0, 8),
                       DemoMode == DemoBisection ? QStringLiteral("b") : QStringLiteral("x1"),
                       Fixed(OwnX1, 8));
    // StepCounter runs one ahead of the steps made: 1 gives k = 0 and no step sentence, 4 gives
    // step 3. The cap keeps k within the table's rows.
    const int k = std::min(Demo.StepCounter - 1, DemoStepCount);
    if (k >= 1)
        text += tr(" Krok %1, przybliżenie %2.")
                    .arg(QString::number(k), Number(DemoApproximation(Demo), 10));
    // Tested apart from k, so a stop is told even when no step has been counted.
    if (Demo.stop != StepStop::None)
        text += tr(" Następny krok nie jest możliwy: %1.").arg(ModelText(StopReasonText(Demo.stop)));
    // ShowApproachedZero writes this same dash when no zero is near enough; the two literals must
    // stay equal, or the dash would be read out as a zero.
    if (Written[2] != QStringLiteral("—"))
        text += tr(" Przybliżenia zmierzają do zera %1.").arg(Written[2]);
    if (OwnMarks->edge(*ui->Chart1) != 0)
        text += tr(" Bieżące przybliżenie leży poza wykresem, strzałka na brzegu.");
    return text;
}

// Tells a screen reader in words what the chart shows now.
void TForm1::UpdateChartDescription()
{
    QString text;
    const Problem &problem = CurrentFunction::problem();
    const int i = CurrentZeroIndex(ZeroCounter);
    // A function without zeros has ZeroCount() 0, so the index must be checked before Zero(i) is
    // asked for.
    const bool anyZero = i < problem.ZeroCount();
    const QString zero = anyZero ? ZeroFieldText(i) : QString();
    // The order of the branches matters: a pending point outranks whatever the chart shows, and
    // the later branches rely on the earlier ones having failed.
    if (const std::optional<double> first = OwnMarks->pending()) {
        // One point of one's own start chosen on the chart, the second awaited.
        text = tr("Wybrano pierwszy punkt %1. Kliknij z klawiszem Ctrl drugi punkt.")
                   .arg(Fixed(*first, 8));
    } else if (Series1->count() == 0) {
        text = tr("Wykres jest pusty. Wybierz metodę z menu.");
    } else if (DemoMode == DemoPresentation && CurrentFunction::isOwn()) {
        QStringList zeros;
        for (int z = 0; z < problem.ZeroCount(); ++z)
            zeros << ZeroFieldText(z);
        zeros.sort();
        // One arg call fills all four places, so a percent sign in the function's text is not
        // taken for a placeholder.
        text = tr("Funkcja f(x) = %1 na przedziale od %2 do %3; miejsca zerowe: %4.")
                   .arg(CurrentFunction::text(), General(problem.left), General(problem.right),
                        zeros.isEmpty() ? tr("brak") : zeros.join(QStringLiteral(", ")));
    } else if (DemoMode == DemoPresentation) {
        // The range and the zeros are written into the sentence, not read from the problem, so a
        // change to the program's polynomial must be made here too.
        text = tr("Cały wielomian na przedziale od -2.1 do 2.1 z zaznaczonymi "
                  "sześcioma zerami: -2.0, -1.2, -1.0, 1.0, 1.2 i 2.0.");
    } else if (OwnStart) {
        // Comes before the test for zeros, because one's own start can be described without any
        // zero.
        text = OwnStartDescription();
    } else if (!anyZero) {
        // Past this branch i is a valid index, which the Zero(i) calls below need.
        text = tr("Funkcja nie ma miejsc zerowych w tym przedziale.");
    } else if (Demo.StepCounter <= 1) {
        const QString x0 = Fixed(problem.Zero(i).x0, 8);
        const QString x1 = Fixed(problem.Zero(i).x1, 8);
        if (DemoMode == DemoBisection)
            text =
                tr("Metoda połowienia, zero %1. Przedział początkowy od %2 do %3.").arg(zero, x0, x1);
        else if (DemoMode == DemoSecant)
            text = tr("Metoda siecznych, zero %1. Przybliżenia początkowe x0 = %2 i x1 = %3.")
                       .arg(zero, x0, x1);
        else
            text = tr("Metoda Newtona, zero %1. Przybliżenie początkowe x0 = %2.").arg(zero, x0);
    } else {
        const int k = std::min(Demo.StepCounter - 1, DemoStepCount);
        // The secant method's newest iterate alternates between these two: PointA after odd steps,
        // PointB after even ones, so step 3 reads PointA and step 4 PointB. Newton's is read from
        // PointA, while bisection uses both as the ends of its bracket.
        const double PointA = Demo.PointA;
        const double PointB = Demo.PointB;
        if (DemoMode == DemoBisection)
            text = tr("Metoda połowienia, zero %1, krok %2. Przedział od %3 do %4, "
                      "jego środek %5.")
                       .arg(zero, QString::number(k), Fixed(PointA, 8), Fixed(PointB, 8),
                            Fixed(Midpoint(PointA, PointB), 10));
        else if (DemoMode == DemoSecant)
            text = tr("Metoda siecznych, zero %1, krok %2. Bieżące przybliżenie "
                      "x = %3, wyznaczone przez sieczną.")
                       .arg(zero, QString::number(k), Fixed(k % 2 != 0 ? PointA : PointB, 8));
        else
            text = tr("Metoda Newtona, zero %1, krok %2. Bieżące przybliżenie "
                      "x = %3, wyznaczone przez styczną.")
                       .arg(zero, QString::number(k), Fixed(PointA, 8));
    }
    // Setting it tells every screen reader, even when nothing changed.
    if (ui->Chart1->accessibleDescription() != text)
        ui->Chart1->setAccessibleDescription(text);
}
