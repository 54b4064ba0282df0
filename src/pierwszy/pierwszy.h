// SPDX-License-Identifier: GPL-3.0-or-later
// The main window `TForm1`: menu, method demonstrations and results table. Computes
// nothing itself: numbers come from src/numeric.
#pragma once

#include "language/language.h"
#include "numeric/demonstration.h"
#include "ownstart/ownstart.h"

#include <QMainWindow>

#include <QFont>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class TForm2;

namespace Ui {
class TForm1;
}

namespace obrylan {
class BasinsBand;
class ChartWidget;
class Player;
class Projector;
struct ConstructionLayers;
struct Handout;
struct ResultsTable;
class Layer;
} // namespace obrylan

// The main window: method demonstrations, the results table and the information texts.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // What the window demonstrates (the field DemoMode). Unscoped, so that the values
    // keep their numbers in comparisons and as indices.
    enum TDemoMode : int {
        DemoBisection = 0,
        DemoSecant = 1,
        DemoNewton = 2,
        DemoPresentation = 3,
        DemoNone = 4,
    };
    Q_ENUM(TDemoMode)

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The comparison window that "Porównanie metod" shows; created after this one.
    void SetComparisonWindow(TForm2 *form2) { Form2 = form2; }
    // Or made by `make` on its first use, so that start-up need not build a window it does
    // not show.
    void SetComparisonWindowMaker(std::function<TForm2 *()> make) { MakeForm2 = std::move(make); }
    TForm2 *ComparisonWindow();

    // Read access to the demonstration state, for tests.
    TDemoMode demoMode() const { return DemoMode; }
    int zeroCounter() const { return ZeroCounter; }
    int stepCounter() const { return Demo.StepCounter; }
    double pointA() const { return Demo.PointA; }
    double pointB() const { return Demo.PointB; }
    double prevA() const { return Demo.PrevA; }
    double prevB() const { return Demo.PrevB; }
    // The demonstration's model, and whether it runs from a start of the user's own.
    const obrylan::DemoState &demo() const { return Demo; }
    bool ownStart() const { return OwnStart; }

    obrylan::ChartWidget *chart() const;

    // The table with what it belongs to (the status, the zero, the starting points), as
    // shown: for the copies and the handout.
    obrylan::ResultsTable CopiedResults() const;
    // The page the handout prints: the table, the chart and the method's update rule.
    obrylan::Handout PageContents() const;

    // Table operations, and the polynomial view the benchmark times on its own.
    void ShowTableHeader();
    void ClearResultsTable();
    void ShowPolynomialView(double a, double b);

