// SPDX-License-Identifier: GPL-3.0-or-later
// The main window `TForm1`: menu, method demonstrations and results table. Computes
// nothing itself: numbers come from src/numeric.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class QLineEdit;
class TForm2;

namespace Ui {
class TForm1;
}

namespace obrylan {
class ChartWidget;
struct ConstructionLayers;
class Layer;
} // namespace obrylan

// The main window: method demonstrations, the results table and the information texts.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // What the window demonstrates (DemoMode).
    enum : int {
        DemoBisection = 0,
        DemoSecant = 1,
        DemoNewton = 2,
        DemoPresentation = 3,
        DemoNone = 4,
    };

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The comparison window that "Porównanie metod" shows; created after this one.
    void SetComparisonWindow(TForm2 *form2) { Form2 = form2; }

    // Read access to the demonstration state, for tests.
    int demoMode() const { return DemoMode; }
    int zeroCounter() const { return ZeroCounter; }
    int stepCounter() const { return StepCounter; }
    double pointA() const { return PointA; }
    double pointB() const { return PointB; }
    double prevA() const { return PrevA; }
    double prevB() const { return PrevB; }

    obrylan::ChartWidget *chart() const;

    // Table and chart operations shared by the handlers.
    void ShowTableHeader();
    void ClearResultsTable();
    void ClearAllSeries();
    void DrawBracket(double p, double q);
    void ShowPolynomialView(double a, double b);
    void ShowSecantView(double x0, double x1);
    void ShowNewtonView(double x0, double x1);
    void DrawOrdinates(double a, double b);
    void DrawSecantChord(double a, double b);
    void DrawSecantToAxis(double a, double b);
    void DrawTangent(double a, double b);

public slots:
    void Metodabisekcji1Click();
    void Metodasiecznych1Click();
    void MetodaNewtona1Click();
    void Button1Click();
    void Button2Click();

    void Prezentacjawielomianu1Click();
    void Wasnociwielomianu1Click();
    void Skalowaniewykresu1Click();
    void Oznaczenianawykresie1Click();
    void Opismetod2Click();
    void Metodyiteracyjne2Click();
    void Metodapoowienia1Click();
    void Metodasiecznych2Click();
    void MetodaNewtona2Click();
    void Porwnaniemetod1Click();
    void Pomoc1Click();
    void Oautorze1Click();
    void Koniecpracy1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool ExitConfirmed();
    void SetUpLooks();
    void SetUpChart();
    void StartMethod(int mode, const QString &name);
    void ShowCurrentView();
    void ShowZeroFields();
    void ShowWrongModeMessage();
    void BisectionBranch();
    void SecantBranch();
    void NewtonBranch();
    void WriteRow(int k, const QString &column2, const QString &column3, const QString &column4);
    void WriteFinalRow(const QString &approximation);
    obrylan::ConstructionLayers Construction() const;
    void UpdateTableNames();
    void UpdateChartDescription();
    void AlignChart();

    // The fields of one results row: number, columns 2 to 4.
    QLineEdit *RowField(int row, int column) const;

    std::unique_ptr<Ui::TForm1> ui;
    // MaskEdit[n] is the field MaskEdit<n>, 1 to 34.
    std::array<QLineEdit *, 35> MaskEdit{};
    TForm2 *Form2 = nullptr;

    obrylan::Layer *Series1 = nullptr;
    obrylan::Layer *Series2 = nullptr;
    obrylan::Layer *Series3 = nullptr;
    obrylan::Layer *Series4 = nullptr;
    obrylan::Layer *Series5 = nullptr;
    obrylan::Layer *Series6 = nullptr;
    obrylan::Layer *Series7 = nullptr;

    int StepCounter = 0;
    int ZeroCounter = 0;
    int DemoMode = 0;
    double PointA = 0.0;
    double PointB = 0.0;
    double PrevA = 0.0;
    double PrevB = 0.0;
};
