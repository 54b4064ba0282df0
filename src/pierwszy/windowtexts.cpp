// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the main window writes itself (beyond its form's): the chart's title and tooltip,
// the status field, the cells' names for a screen reader, written again in place when the
// language of the windows changes.
#include "pierwszy.h"

#include "ui_pierwszy.h"

#include "formtext.h"
#include "menutable.h"

#include "app/currentfunction.h"
#include "app/fieldwrites.h"
#include "app/modeltext.h"
#include "numeric/demonstration.h"
#include "plot/chartwidget.h"

#include <QEvent>

using namespace obrylan;
using namespace form1;

void TForm1::WriteChartTexts()
{
    ChartWidget *chart = ui->Chart1;
    chart->setTitle(CurrentFunction::isOwn()
                        ? tr("Wykres funkcji f(x) = %1").arg(CurrentFunction::text())
                        : tr("Wykres wielomianu"));
    // What the chart does beyond showing, for a teacher who meets it for the first time.
    chart->setToolTip(tr("Ctrl + kliknięcie: własny punkt startowy metody.\n"
                         "Prawy przycisk: menu wykresu (kopiowanie, skala, własny start,\n"
                         "poprzedni krok, baseny przyciągania).\n"
                         "Przeciąganie lub kółko myszy: powiększenie."));
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        WriteTexts();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::WriteTexts()
{
    // Only the texts that come out different are set, and repainted.
    const FieldBatch batch;
    WriteOwnCaptions(this);
    ShowPlayCaption();
    ShowLanguageChoice();
    WriteChartTexts();
    FitTexts();
    SetField(1, StatusText());
    // A step that could not be taken says why in its row.
    if (IsMethod(DemoMode) && Demo.stop != StepStop::None
        && !Written[RowFieldNumber(Demo.StepCounter, 1)].isEmpty())
        ShowStoppedRow(Demo.StepCounter, Demo.stop);
    TableNamedForBisection = -1; // named anew, in the new language
    UpdateTableNames();
    UpdateChartDescription();
    // The legend of the basins is painted in the language of the windows.
    ui->Chart1->update();
}

// A screen reader names every cell by its row and the quantity its column holds now. The
// form's names for the cells are not translated: these are, written here in either language.
void TForm1::UpdateTableNames()
{
    const bool bisection = DemoMode == DemoBisection;
    // The names change with the columns only; each setting is news to a screen reader.
    if (TableNamedForBisection == int(bisection))
        return;
    TableNamedForBisection = int(bisection);
    const QString columns[] = {
        tr("numer"),
        bisection ? QStringLiteral("ak") : QStringLiteral("x"),
        bisection ? QStringLiteral("bk") : tr("kolumna 3"),
        bisection ? QStringLiteral("abs( f ((ak+bk)/2))") : QStringLiteral("abs( f (x))"),
    };
    for (int row = 1; row <= DemoStepCount; ++row)
        for (int column = 1; column <= 4; ++column)
            RowField(row, column)
                ->setAccessibleName(tr("Iteracja %1, %2").arg(row).arg(columns[column - 1]));
}

// The methods' names, as the status field shows them.
QString TForm1::MethodName() const
{
    return StatusText(IsMethod(DemoMode) ? DemoMode : DemoBisection, false, CurrentFunction::isOwn());
}

QString TForm1::StatusText() const
{
    return StatusText(DemoMode, OwnStart, CurrentFunction::isOwn());
}

QString TForm1::StatusText(TDemoMode mode, bool ownStart, bool ownFunction)
{
    if (mode == DemoNone)
        return tr("Wybierz metodę z menu");
    if (mode == DemoPresentation)
        return ownFunction ? tr("Prezentacja własnej funkcji") : tr("Prezentacja wielomianu");
    const QString name = ModelText(RecordOf(MethodOfMode(mode)).name);
    // Both would not fit the field: a start of one's own says so, and the chart's title
    // names the function.
    if (ownStart)
        return tr("%1 – własny start").arg(name);
    return ownFunction ? tr("%1 – własna funkcja").arg(name) : name;
}

// The program's polynomial in every mode: the texts the status field is fitted to.
QStringList TForm1::StatusTexts()
{
    QStringList texts{StatusText(DemoNone, false, false), StatusText(DemoPresentation, false, false)};
    for (const TDemoMode mode : {DemoBisection, DemoSecant, DemoNewton})
        texts << StatusText(mode, false, false);
    return texts;
}
