// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window `TForm2`, shown modally from the main window's menu. It shares no
// state with the main window.
#pragma once

#include "numeric/comparison.h"

#include <QDialog>

#include <QList>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QContextMenuEvent;
class QEvent;
class QShowEvent;
class QMenu;

namespace Ui {
class TForm2;
}

namespace obrylan {
class ChartWidget;
struct Handout;
struct ResultsTable;
class Layer;
class Player;
} // namespace obrylan

// The comparison window: bisection, the secant method and Newton's method stepped
// together on one zero, each in its own chart with its approximation and error.
// Created once after the main window and shown modally; everything here survives
// from one opening to the next.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Empties the sixteen layers; the caller does it whenever the modal loop ends. Shown
    // again with a zero still chosen, the window draws its charts again.
    void ClearAllSeries();

    // Read access to the state, for the tests.
    int stepCounter() const { return Comparison.StepCounter; }
    int zeroCounter() const { return Comparison.ZeroCounter; }
    double bisectLeft() const { return Comparison.BisectLeft(); }
    double bisectRight() const { return Comparison.BisectRight(); }
    double secantA() const { return Comparison.SecantA(); }
    double secantB() const { return Comparison.SecantB(); }
    double newtonX() const { return Comparison.NewtonX(); }
    bool zeroChosen() const { return ZeroChosen; }

    // The methods this window shows, in the order of its charts and fields; the model may
    // step more.
    static constexpr std::array<obrylan::Method, 3> ShownMethods{obrylan::Method::Bisection,
                                                                 obrylan::Method::Secant,
                                                                 obrylan::Method::Newton};
    // Every step taken on the current zero: its number, the three approximations and the
    // three errors, as the fields showed them.
    QList<QStringList> StepRows() const;
    // The column of StepRows holding a method's error; -1 for a method the window does not show.
    static constexpr int StepRowsErrorColumn(obrylan::Method m)
    {
        for (std::size_t i = 0; i < ShownMethods.size(); ++i)
            if (ShownMethods[i] == m)
                return int(1 + ShownMethods.size() + i);
        return -1;
    }
    // Every step taken, as shown, with the exact zero and the starting points: for the
    // copies and the handout.
    obrylan::ResultsTable CopiedResults() const;
    // The page the handout prints: the three charts, the steps and the three rules.
    obrylan::Handout PageContents() const;

signals:
    // A new zero, a step, a step back or "Zakończ": what the window shows of its steps changed.
    void comparisonChanged();

public slots:
    void Button1Click(); // "Następne zero"
    void Button2Click(); // "Następny krok"
    void Button3Click(); // "Zakończ"

    void Kopiujwyniki1Click(); // "Kopiuj wyniki", Ctrl+C
    void Powiksz1Click();      // "Powiększ", Ctrl++ and Ctrl+=
    void Pomniejsz1Click();    // "Pomniejsz", Ctrl+-
    void Przywrskal1Click();   // "Przywróć skalę", Ctrl+0

    // Tools beside the comparison, in the window's context menu.
    void Poprzednikrok2Click();    // "Poprzedni krok"
    void Zbieznoscmetod2Click();   // "Zbieżność metod"
    void ZapiszPDF2Click();        // "Zapisz jako PDF…"
    void Drukuj2Click();           // "Drukuj…", Ctrl+P
    void Kopiujdlaarkusza2Click(); // "Kopiuj dla arkusza"
    void Kopiujwykres21Click();    // "Kopiuj wykres metody połowienia"
    void Kopiujwykres22Click();    // "Kopiuj wykres metody siecznych"
    void Kopiujwykres23Click();    // "Kopiuj wykres metody Newtona"
    void Odtwarzaj2Click();        // "Odtwarzaj", F5; "Zatrzymaj" while it plays
    void Tempo05s2Click();         // "0,5 s"
    void Tempo1s2Click();          // "1 s"
    void Tempo2s2Click();          // "2 s"
    void Tempo3s2Click();          // "3 s"

