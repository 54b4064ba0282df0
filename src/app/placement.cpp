// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens on a screen: its designed position, unless that leaves part of it
// off the screen. Moves windows, never resizes them.
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace obrylan {

namespace {

// One axis: the start of a span of `length` placed at `start`, within [low, low + room).
int Fit(int start, int length, int low, int room)
{
    if (length >= room)
        return low; // the beginning in view: the title bar, the menu, the left edge
    return std::clamp(start, low, low + room - length);
}

QRect AvailableAt(const QWidget *window, const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Waits for the window manager's frame around a shown window, places the window once more
// with it, and goes away: later moves are the user's.
class FrameWatcher : public QObject
{
public:
    FrameWatcher(QWidget *window, const QPoint &designed) : QObject(window), Designed(designed)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            && window->isVisible() && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            deleteLater();
            const QRect frame(Designed, window->frameGeometry().size() + FrameRounding(window));
            const QRect available = AvailableAt(window, Designed);
            const QPoint target = available.isValid() ? FitOnScreen(frame, available) : Designed;
            if (target != window->pos())
                window->move(target);
        }
        return false;
    }

private:
    QPoint Designed;
};

} // namespace

QPoint FitOnScreen(const QRect &frame, const QRect &available)
{
    return {Fit(frame.left(), frame.width(), available.left(), available.width()),
            Fit(frame.top(), frame.height(), available.top(), available.height())};
}

QSize FrameRounding(const QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    return ratio == std::floor(ratio) ? QSize(0, 0) : QSize(1, 1);
}

void PlaceOnScreen(QWidget *window, const QPoint &designed)
{
    const QRect available = AvailableAt(window, designed);
    const QSize outer = window->frameGeometry().size() + FrameRounding(window);
    window->move(available.isValid() ? FitOnScreen(QRect(designed, outer), available) : designed);
    new FrameWatcher(window, designed);
}

} // namespace obrylan
