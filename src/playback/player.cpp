// SPDX-License-Identifier: GPL-3.0-or-later
// "Odtwarzaj": a timer pressing a window's step; it stops itself at the last step, at a step
// that cannot be taken, and at the user's next key or click.
#include "player.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace obrylan {

Player::Player(std::function<void()> step, std::function<bool()> canStep, QObject *parent)
    : QObject(parent), m_step(std::move(step)), m_canStep(std::move(canStep))
{
    m_timer.setInterval(DefaultPlaybackPace);
    connect(&m_timer, &QTimer::timeout, this, &Player::tick);
}

Player::~Player()
{
    if (running())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Player::setPace(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void Player::toggle()
{
    if (running())
        stop();
    else if (!m_stoppedByInput)
        start();
}

void Player::start()
{
    if (running() || !m_canStep())
        return;
    m_step();
    if (!m_canStep())
        return; // that was the last step
    m_timer.start();
    QCoreApplication::instance()->installEventFilter(this);
    emit runningChanged(true);
}

void Player::stop()
{
    if (!running())
        return;
    m_timer.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    emit runningChanged(false);
}

void Player::tick()
{
    if (m_canStep())
        m_step();
    if (!m_canStep())
        stop();
}

bool Player::IsAction(QObject *watched, QEvent *event)
{
    const bool inMenu = qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        // A modifier alone, or moving through a menu, does nothing yet.
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return !inMenu;
        default:
            return true;
        }
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Opening a menu to look at it leaves the playing on; choosing an item stops it.
        return !inMenu;
    case QEvent::MouseButtonRelease:
        return qobject_cast<QMenu *>(watched) != nullptr;
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool Player::eventFilter(QObject *watched, QEvent *event)
{
    // Only widgets' events: a window's key reaches the window and then its focus widget.
    // Qt sends a key's ShortcutOverride itself, not as the window system's event.
    const bool input = event->spontaneous() || event->type() == QEvent::ShortcutOverride;
    if (running() && watched->isWidgetType() && input && IsAction(watched, event)) {
        stop();
        m_stoppedByInput = true;
        // Cleared once the event that stopped it has been handled (its shortcut included).
        QMetaObject::invokeMethod(
            this, [this] { m_stoppedByInput = false; }, Qt::QueuedConnection);
    }
    return false;
}

} // namespace obrylan
