// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's tools beside its three methods: copying, the zoom keys, stepping by
// itself, the convergence window, the handout and the window's context menu.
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
#include <QKeySequence>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QShowEvent>
#include <algorithm>

using obrylan::Method;

namespace {

// "Odtwarzaj" turns into "Zatrzymaj" while it plays.
constexpr const char *PlayCaption = QT_TRANSLATE_NOOP("TForm2", "Odtwa&rzaj");

} // namespace

struct TForm2::Tool {
    QAction *&action;
    const char *name;
    const char *caption;
    QKeySequence key;
    void (TForm2::*handler)();
};

// Copying the results; the tools beside the comparison, whose items sit in the window's
// context menu.
std::array<TForm2::Tool, 14> TForm2::Tools()
{
    return {{
        {Kopiujwyniki1, "Kopiujwyniki1", QT_TR_NOOP("Kopiuj wyniki"), QKeySequence::Copy,
         &TForm2::Kopiujwyniki1Click},
        {Poprzednikrok2, "Poprzednikrok2", QT_TR_NOOP("&Poprzedni krok"),
         QKeySequence(Qt::Key_Backspace), &TForm2::Poprzednikrok2Click},
        {Zbieznoscmetod2, "Zbieznoscmetod2", QT_TR_NOOP("Zbieżność &metod"),
         QKeySequence(Qt::CTRL | Qt::Key_L), &TForm2::Zbieznoscmetod2Click},
        {ZapiszPDF2, "ZapiszPDF2", QT_TR_NOOP("&Zapisz jako PDF…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm2::ZapiszPDF2Click},
        {Drukuj2, "Drukuj2", QT_TR_NOOP("&Drukuj…"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &TForm2::Drukuj2Click},
        {Kopiujdlaarkusza2, "Kopiujdlaarkusza2", QT_TR_NOOP("&Kopiuj dla arkusza"), QKeySequence(),
         &TForm2::Kopiujdlaarkusza2Click},
        // Each chart also copies from its own menu; these reach the three from the keyboard.
        {Kopiujwykres21, "Kopiujwykres21", QT_TR_NOOP("Kopiuj wykres metody poł&owienia"),
         QKeySequence(), &TForm2::Kopiujwykres21Click},
        {Kopiujwykres22, "Kopiujwykres22", QT_TR_NOOP("Kopiuj wykres metody &siecznych"),
         QKeySequence(), &TForm2::Kopiujwykres22Click},
        {Kopiujwykres23, "Kopiujwykres23", QT_TR_NOOP("Kopiuj wykres metody &Newtona"),
         QKeySequence(), &TForm2::Kopiujwykres23Click},
        {Odtwarzaj2, "Odtwarzaj2", PlayCaption, QKeySequence(Qt::Key_F5), &TForm2::Odtwarzaj2Click},
        {Tempo[0], "Tempo05s2", QT_TR_NOOP("&0,5 s"), QKeySequence(), &TForm2::Tempo05s2Click},
        {Tempo[1], "Tempo1s2", QT_TR_NOOP("&1 s"), QKeySequence(), &TForm2::Tempo1s2Click},
        {Tempo[2], "Tempo2s2", QT_TR_NOOP("&2 s"), QKeySequence(), &TForm2::Tempo2s2Click},
        {Tempo[3], "Tempo3s2", QT_TR_NOOP("&3 s"), QKeySequence(), &TForm2::Tempo3s2Click},
    }};
}

void TForm2::ShowToolCaptions()
{
    for (const Tool &tool : Tools())
        tool.action->setText(tr(tool.caption));
    ShowPlaybackCaption();
}

void TForm2::ShowPlaybackCaption()
{
    Odtwarzaj2->setText(Player && Player->running() ? tr("Zat&rzymaj") : tr(PlayCaption));
}

void TForm2::SetUpCopyAndZoom()
{
    for (const Tool &tool : Tools())
        tool.action = obrylan::AddWindowAction(this, tool.name, QString(), {tool.key}, tool.handler);

    obrylan::AddZoomKeys(this, &TForm2::Powiksz1Click, &TForm2::Pomniejsz1Click,
                         &TForm2::Przywrskal1Click);
    // Away from the pointer the keys zoom each chart on its own method's approximation (on
    // the zero before the first step).
    const auto anchor = [this](int method) {
        return [this, method]() -> std::optional<double> {
            const obrylan::ComparisonState &s = Comparison;
            if (!ZeroChosen)
                return std::nullopt;
            if (s.StepCounter <= 1)
                return Zero().exact;
            const bool chord = (s.StepCounter - 1) % 2 != 0; // an odd step replaced SecantA
            const double last[] = {obrylan::Midpoint(s.BisectLeft(), s.BisectRight()),
                                   chord ? s.SecantA() : s.SecantB(), s.NewtonX()};
            return last[method];
        };
    };
    ui->Chart1->setZoomAnchor(anchor(0));
    ui->Chart2->setZoomAnchor(anchor(1));
    ui->Chart3->setZoomAnchor(anchor(2));

    UpdateStepBack();

    // Stepping by itself, at the pace ticked in "Tempo".
    Player = new obrylan::Player([this] { Button2Click(); }, [this] { return CanStep(); }, this);
    connect(Player, &obrylan::Player::runningChanged, Odtwarzaj2, [this] { ShowPlaybackCaption(); });
    ShowToolCaptions();
    for (QAction *pace : Tempo)
        pace->setCheckable(true);
    SetPlaybackPace(obrylan::DefaultPlaybackPace);
}

void TForm2::Odtwarzaj2Click()
{
    Player->toggle();
}

void TForm2::Tempo05s2Click()
{
    SetPlaybackPace(obrylan::PlaybackPaces[0]);
}

void TForm2::Tempo1s2Click()
{
    SetPlaybackPace(obrylan::PlaybackPaces[1]);
}

void TForm2::Tempo2s2Click()
{
    SetPlaybackPace(obrylan::PlaybackPaces[2]);
}

void TForm2::Tempo3s2Click()
{
    SetPlaybackPace(obrylan::PlaybackPaces[3]);
}

void TForm2::SetPlaybackPace(int milliseconds)
{
    Player->setPace(milliseconds);
    for (std::size_t i = 0; i < Tempo.size(); ++i)
        Tempo[i]->setChecked(obrylan::PlaybackPaces[i] == milliseconds);
}

// The convergence window, beside this one, following its steps.
void TForm2::Zbieznoscmetod2Click()
{
    // In global coordinates, what the convergence window must leave in view.
    const auto onScreen = [this](const QList<QWidget *> &widgets) {
        QRect united;
        for (const QWidget *widget : widgets)
            united |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        return united;
    };
    FollowedKeys keys{[this] { Button2Click(); },
                      [this] { Poprzednikrok2Click(); },
                      [this] { Button1Click(); },
                      [this, onScreen] {
                          return onScreen({ui->Button1, ui->Button2, ui->Button3});
                      },
                      [this, onScreen] {
                          QList<QWidget *> fields;
                          for (QLineEdit *field : findChildren<QLineEdit *>())
                              fields << field;
                          return onScreen(fields);
                      },
                      [this] { return QKeySequence::mnemonic(ui->Button2->text()); },
                      [this] { return QKeySequence::mnemonic(ui->Button1->text()); }};
    TForm3 *form = TForm3::ShowFollowing(
        this,
        [this] {
            return FollowedSteps{ZeroChosen, Comparison.ZeroCounter, Comparison.StepCounter - 1};
        },
        std::move(keys));
    connect(this, &TForm2::comparisonChanged, form, &TForm3::FollowedChanged, Qt::UniqueConnection);
}

// The PDF and the worksheet copy of the comparison.
void TForm2::ZapiszPDF2Click()
{
    obrylan::SaveHandoutAsPdf(this, PageContents());
}

void TForm2::Drukuj2Click()
{
    obrylan::PrintHandout(this, PageContents());
}

void TForm2::Kopiujdlaarkusza2Click()
{
    obrylan::CopyTable(obrylan::ForWorksheet(CopiedResults(), QLocale().decimalPoint()));
}

obrylan::ResultsTable TForm2::CopiedResults() const
{
    obrylan::ResultsTable table{windowTitle(),
                                ui->MaskEdit1->text(),
                                {},
                                {},
                                {},
                                StepRows(),
                                obrylan::CurrentFunctionCaption()};
    if (ZeroChosen) {
        table.x0 = QString::fromStdString(obrylan::FormatFixed(Zero().x0, 8));
        table.x1 = QString::fromStdString(obrylan::FormatFixed(Zero().x1, 8));
    }
    // The methods' names: a chart's title may say more (that bisection cannot start).
    const QString approximation = tr("%1: przybliżenie");
    const QString error = tr("%1: błąd");
    table.headings = QStringList{tr("Iteracja")};
    for (const QString &label : {approximation, error})
        for (const Method m : ShownMethods)
            table.headings.append(label.arg(obrylan::ModelText(obrylan::RecordOf(m).name)));
    return table;
}

// The comparison's page: its three charts one below the other as in the window, the
// convergence window's beside them while it is open, the steps taken and the three rules.
obrylan::Handout TForm2::PageContents() const
{
    obrylan::Handout page{CopiedResults(),
                          {obrylan::Method::Bisection, obrylan::Method::Secant,
                           obrylan::Method::Newton},
                          {{ui->Chart1, ui->Chart2, ui->Chart3}}};
    const QList<obrylan::ChartWidget *> convergence = obrylan::ConvergenceCharts(this);
    if (!convergence.isEmpty())
        page.charts.append(convergence);
    return page;
}

void TForm2::Kopiujwyniki1Click()
{
    obrylan::CopyTable(CopiedResults());
}

void TForm2::Kopiujwykres21Click()
{
    ui->Chart1->copyChart();
}

void TForm2::Kopiujwykres22Click()
{
    ui->Chart2->copyChart();
}

void TForm2::Kopiujwykres23Click()
{
    ui->Chart3->copyChart();
}

// The methods stay at one magnification: the keys act on the three charts together.
void TForm2::Powiksz1Click()
{
    for (obrylan::ChartWidget *chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->zoomIn();
}

void TForm2::Pomniejsz1Click()
{
    for (obrylan::ChartWidget *chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->zoomOut();
}

void TForm2::Przywrskal1Click()
{
    for (obrylan::ChartWidget *chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->undoZoom();
}

QMenu *TForm2::CreateResultsMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(Kopiujwyniki1);
    menu->addAction(Kopiujdlaarkusza2);
    menu->addAction(Kopiujwykres21);
    menu->addAction(Kopiujwykres22);
    menu->addAction(Kopiujwykres23);
    menu->addSeparator();
    menu->addAction(Poprzednikrok2);
    menu->addAction(Odtwarzaj2);
    QMenu *pace = menu->addMenu(tr("T&empo"));
    pace->setObjectName(QStringLiteral("Tempo2"));
    for (QAction *action : Tempo)
        pace->addAction(action);
    menu->addAction(Zbieznoscmetod2);
    menu->addAction(ZapiszPDF2);
    menu->addAction(Drukuj2);
    return menu;
}

// The charts open their own menus; everywhere else the window offers its results.
void TForm2::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(CreateResultsMenu());
    menu->exec(event->globalPos());
    event->accept();
}
