// SPDX-License-Identifier: GPL-3.0-or-later
// One window's form drawn at a factor, from a record of its designed lengths.
#include "formscale.h"

#include "app/deferredsetup.h"
#include "app/fieldfit.h"
#include "plot/chartwidget.h"

#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <cmath>

namespace obrylan {

namespace {

int Scaled(int length, double factor)
{
    return static_cast<int>(std::lround(length * factor));
}

// A size limit scaled where one is set: no minimum stays none, no maximum stays none.
QSize ScaledLimit(const QSize &limit, double factor)
{
    auto one = [factor](int length) {
        return length <= 0 || length >= QWIDGETSIZE_MAX ? length : Scaled(length, factor);
    };
    return {one(limit.width()), one(limit.height())};
}

// Widgets whose children are the form's own: the window, the plain containers of a form
// with absolute geometry and any widget with a layout. Any other widget's children are
// its own parts.
bool HoldsForm(const QWidget *widget)
{
    if (widget->isWindow() || widget->layout())
        return true;
    const char *name = widget->metaObject()->className();
    return qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0
           || qstrcmp(name, "QGroupBox") == 0;
}

// What a scroll area's frame takes of its size.
QSize AreaFrame(const QScrollArea *area)
{
    const int frame = 2 * area->frameWidth();
    return {frame, frame};
}

} // namespace

QRect ScaledRect(const QRect &designed, double factor)
{
    const int left = Scaled(designed.left(), factor);
    const int top = Scaled(designed.top(), factor);
    const int right = Scaled(designed.left() + designed.width(), factor);
    const int bottom = Scaled(designed.top() + designed.height(), factor);
    return {left, top, right - left, bottom - top};
}

QFont ScaledFont(const QFont &designed, double factor, const QWidget *widget)
{
    QFont font = designed;
    if (designed.pixelSize() > 0)
        font.setPointSizeF(designed.pixelSize() * factor * 72.0 / widget->logicalDpiY());
    else if (designed.pointSizeF() > 0)
        font.setPointSizeF(designed.pointSizeF() * factor);
    if (designed.letterSpacingType() == QFont::AbsoluteSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, designed.letterSpacing() * factor);
    font.setWordSpacing(designed.wordSpacing() * factor);
    return font;
}

FormScale::FormScale(QWidget *window) : Window(window), DesignedGeometry(window->geometry())
{
    // The record is of the designed form, whole: the faces a window sets after its first
    // paint are part of it.
    FinishSetUp(window);
    Collect(window, false);
}

FormScale::~FormScale()
{
    for (const WidgetRecord &record : Widgets)
        if (record.widget)
            record.widget->removeEventFilter(this);
}

void FormScale::Collect(QWidget *widget, bool placed)
{
    // Measured against its fixed size, not its viewport, which may not be laid out yet.
    const auto *area = qobject_cast<QScrollArea *>(widget);
    bool showsAll = false;
    if (area && area->widget() && area->minimumSize() == area->maximumSize()) {
        const QSize need = area->widget()->sizeHint() + AreaFrame(area);
        showsAll = need.boundedTo(area->minimumSize()) == need;
    }
    Widgets.push_back({widget, widget->geometry(), widget->minimumSize(), widget->maximumSize(),
                       widget->font(), widget->testAttribute(Qt::WA_SetFont), placed, showsAll});
    if (showsAll) {
        Widgets.back().across = area->horizontalScrollBarPolicy();
        Widgets.back().down = area->verticalScrollBarPolicy();
    }
    widget->installEventFilter(this);
    if (!HoldsForm(widget))
        return;
    if (widget->layout())
        CollectLayout(widget->layout());
    const bool laidOut = widget->layout() != nullptr;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow())
            Collect(child, !laidOut);
    }
}

void FormScale::CollectLayout(QLayout *layout)
{
    LayoutRecord record{layout, layout->contentsMargins()};
    if (const auto *grid = qobject_cast<QGridLayout *>(layout)) {
        record.horizontal = grid->horizontalSpacing();
        record.vertical = grid->verticalSpacing();
    } else if (const auto *form = qobject_cast<QFormLayout *>(layout)) {
        record.horizontal = form->horizontalSpacing();
        record.vertical = form->verticalSpacing();
    } else {
        record.horizontal = layout->spacing();
    }
    Layouts.push_back(record);
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *inner = layout->itemAt(i)->layout())
            CollectLayout(inner);
}

// Texts do not grow quite in proportion to their font: a widget placed by the form whose
// font was fitted to its texts is fitted to them again in the room it has at the factor.
QFont FormScale::ShownFont(const WidgetRecord &record) const
{
    const QFont scaled = ScaledFont(record.font, Factor, record.widget);
    return record.placed ? FitAgain(record.widget, scaled) : scaled;
}

void FormScale::ApplyGeometry(const WidgetRecord &record)
{
    QWidget *widget = record.widget;
    // A window with a layout takes its limits from the layout.
    if (widget != Window || !widget->layout()) {
        widget->setMinimumSize(ScaledLimit(record.minimum, Factor));
        widget->setMaximumSize(ScaledLimit(record.maximum, Factor));
    }
    if (record.placed)
        widget->setGeometry(ScaledRect(record.geometry, Factor));
}

