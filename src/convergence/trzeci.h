// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence window `TForm3` ("Zbieżność metod"): the error of every method per step on
// a logarithmic scale, with the measured order. Shows the numerical model's series;
// it changes nothing in the window that opens it.
#pragma once

#include "app/clipboardtable.h"
#include "numeric/errorseries.h"

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QPointer>
#include <QStringList>

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QContextMenuEvent;
class QEvent;
class QKeyEvent;
class QLabel;
class QMenu;

namespace Ui {
class TForm3;
}

namespace obrylan {
class Layer;
class ConvergenceDecoration;
} // namespace obrylan

// Not modal, a window of its own beside the one that opens it (and its child, so that it
// stays usable beside the modal comparison window). Opened from the main window it has its
// own choice of the six zeros and shows every step at once; opened from the comparison
// window it follows that window's zero and steps.
// What a followed window reports of its steps.
struct FollowedSteps {
    bool zeroChosen = false;
    obrylan::ZeroIndex zero = 1;
    int stepsTaken = 0;
};

// What a followed window lets this one do with its keys, and what of it must stay in view.
struct FollowedKeys {
    std::function<void()> nextStep;     // "Następny krok", Alt+K
    std::function<void()> previousStep; // "Poprzedni krok", Backspace
    std::function<void()> nextZero;     // "Następne zero", Alt+Z
    // The followed window's buttons and its fields, in global coordinates: kept in view.
    std::function<QRect()> buttons;
    std::function<QRect()> fields;
    // The keys of its "Następny krok" and "Następne zero" in the language shown (Alt+K and
    // Alt+Z where it tells none).
    std::function<QKeySequence()> nextStepKey;
    std::function<QKeySequence()> nextZeroKey;
};

class TForm3 : public QWidget
{
    Q_OBJECT

public:
    // The entry points: the window of `opener`, made on first use and shown, raised and
    // activated.
    static TForm3 *ShowOwn(QWidget *opener);
    // Following: the window reads the steps through `steps` whenever FollowedChanged() is
    // called, and knows nothing else of the window it follows.
    // Beside the comparison it stays above it, and its keys press the comparison's through
    // `keys`.
    static TForm3 *ShowFollowing(QWidget *comparison, std::function<FollowedSteps()> steps,
                                 FollowedKeys keys = {});

    ~TForm3() override;

    // What the window shows, for the tests.
    bool following() const { return m_following; }
    obrylan::ZeroIndex zero() const { return m_series.zero; }
    // The steps asked for: the comparison's steps taken, ComparisonStepCount, or the limit.
    int wantedSteps() const;
    // The steps a method's line and column show.
    int shownSteps(obrylan::Method method) const;
    const obrylan::ConvergenceSeries &series() const { return m_series; }
    // The table with its heading row and the methods' summaries, as copied.
    QList<QStringList> TableCells() const;
    // The same below a caption line: the window, the function, the zero and the steps shown.
    obrylan::ResultsTable CopiedResults() const;

public slots:
    // The followed window's zero or steps changed; with no zero chosen ("Zakończ") this one
    // closes too.
    void FollowedChanged();

    void ComboBox1Change();        // "Zero:"
    void CheckBox1Click();         // "Do końca (do ConvergenceStepLimit kroków)"
    void ComboBox2Change();        // "Wykres:"
    void Button1Click();           // "Zamknij", Esc
    void Kopiujtabele1Click();     // "Kopiuj tabelę", Ctrl+C
    void Kopiujwykres1Click();     // "Kopiuj wykres", Ctrl+Shift+C
    void Kopiujdlaarkusza3Click(); // "Kopiuj dla arkusza", Ctrl+Alt+C
    // The followed comparison's own buttons and step back, by their keys.
    void Nastepnykrok3Click();  // "Następny krok"
    void Poprzednikrok3Click(); // "Poprzedni krok"
    void Nastepnezero3Click();  // "Następne zero"

protected:
    // A new language: every text again, the table fitted to them; the state stays.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TForm3(QWidget *opener, std::function<FollowedSteps()> steps, FollowedKeys keys);
    // Beside the followed window where the screen has room, else clear of its controls.
    void PlaceBesideFollowed();
    void SetUpFollowedKeys();
    // The texts the code writes whatever the state: the window's items and their keys, the
    // check box, "Zero:" without its key while following.
    void ShowFixedTexts();

    // After a change of the comparison window: its zero and the steps it has taken.
    void FollowComparison();
    void FillZeroChoice();
    void ComputeSeries(obrylan::ZeroIndex zero);
    void CurrentFunctionChanged();
    QString ZeroShown() const;
    void SetUpChart();
    void SetUpTable();
    void ShowHeadings();
    void MarkHeadings();
    void FitTableToFont();
    void SetUpSummaries();
    void Refresh();
    void ShowChart();
    // What ShowChart draws: the lines and marks of every method (and the half-widths of the
    // view of |f|), the legend, and the chart's description for a screen reader.
    double DrawSeries(bool residuals);
    void ShowLegend(bool residuals);
    void DescribeChart(bool residuals);
    void ShowTable();
    void ShowSummaries();
    QString Summary(obrylan::Method method) const;
    bool residualView() const;
    QMenu *CreateCopyMenu();

    std::unique_ptr<Ui::TForm3> ui;
    std::unique_ptr<obrylan::ConvergenceDecoration> m_decoration;
    QPointer<QWidget> m_comparison;
    std::function<FollowedSteps()> m_steps;
    FollowedKeys m_keys;
    QPointer<QObject> m_watched;
    bool m_following = false;
    // The function whose zeros the choice lists; the current one.
    const obrylan::Problem *m_problem = nullptr;
    quint64 m_generation = 0;
    obrylan::ConvergenceSeries m_series;
    int m_stepsTaken = 0;
    bool m_zeroChosen = true;

    // Owned by the chart: `Series1` the half-width of the interval of the method whose
    // record keeps it, then per method in the order of `Methods` its line and its marks
    // (`Series2` and `Series3` for the first, and so on).
    obrylan::Layer *Series1 = nullptr;
    std::array<obrylan::Layer *, obrylan::MethodCount> Lines{};
    std::array<obrylan::Layer *, obrylan::MethodCount> Marks{};
    // Below the table, one per method: `StaticText1` for the first, and so on.
    std::array<QLabel *, obrylan::MethodCount> Summaries{};

    QAction *Kopiujtabele1 = nullptr;
    QAction *Kopiujwykres1 = nullptr;
    QAction *Kopiujdlaarkusza3 = nullptr;
    QAction *Nastepnykrok3 = nullptr;
    QAction *Poprzednikrok3 = nullptr;
    QAction *Nastepnezero3 = nullptr;
};