public slots:
    void Metodabisekcji1Click();  // "Metoda połowienia" in "Metody iteracyjne"
    void Metodasiecznych1Click(); // "Metoda siecznych" in "Metody iteracyjne"
    void MetodaNewtona1Click();   // "Metoda Newtona" in "Metody iteracyjne"
    void Button1Click();          // "Następne zero"
    void Button2Click();          // "Następny krok"

    void Prezentacjawielomianu1Click(); // "Prezentacja wielomianu"
    void Wasnociwielomianu1Click();     // "Własności wielomianu"
    void Skalowaniewykresu1Click();     // "Skalowanie wykresu"
    void Oznaczenianawykresie1Click();  // "Oznaczenia na wykresie"
    void Opismetod2Click();             // "Opis metod", as the menu opens
    void Metodyiteracyjne2Click();      // "Metody iteracyjne" in "Opis metod"
    void Metodapoowienia1Click();       // "Metoda połowienia" in "Opis metod"
    void Metodasiecznych2Click();       // "Metoda siecznych" in "Opis metod"
    void MetodaNewtona2Click();         // "Metoda Newtona" in "Opis metod"
    void Porwnaniemetod1Click();        // "Porównanie metod"
    void Pomoc1Click();                 // "Obrylan - Pomoc"
    void Oautorze1Click();              // "O programie ..."
    void Koniecpracy1Click();           // "Zakończ"

    // The program's own menu "Narzędzia": tools beside the demonstration.
    void Poprzednikrok1Click();      // "Poprzedni krok"
    void Wlasnystart1Click();        // "Własny start…"
    void Wlasnafunkcja1Click();      // "Własna funkcja…"
    void Wielomianprogramu1Click();  // "Wielomian programu"
    void Basenyprzyciagania1Click(); // "Baseny przyciągania"
    void Zbieznoscmetod1Click();     // "Zbieżność metod"
    void Drukuj1Click();             // "Drukuj…"
    void ZapiszPDF1Click();          // "Zapisz jako PDF…"
    void Kopiujdlaarkusza1Click();   // "Kopiuj dla arkusza"
    void Zacznijstad1Click();        // "Zacznij stąd", in the chart's menu
    void Trybrzutnika1Click();       // "Tryb rzutnika", F11
    void Odtwarzaj1Click();          // "Odtwarzaj", F5; "Zatrzymaj" while it plays
    void Tempo05s1Click();           // "0,5 s"
    void Tempo1s1Click();            // "1 s"
    void Tempo2s1Click();            // "2 s"
    void Tempo3s1Click();            // "3 s"
    void Onarzedziach1Click();       // "O narzędziach…"
    void Polski1Click();             // "Polski"
    void English1Click();            // "English"

    void Kopiujtabelwynikw1Click(); // "Kopiuj tabelę wyników", Ctrl+C
    void Powiksz1Click();           // "Powiększ", Ctrl++ and Ctrl+=
    void Pomniejsz1Click();         // "Pomniejsz", Ctrl+-
    void Przywrskal1Click();        // "Przywróć skalę", Ctrl+0

