// SPDX-License-Identifier: GPL-3.0-or-later
// A start of one's own: reading a starting point typed by the user, the dialog "Własny
// start", and the marks the chart shows of chosen and far points. Knows no window; the
// main window calls it and does the demonstration itself.
#pragma once

#include "plot/chartwidget.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace obrylan {

// The longest text a field of "Własny start" reads; a longer one (a paste) is refused in
// words, never cut.
inline constexpr int StartTextLimit = 32767;

// A number as a user types it, read by ReadNumberText (a decimal point or a decimal comma,
// the Unicode minus, spaces and invisible marks ignored, no exponent), within
// [-OwnStartLimit, OwnStartLimit], -0 as 0. Either the value or the reason it is not one.
struct TypedStart {
    std::optional<double> value;
    QString why;
};
TypedStart ReadStart(const QString &text);

// The interval of the view of one's own start: its starting points, never narrower than the
// catalogue's views, widened by every iterate up to [-OwnStartLimit, OwnStartLimit].
class OwnView
{
public:
    // Newton's method passes x0 twice.
    static OwnView Around(double x0, double x1);
    // Takes in x, as far as the limit; true when the interval grew.
    bool Widen(double x);

    // The curve's samples: a little beyond both ends, a coarser step where the view is wide.
    double curveLeft() const;
    double curveRight() const;
    double curveStep() const;

private:
    double m_left = 0.0;
    double m_right = 0.0;
};

// What the dialog asks for: Newton's method needs x0 alone, bisection the ends a and b.
enum class StartKind { Newton, Secant, Bisection };

// Why the points read cannot start the method (an empty text when they can).
using StartRefusal = std::function<QString(double x0, double x1)>;

// "Własny start": the fields EditX0 and EditX1 with OK and Anuluj. OK stays disabled while
// a field does not hold a number, and a label beside the field says why. OK with points that
// `refuse` refuses keeps the dialog open with them and its reason below (`WhyStart`).
class OwnStartDialog : public QDialog
{
    Q_OBJECT

public:
    OwnStartDialog(StartKind kind, const QString &x0, const QString &x1, QWidget *parent = nullptr,
                   StartRefusal refuse = {});

    double x0() const;
    double x1() const;

    void accept() override;

protected:
    // Alt with a letter that is no access key of the dialog types nothing into a field.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void writeTexts();
    void check();
    // The reason beside each field, and OK, from what the fields hold.
    void sayWhy();

    StartKind m_kind;
    QLabel *m_intro = nullptr;
    QLabel *m_label[2] = {};
    QLineEdit *m_edit[2] = {};
    QLabel *m_why[2] = {};
    QLabel *m_refused = nullptr;
    StartRefusal m_refuse;
    QDialogButtonBox *m_buttons = nullptr;
};

// On the chart: a dashed line at a first point chosen while the second is awaited, and an
// arrow at the edge of the plot where the current iterate lies beyond what is shown.
class OwnStartMarks : public ChartDecoration
{
public:
    void setPending(std::optional<double> x) { m_pending = x; }
    std::optional<double> pending() const { return m_pending; }
    void setCurrent(std::optional<double> x) { m_current = x; }
    std::optional<double> current() const { return m_current; }

    // Which edge the arrow points at for the range shown: -1 left, 1 right, 0 none.
    int edge(const ChartWidget &chart) const;

    void paint(QPainter &painter, const ChartWidget &chart) const override;

private:
    std::optional<double> m_pending;
    std::optional<double> m_current;
};

} // namespace obrylan