// The window's own font stays as designed: a window opened from it takes its font from it
// as it is made (a window with Qt::WA_WindowPropagation), and would take the factor for its
// design. The window's contents get it at the factor instead.
bool FormScale::TakesWindowFont(const WidgetRecord &record) const
{
    return !record.ownFont && record.widget != Window && record.widget->parentWidget() == Window;
}

void FormScale::ApplyFont(const WidgetRecord &record)
{
    QWidget *widget = record.widget;
    if ((record.ownFont && widget != Window) || TakesWindowFont(record))
        widget->setFont(ShownFont(record));
    if (record.showsAll) {
        // Texts do not grow quite in proportion: the area still shows its whole text.
        auto *area = static_cast<QScrollArea *>(widget);
        area->setFixedSize(
            area->minimumSize().expandedTo(area->widget()->sizeHint() + AreaFrame(area)));
        // It needs no scroll bar, yet may judge that it does at a size on the way there.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (auto *chart = qobject_cast<ChartWidget *>(widget))
        chart->setDrawingScale(Factor);
}

void FormScale::apply(double factor)
{
    if (!Window)
        return;
    Factor = factor;
    IsScaled = true;
    Applying = true;
    // The lengths first, then the fonts: a widget that sizes itself to its texts when its
    // font changes (a table's columns) has the last word. The fonts in the order recorded,
    // parents first: a font set on a parent reaches the children that have none of their
    // own before those that have one get theirs.
    for (const WidgetRecord &record : Widgets)
        if (record.widget)
            ApplyGeometry(record);
    for (const WidgetRecord &record : Widgets)
        if (record.widget)
            ApplyFont(record);
    for (const LayoutRecord &record : Layouts) {
        QLayout *layout = record.layout;
        if (!layout)
            continue;
        const QMargins &m = record.margins;
        layout->setContentsMargins(Scaled(m.left(), factor), Scaled(m.top(), factor),
                                   Scaled(m.right(), factor), Scaled(m.bottom(), factor));
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->setHorizontalSpacing(Scaled(record.horizontal, factor));
            grid->setVerticalSpacing(Scaled(record.vertical, factor));
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            form->setHorizontalSpacing(Scaled(record.horizontal, factor));
            form->setVerticalSpacing(Scaled(record.vertical, factor));
        } else {
            layout->setSpacing(Scaled(record.horizontal, factor));
        }
    }
    ActivateLayouts();
    Applying = false;
}

void FormScale::restore()
{
    if (!Window)
        return;
    Applying = true;
    // As in apply: the lengths, then the fonts.
    for (const WidgetRecord &record : Widgets) {
        QWidget *widget = record.widget;
        if (!widget)
            continue;
        if (widget != Window || !widget->layout()) {
            widget->setMinimumSize(record.minimum);
            widget->setMaximumSize(record.maximum);
        }
        if (record.placed)
            widget->setGeometry(record.geometry);
    }
    for (const WidgetRecord &record : Widgets) {
        QWidget *widget = record.widget;
        if (!widget)
            continue;
        if (record.ownFont && widget != Window)
            widget->setFont(record.font);
        else if (TakesWindowFont(record))
            widget->setFont(QFont()); // inherited again, as before
        if (auto *chart = qobject_cast<ChartWidget *>(widget))
            chart->setDrawingScale(1.0);
        if (record.showsAll) {
            auto *area = static_cast<QScrollArea *>(widget);
            area->setHorizontalScrollBarPolicy(record.across);
            area->setVerticalScrollBarPolicy(record.down);
        }
    }
    for (const LayoutRecord &record : Layouts) {
        QLayout *layout = record.layout;
        if (!layout)
            continue;
        layout->setContentsMargins(record.margins);
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            grid->setHorizontalSpacing(record.horizontal);
            grid->setVerticalSpacing(record.vertical);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            form->setHorizontalSpacing(record.horizontal);
            form->setVerticalSpacing(record.vertical);
        } else {
            layout->setSpacing(record.horizontal);
        }
    }
    ActivateLayouts();
    Factor = 1.0;
    IsScaled = false;
    Applying = false;
}

void FormScale::ActivateLayouts()
{
    // At once rather than at the next turn of the event loop, so that the window is
    // measured and shown at its new size, never first at the old one.
    if (Window && Window->layout())
        Window->layout()->activate();
}

bool FormScale::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!IsScaled || Applying
        || (type != QEvent::FontChange && type != QEvent::Move && type != QEvent::Resize))
        return false;
    for (WidgetRecord &record : Widgets) {
        if (record.widget != watched)
            continue;
        QWidget *widget = record.widget;
        Applying = true;
        if (type == QEvent::FontChange && widget != Window && widget->testAttribute(Qt::WA_SetFont)
            && widget->font() != ShownFont(record)) {
            record.font = widget->font();
            record.ownFont = true;
            widget->setFont(ShownFont(record));
        } else if (type != QEvent::FontChange && record.placed) {
            const QRect target = ScaledRect(record.geometry, Factor);
            if (widget->geometry() != target)
                widget->setGeometry(target);
        }
        Applying = false;
        break;
    }
    return false;
}

} // namespace obrylan