protected:
    // A change of language writes every text again, in place: the state stays as it is.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool ExitConfirmed();
    void SetUpLooks();
    // The labels and the status field in the faces their texts need, in the language shown.
    void FitTexts();
    // The status field's face for the text it shows (again, after a change of language).
    void FitStatus(bool again = false);
    // Every text the window wrote itself, written again from the state in the language of the
    // windows (the form's own texts are retranslated by the form).
    void WriteTexts();
    // The faces of the fields the first picture shows empty, once: a moment after the first
    // paint, or before a field is first written.
    void SetUpFieldFaces();
    void SetUpChart();
    // The chart's title for the current function, and what the chart does beyond showing.
    void WriteChartTexts();
    void StartMethod(TDemoMode mode);
    void ShowCurrentView();
    void ShowZeroFields();
    // A function of one's own: its presentation, the message when it has no zeros to start
    // on, and every view shown again when the function changes.
    void ShowOwnPresentation();
    void ShowNoZerosMessage();
    void CurrentFunctionChanged();
    QString ZeroFieldText(int index) const;
    void ShowWrongModeMessage();
    // One press of "Następny krok" on the model, rendered: forward and back both use it.
    void StepPress();
    void ShowRow(const obrylan::DemoRow &row);
    // Row k of a step that could not be taken: a dash and the reason, in a face narrow
    // enough for its words.
    void ShowStoppedRow(int k, obrylan::StepStop stop);
    void DrawCurrentStep(bool newStep);
    // The method's starting view of the zero or of one's own start, table emptied.
    void ShowStartView();
    void ResetDemo();
    void UpdateToolActions();
    // "Poprzedni krok" is enabled only with a press to take back.
    void UpdateStepBack();
    // Whether "Następny krok" would take a step now: what "Odtwarzaj" asks.
    bool CanStep() const;
    void SetPlaybackPace(int milliseconds);
    // "Odtwarzaj", or "Zatrzymaj" while the player plays.
    void ShowPlayCaption();
    void ChooseLanguage(obrylan::Language language);
    void ShowLanguageChoice();

    // A start of one's own.
    void BeginOwnStart(double x0, double x1);
    void LeaveOwnStart();
    void ShowOwnStartView();
    void DrawOwnCurve();
    void WidenOwnView(double x);
    void ShowApproachedZero(double approximation);
    void ChartPointChosen(double x);
    QString MethodName() const;
    // What the status field says: the method (and whether it runs from one's own start), the
    // presentation, or the invitation to choose a method. The list holds the texts the field
    // is fitted to.
    QString StatusText() const;
    static QString StatusText(TDemoMode mode, bool ownStart, bool ownFunction);
    static QStringList StatusTexts();
    QString OwnStartDescription() const;

    void WriteRow(int k, const QString &column2, const QString &column3, const QString &column4);
    void WriteFinalRow(const QString &approximation);
    obrylan::ConstructionLayers Construction() const;
    void UpdateTableNames();
    int TableNamedForBisection = -1; // the columns the cells are named for: 1, 0, or none yet
    void UpdateChartDescription();
    void AlignChart();

    // Chart operations shared by the handlers.
    void ClearAllSeries();
    void DrawBracket(double p, double q);
    void ShowSecantView(double x0, double x1);
    void ShowNewtonView(double x0, double x1);
    void DrawOrdinates(double a, double b);
    void DrawSecantChord(double a, double b);
    void DrawSecantToAxis(double a, double b);
    void DrawTangent(double a, double b);

    // Copying the results table.
    void SetUpCopyAndZoom();
    bool InResultsTable(const QPoint &pos) const;
    // The table as shown: the headings row, each filled row, the final row when shown.
    QList<QStringList> ResultsTableCells() const;
    // The context menu of the results table as it opens now; the caller owns it.
    QMenu *CreateTableMenu();

    // The fields of one results row: number, columns 2 to 4.
    QLineEdit *RowField(int row, int column) const;
    static int RowFieldNumber(int row, int column);
    // The method a mode demonstrates; bisection for the modes that show none.
    static obrylan::Method MethodOfMode(TDemoMode mode);
    // Every text of a field is set here and kept in Written: the copies, the handout and the
    // words for a screen reader read what the window wrote, never what a field holds now.
    void SetField(int n, const QString &text);

    std::unique_ptr<Ui::TForm1> ui;
    // MaskEdit[n] is the field MaskEdit<n>, 1 to 34.
    std::array<QLineEdit *, 35> MaskEdit{};
    std::array<QString, 35> Written{};
    TForm2 *Form2 = nullptr;
    std::function<TForm2 *()> MakeForm2;

    obrylan::Layer *Series1 = nullptr;
    obrylan::Layer *Series2 = nullptr;
    obrylan::Layer *Series3 = nullptr;
    obrylan::Layer *Series4 = nullptr;
    obrylan::Layer *Series5 = nullptr;
    obrylan::Layer *Series6 = nullptr;
    obrylan::Layer *Series7 = nullptr;

    int ZeroCounter = 0;
    TDemoMode DemoMode = DemoBisection;
    // StepCounter, PointA, PointB, PrevA and PrevB of the demonstration.
    obrylan::DemoState Demo;

    // One's own start: the points, the interval the view shows, and the chart's marks.
    bool OwnStart = false;
    double OwnX0 = 0.0;
    double OwnX1 = 0.0;
    obrylan::OwnView OwnInterval;
    std::unique_ptr<obrylan::OwnStartMarks> OwnMarks;
    bool FieldFacesSet = false;
    // The room the labels StaticText1 to 5 and the status field give their texts as designed,
    // measured when they are first fitted.
    struct Rooms {
        std::array<int, 5> labels{};
        int status = 0;
        int residual = 0;
        int approximation = 0;
    };
    std::optional<Rooms> DesignedRooms;
    // The texts the status field's face was last fitted to.
    QStringList StatusFittedTo;

    // Newton's basins along the bottom of the chart, shown by "Baseny przyciągania".
    obrylan::BasinsBand *Basins = nullptr;
    // Every window drawn as large as the screen allows, by "Tryb rzutnika".
    obrylan::Projector *Projector = nullptr;
    // Presses "Następny krok" by itself, by "Odtwarzaj".
    obrylan::Player *Player = nullptr;
};
