// SPDX-License-Identifier: GPL-3.0-or-later
// The children's masks, worked out again whenever a child's place or stacking changes.
#include "coveredpixels.h"

#include <QEvent>
#include <QList>
#include <QRegion>
#include <QWidget>

namespace obrylan {

namespace {

class CoveredPixels : public QObject
{
public:
    explicit CoveredPixels(QWidget *container) : QObject(container), Container(container)
    {
        container->installEventFilter(this);
        for (QObject *child : container->children())
            child->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == Container)
                static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
            schedule();
            break;
        case QEvent::ChildRemoved:
        case QEvent::ZOrderChange:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched != Container || event->type() == QEvent::ChildRemoved)
                schedule();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window shown, or scaled, tells every child at once: the masks are worked out once
    // after the lot, and only when a place or the order has changed.
    void schedule()
    {
        if (Scheduled)
            return;
        Scheduled = true;
        QMetaObject::invokeMethod(this, &CoveredPixels::update, Qt::QueuedConnection);
    }

    // Later siblings lie above earlier ones: children() is the stacking order.
    void update()
    {
        Scheduled = false;
        QList<QWidget *> widgets;
        QList<QRect> places;
        for (QObject *child : Container->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow() && !w->isHidden()) {
                widgets.append(w);
                places.append(w->geometry());
            }
        if (widgets == Widgets && places == Places)
            return;
        Widgets = widgets;
        Places = places;
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            QWidget *below = widgets[i];
            const QRect own = places[i];
            QRegion covered;
            for (qsizetype j = i + 1; j < widgets.size(); ++j)
                if (const QRect over = own.intersected(places[j]); !over.isEmpty())
                    covered += over.translated(-own.topLeft());
            const QRegion shown = QRegion(below->rect()) - covered;
            if (covered.isEmpty()) {
                if (!below->mask().isEmpty())
                    below->clearMask();
            } else if (below->mask() != shown) {
                below->setMask(shown);
            }
        }
    }

    QWidget *Container;
    bool Scheduled = false;
    QList<QWidget *> Widgets;
    QList<QRect> Places;
};

} // namespace

void HideCoveredPixels(QWidget *container)
{
    new CoveredPixels(container);
}

} // namespace obrylan
