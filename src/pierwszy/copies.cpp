// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's copies, handout and zoom: the results table to the clipboard (as shown
// and for a worksheet), printing and the PDF, the zoom keys and the context menus that offer
// them. The page and the clipboard formats live in src/handout and src/app.
#include "pierwszy.h"

#include "app/currentfunction.h"

#include "formtext.h"
#include "menutable.h"
#include "ui_pierwszy.h"

#include "app/clipboardtable.h"
#include "app/zoomkeys.h"
#include "handout/handout.h"
#include "numeric/demonstration.h"
#include "numeric/polynomial.h"
#include "numeric/steps.h"
#include "plot/chartwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>

#include <memory>
#include <optional>

using namespace obrylan;
using namespace form1;

namespace {

// A heading (read-only, yet in the tab order) with a selection copies that selection itself;
// without one, Ctrl+C goes on to the window and copies the whole table. The keys that edit
// stay with the heading, which ignores them: Backspace there is no step back.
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
        const auto *key = static_cast<QKeyEvent *>(event);
        if (field && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)) {
            event->accept();
            return true;
        }
        if (!field || field->hasSelectedText() || !key->matches(QKeySequence::Copy))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void TForm1::SetUpCopyAndZoom()
{
    QAction *copy = MenuAction(this, "Kopiujtabelwynikw1");
    ui->Chart1->addMenuAction(copy);

    // Exploring a demonstration from the chart: back, and a start where the menu opened.
    for (const char *name : {"Poprzednikrok1", "Zacznijstad1", "Wlasnystart1"})
        ui->Chart1->addMenuAction(MenuAction(this, name));

    AddZoomKeys(this, &TForm1::Powiksz1Click, &TForm1::Pomniejsz1Click, &TForm1::Przywrskal1Click);
    // Away from the pointer the keys zoom on the current approximation: the zero (or one's own
    // starting points) before the first step, the bracket's midpoint, the last iterate.
    ui->Chart1->setZoomAnchor([this]() -> std::optional<double> {
        if (DemoMode != DemoBisection && DemoMode != DemoSecant && DemoMode != DemoNewton)
            return std::nullopt;
        if (Demo.StepCounter <= 1)
            return OwnStart ? Midpoint(Demo.x0, Demo.x1)
                            : CurrentFunction::problem().Zero(CurrentZeroIndex(ZeroCounter)).exact;
        return DemoApproximation(Demo);
    });

    auto *filter = new HeadingCopyFilter(this);
    for (QLineEdit *heading : {ui->MaskEdit11, ui->MaskEdit12, ui->MaskEdit13}) {
        heading->installEventFilter(filter);
        // The field's own menu (copy, select all), with the table's items below.
        heading->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(heading, &QWidget::customContextMenuRequested, this,
                [this, heading, copy](const QPoint &pos) {
                    const std::unique_ptr<QMenu> menu(heading->createStandardContextMenu());
                    menu->addSeparator();
                    menu->addAction(copy);
                    menu->addAction(MenuAction(this, "Kopiujdlaarkusza1"));
                    menu->exec(heading->mapToGlobal(pos));
                });
    }
}

QList<QStringList> TForm1::ResultsTableCells() const
{
    QList<QStringList> rows;
    rows.append({ui->StaticText3->text(), Written[11], Written[12], Written[13]});
    for (int row = 1; row <= DemoStepCount; ++row) {
        if (Written[RowFieldNumber(row, 1)].isEmpty())
            continue;
        rows.append({Written[RowFieldNumber(row, 1)], Written[RowFieldNumber(row, 2)],
                     Written[RowFieldNumber(row, 3)], Written[RowFieldNumber(row, 4)]});
    }
    // The final row has no third column: its cell stays empty so the columns line up.
    if (!Written[20].isEmpty())
        rows.append({Written[20], Written[27], QString(), Written[34]});
    return rows;
}

ResultsTable TForm1::CopiedResults() const
{
    QList<QStringList> cells = ResultsTableCells();
    ResultsTable table{Written[1],
                       Written[2],
                       Written[3],
                       Written[4],
                       cells.takeFirst(),
                       cells,
                       CurrentFunctionCaption()};
    return table;
}

Handout TForm1::PageContents() const
{
    Handout page{CopiedResults(), {}, {{ui->Chart1}}};
    // "Wybierz metodę z menu" is an invitation, not what the page shows.
    if (DemoMode == DemoNone)
        page.results.method.clear();
    if (IsMethod(DemoMode))
        page.rules = {DemoMode == DemoBisection ? Method::Bisection
                      : DemoMode == DemoSecant  ? Method::Secant
                                                : Method::Newton};
    // The error of the steps shown, measured from the zero the window names, where it names one.
    if (IsMethod(DemoMode)) {
        page.steps = HandoutSteps{Demo, std::nullopt};
        const Problem &problem = CurrentFunction::problem();
        for (int i = 0; i < problem.ZeroCount(); ++i)
            if (ZeroFieldText(i) == Written[2])
                page.steps->zero = problem.Zero(i).exact;
    }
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
    for (const char *name :
         {"Kopiujtabelwynikw1", "Kopiujdlaarkusza1", "", "Poprzednikrok1", "Wlasnystart1"})
        if (*name)
            menu->addAction(MenuAction(this, name));
        else
            menu->addSeparator();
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
