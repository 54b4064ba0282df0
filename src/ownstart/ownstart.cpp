// SPDX-License-Identifier: GPL-3.0-or-later
// A start of one's own: reading a starting point typed by the user, the dialog "Własny
// start", and the marks the chart shows of chosen and far points. Knows no window.
#include "ownstart.h"

#include "app/keyboardaccess.h"
#include "app/modeltext.h"
#include "app/palette.h"
#include "numeric/demonstration.h"
#include "numeric/numbertext.h"
#include "drawings/curve.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace obrylan {

namespace {

// The interval a start may lie in, "[-10, 10]", written from the limit itself.
QString StartInterval()
{
    return QStringLiteral("[%1, %2]").arg(-OwnStartLimit).arg(OwnStartLimit);
}

QString OutsideText()
{
    return ModelText(NumberTextReason(NumberTextKind::OutOfRange)).arg(StartInterval());
}

QString TooLongText()
{
    return OwnStartDialog::tr("Tekst dłuższy niż %1 znaków.").arg(StartTextLimit);
}

} // namespace

TypedStart ReadStart(const QString &typed)
{
    // Longer than a field holds: said, never read from a part of it.
    if (typed.size() > StartTextLimit)
        return {std::nullopt, TooLongText()};
    const QByteArray utf8 = typed.toUtf8();
    const NumberText read = ReadNumberText(
        std::string_view(utf8.constData(), std::size_t(utf8.size())));
    switch (read.kind) {
    case NumberTextKind::Empty:
    case NumberTextKind::NotNumber:
        return {std::nullopt, ModelText(NumberTextReason(read.kind))};
    case NumberTextKind::OutOfRange:
        return {std::nullopt, OutsideText()};
    case NumberTextKind::Number:
        break;
    }
    if (std::fabs(read.value) > OwnStartLimit)
        return {std::nullopt, OutsideText()};
    return {read.value, QString()};
}

OwnStartDialog::OwnStartDialog(StartKind kind, const QString &x0, const QString &x1,
                               QWidget *parent, StartRefusal refuse)
    : QDialog(parent), m_kind(kind), m_refuse(std::move(refuse))
{
    setObjectName(QStringLiteral("Wlasnystart"));
    setModal(true);
    UseLightPalette(this);

    auto *layout = new QVBoxLayout(this);
    m_intro = new QLabel(this);
    layout->addWidget(m_intro);
    auto *form = new QFormLayout;
    const QString texts[2] = {x0, x1};
    for (int i = 0; i < 2; ++i) {
        m_edit[i] = new QLineEdit(texts[i], this);
        m_edit[i]->setObjectName(i == 0 ? QStringLiteral("EditX0") : QStringLiteral("EditX1"));
        // Qt would cut a longer paste at the field's length without a word; the field takes
        // all of it, and ReadStart refuses what is beyond StartTextLimit.
        m_edit[i]->setMaxLength(INT_MAX);
        m_why[i] = new QLabel(this);
        m_why[i]->setObjectName(i == 0 ? QStringLiteral("WhyX0") : QStringLiteral("WhyX1"));
        // Red on the light face: the reason stands out and keeps its contrast.
        QPalette why = m_why[i]->palette();
        why.setColor(QPalette::WindowText, QColor(160, 0, 0));
        m_why[i]->setPalette(why);
        auto *row = new QHBoxLayout;
        row->addWidget(m_edit[i]);
        row->addWidget(m_why[i], 1);
        m_label[i] = new QLabel(this);
        m_label[i]->setBuddy(m_edit[i]);
        form->addRow(m_label[i], row);
        connect(m_edit[i], &QLineEdit::textChanged, this, &OwnStartDialog::check);
        m_edit[i]->installEventFilter(this);
        if (i == 1 && kind == StartKind::Newton) {
            // Newton's method starts from x0 alone.
            m_label[i]->hide();
            m_edit[i]->hide();
            m_why[i]->hide();
        }
    }
    layout->addLayout(form);
    m_refused = new QLabel(this);
    m_refused->setObjectName(QStringLiteral("WhyStart"));
    m_refused->setPalette(m_why[0]->palette());
    m_refused->setWordWrap(false);
    m_refused->hide();
    layout->addWidget(m_refused);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    writeTexts();
    check();
    m_edit[0]->selectAll();
    AddKeyboardAccess(this);
}

// Every text the dialog sets, in the language of the windows: at its opening and again on
// a change of language, when what was typed stays and its reasons are said again.
void OwnStartDialog::writeTexts()
{
    setWindowTitle(tr("Własny start"));
    m_intro->setText((m_kind == StartKind::Bisection ? tr("Końce przedziału, z przedziału %1:")
                                                     : tr("Przybliżenia początkowe, z przedziału %1:"))
                         .arg(StartInterval()));
    const bool ends = m_kind == StartKind::Bisection;
    const QString names[2] = {ends ? QStringLiteral("&a:") : QStringLiteral("x&0:"),
                              ends ? QStringLiteral("&b:") : QStringLiteral("x&1:")};
    for (int i = 0; i < 2; ++i) {
        m_label[i]->setText(names[i]);
        m_edit[i]->setAccessibleName(m_label[i]->text().remove(QLatin1Char('&')));
    }
    // Room for the longest reason, so the dialog does not grow while one types.
    m_why[0]->setMinimumWidth(std::max(m_why[0]->fontMetrics().horizontalAdvance(OutsideText()),
                                       m_why[0]->fontMetrics().horizontalAdvance(TooLongText()))
                              + 4);
}

void OwnStartDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        writeTexts();
        sayWhy();
        // The points refused are still the ones typed (typing hides the reason).
        if (!m_refused->isHidden())
            m_refused->setText(m_refuse(x0(), x1()));
    }
    QDialog::changeEvent(event);
}

void OwnStartDialog::accept()
{
    const QString why = m_refuse ? m_refuse(x0(), x1()) : QString();
    if (why.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The points stay as typed, with the reason beneath, to be corrected.
    m_refused->setText(why);
    m_refused->show();
    m_edit[0]->setFocus();
    m_edit[0]->selectAll();
}

bool OwnStartDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Alt is AltGr on some systems, which types letters of its own.
        if (key->modifiers().testFlag(Qt::AltModifier)
            && !key->modifiers().testFlag(Qt::ControlModifier) && !key->text().isEmpty())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OwnStartDialog::check()
{
    // A reason given for the points before is no longer about the points typed now.
    if (m_refused)
        m_refused->hide();
    sayWhy();
}

void OwnStartDialog::sayWhy()
{
    bool ok = true;
    for (int i = 0; i < 2; ++i) {
        if (m_edit[i]->isHidden())
            continue;
        const TypedStart read = ReadStart(m_edit[i]->text());
        m_why[i]->setText(read.why);
        ok = ok && read.value.has_value();
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

double OwnStartDialog::x0() const
{
    // Reads the field afresh. The 0.0 stands in for a text that ReadStart refuses, so the result
    // is meaningful only once OK could be pressed.
    return ReadStart(m_edit[0]->text()).value.value_or(0.0);
}

double OwnStartDialog::x1() const
{
    if (m_kind == StartKind::Newton)
        return x0();
    return ReadStart(m_edit[1]->text()).value.value_or(0.0);
}

namespace {

// As narrow as the catalogue's intervals, so the curve around a start shows.
constexpr double NarrowestView = 0.2;
// The curve reaches this share of the view beyond its ends, at least the catalogue's margin.
constexpr double CurveMarginShare = 0.02;
// Takes over for views narrower than 0.25, where 0.02 of the width falls below 0.005.
constexpr double CurveMarginLeast = 0.005;
// However wide the view, a step and a step back stay quick.
constexpr double MostCurveSamples = 4000.0;

} // namespace

OwnView OwnView::Around(double x0, double x1)
{
    OwnView view;
    view.m_left = std::min(x0, x1);
    view.m_right = std::max(x0, x1);
    // The points may come in either order and may coincide. With both at 1.5 the width is 0, and
    // the view becomes 1.4 to 1.6 around their centre.
    if (view.m_right - view.m_left < NarrowestView) {
        const double centre = 0.5 * (view.m_left + view.m_right);
        view.m_left = std::max(-OwnStartLimit, centre - NarrowestView / 2);
        view.m_right = std::min(OwnStartLimit, centre + NarrowestView / 2);
    }
    return view;
}

bool OwnView::Widen(double x)
{
    // Clamped before the comparison, so an iterate beyond the limit stretches the view to the
    // limit once; a later one still farther out on that side finds the end already there and
    // returns false.
    const double inView = std::clamp(x, -OwnStartLimit, OwnStartLimit);
    if (inView >= m_left && inView <= m_right)
        return false;
    m_left = std::min(m_left, inView);
    m_right = std::max(m_right, inView);
    return true;
}

double OwnView::curveLeft() const
{
    // A view from 1.4 to 1.6 has a share of 0.004, so the least margin applies and the curve
    // starts at 1.395.
    const double margin = std::max(CurveMarginLeast, CurveMarginShare * (m_right - m_left));
    return std::max(-OwnStartLimit, m_left - margin);
}

double OwnView::curveRight() const
{
    const double margin = std::max(CurveMarginLeast, CurveMarginShare * (m_right - m_left));
    return std::min(OwnStartLimit, m_right + margin);
}

double OwnView::curveStep() const
{
    // CurveStep holds until the range would need more than 4000 steps; a range of 20 gives a step
    // of at least 0.005.
    return std::max(CurveStep, (curveRight() - curveLeft()) / MostCurveSamples);
}

int OwnStartMarks::edge(const ChartWidget &chart) const
{
    if (!m_current)
        return 0;
    const QRectF range = chart.displayedRange();
    // Both comparisons are strict: a point exactly on the border counts as shown and gets no
    // arrow.
    if (*m_current < range.left())
        return -1;
    if (*m_current > range.right())
        return 1;
    return 0;
}

void OwnStartMarks::paint(QPainter &painter, const ChartWidget &chart) const
{
    const QRectF plot = chart.plotArea();
    const QRectF range = chart.displayedRange();
    // When y = 0 lies outside the displayed range, the clamp keeps the arrow at the top or bottom
    // edge of the plot.
    const double axisY = std::clamp(chart.mapToPixel(QPointF(range.left(), 0.0)).y(), plot.top(),
                                    plot.bottom());
    if (m_pending) {
        const double x = chart.mapToPixel(QPointF(*m_pending, 0.0)).x();
        painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    const int side = edge(chart);
    if (side == 0)
        return;
    // A yellow arrow with a dark outline on the axis, pointing out of the plot.
    const double tip = side < 0 ? plot.left() + 2 : plot.right() - 2;
    // The side gives the direction: at the right edge (1) the base lies 16 pixels left of the tip,
    // at the left edge (-1) 16 pixels right of it, so the body stays inside the plot.
    const double back = tip - side * 16.0;
    const QPointF arrow[3] = {{tip, axisY}, {back, axisY - 7}, {back, axisY + 7}};
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPolygon(arrow, 3);
}

} // namespace obrylan