protected:
    // A new language: every text again from the state, which stays as it is.
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Tool;

    void CreateLayers();
    void SetUpFontsAndColours();
    // Each label's font fitted to its text, in the label's designed font and room.
    void FitLabels();
    void ShowTexts();

    void SetUpCharts(double x0, double x1);
    void SetUpBisectionChart(double x0, double x1);
    // The methods' names above their charts; bisection's says more on a function of one's own.
    void ShowChartTitles();
    void ShowEmptyCharts();
    void SetUpSecantChart(double x0, double x1);
    void SetUpNewtonChart(double x0, double x1);
    void DrawBracket(double a, double b);
    void DrawOrdinates(double a, double b);

    void ShowZeroSetUp();
    // The current zero of the current function, and its exact value as shown.
    const obrylan::CatalogueZero &Zero() const;
    QString ZeroText() const;
    void CurrentFunctionChanged();
    void TakeStep();
    // The zero's set-up and its first `steps` steps, through the forward path.
    void ReplaySteps(int steps);
    void AdvanceMethods(const obrylan::ComparisonStepShown &shown);
    void DrawSecantChord(double a, double b);
    void DrawSecantToAxis(double a, double b);
    void DrawTangent(double a, double b);

    // "Poprzedni krok" is enabled only with a step to take back.
    void UpdateStepBack();
    // Whether "Następny krok" would take a step of some method now: what "Odtwarzaj" asks.
    bool CanStep() const;
    void SetPlaybackPace(int milliseconds);

    // Copying the results.
    void SetUpCopyAndZoom();
    // The window's own items with their captions and keys, in the order they are made.
    std::array<Tool, 14> Tools();
    void ShowToolCaptions();
    void ShowPlaybackCaption();
    // The window's context menu as it opens now; the caller owns it.
    QMenu *CreateResultsMenu();

    std::unique_ptr<Ui::TForm2> ui;

    // Owned by the charts.
    obrylan::Layer *Series1 = nullptr;
    obrylan::Layer *Series2 = nullptr;
    obrylan::Layer *Series3 = nullptr;
    obrylan::Layer *Series4 = nullptr;
    obrylan::Layer *Series5 = nullptr;
    obrylan::Layer *Series6 = nullptr;
    obrylan::Layer *Series7 = nullptr;
    obrylan::Layer *Series8 = nullptr;
    obrylan::Layer *Series9 = nullptr;
    obrylan::Layer *Series10 = nullptr;
    obrylan::Layer *Series11 = nullptr;
    obrylan::Layer *Series12 = nullptr;
    obrylan::Layer *Series13 = nullptr;
    obrylan::Layer *Series14 = nullptr;
    obrylan::Layer *Series15 = nullptr;
    obrylan::Layer *Series16 = nullptr;

    // StepCounter, ZeroCounter and the iterates of the three methods.
    obrylan::ComparisonState Comparison;
    bool ZeroChosen = false;
    // Every method's last step could not be taken: so would every later one.
    bool AllStopped = false;
    // The room of an error field's text as designed.
    int ErrorRoom = 0;

    QList<QStringList> ShownSteps;

    QAction *Kopiujwyniki1 = nullptr;
    QAction *Poprzednikrok2 = nullptr;
    QAction *Zbieznoscmetod2 = nullptr;
    QAction *ZapiszPDF2 = nullptr;
    QAction *Drukuj2 = nullptr;
    QAction *Kopiujdlaarkusza2 = nullptr;
    QAction *Kopiujwykres21 = nullptr;
    QAction *Kopiujwykres22 = nullptr;
    QAction *Kopiujwykres23 = nullptr;
    QAction *Odtwarzaj2 = nullptr;
    std::array<QAction *, 4> Tempo{};
    // Presses "Następny krok" by itself, by "Odtwarzaj".
    obrylan::Player *Player = nullptr;
};
