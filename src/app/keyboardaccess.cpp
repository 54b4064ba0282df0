// SPDX-License-Identifier: GPL-3.0-or-later
// Return on a focused button and Shift+F10 for the context menu, for any window.
#include "keyboardaccess.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace obrylan {

namespace {

// Installed on each push button: Return and keypad Enter click it at once, as a dialog's
// button clicks on Return; held down, the key presses it once, as Space does.
class ReturnPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        key->accept();
        return true;
    }
};

// As the window system sends the Menu key's menu: to the widget with the focus (or the
// window), at its text cursor, passed on to its parents while none opens one.
void OpenKeyboardContextMenu(QWidget *window)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    if (!target->isEnabled())
        return;
    const QPoint pos = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

} // namespace

void AddKeyboardAccess(QWidget *window)
{
    auto *filter = new ReturnPressesButton(window);
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->installEventFilter(filter);

    // The Menu key reaches the window as a context menu event already (Qt's platform sends
    // it); Shift+F10 is only a key, so it is given the same meaning here.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    QObject::connect(menuKey, &QShortcut::activated, window,
                     [window] { OpenKeyboardContextMenu(window); });
}

} // namespace obrylan
