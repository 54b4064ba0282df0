// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Własna funkcja": f(x) and the interval typed (or an example chosen), a live
// preview of the curve with its zeros, and the reason and position of anything unreadable.
// Knows no window: its caller makes the accepted function current.
#pragma once

#include "function/ownproblem.h"

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace obrylan {

class ChartWidget;
class Layer;

// An end of the interval as typed: a point or a comma, within ZeroIntervalLimit; the value,
// or why it is none.
struct TypedEnd {
    std::optional<double> value;
    QString why;
};
TypedEnd ReadIntervalEnd(const QString &text);

// How the zeros found read under the preview: "3 zera", "brak zer", a pole, a double root.
QString ZerosSummary(const ZeroSearch &search);

class FunctionDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens with the function as typed and its interval, so that a typo is mended in place.
    FunctionDialog(const QString &text, double a, double b, QWidget *parent = nullptr);

    // What was accepted: the function, or, after "Wielomian programu", none.
    bool programPolynomialChosen() const { return m_programPolynomial; }
    const std::optional<OwnProblem> &accepted() const { return m_accepted; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void WriteTexts();
    void WriteLesson();
    void Check();
    void SayWhy();
    void ExampleChosen(int row);
    void MarkPosition(int position);
    void ShowPreview(const OwnProblem &own);
    void Accept();

    QLabel *FxLabel = nullptr;
    QLabel *ALabel = nullptr;
    QLabel *BLabel = nullptr;
    QLabel *ExamplesLabel = nullptr;
    QLineEdit *EditFx = nullptr;
    QLineEdit *EditA = nullptr;
    QLineEdit *EditB = nullptr;
    QLabel *WhyFx = nullptr;
    QLabel *WhyInterval = nullptr;
    QListWidget *ListaPrzykladow = nullptr;
    QLabel *StaticTextLekcja = nullptr;
    ChartWidget *Podglad = nullptr;
    Layer *Curve = nullptr;
    Layer *Zeros = nullptr;
    Layer *Axis = nullptr;
    QLabel *StaticTextZera = nullptr;
    QPushButton *Wielomianprogramu2 = nullptr;
    QDialogButtonBox *Buttons = nullptr;

    ParseError m_parseError;
    // What the preview's description tells of: the search of the last curve drawn.
    std::optional<ZeroSearch> m_described;
    std::optional<OwnProblem> m_current;
    std::optional<OwnProblem> m_accepted;
    bool m_programPolynomial = false;
};

} // namespace obrylan
