// SPDX-License-Identifier: GPL-3.0-or-later
// A window's own action, as every window makes them: named, with its caption and keys,
// added to the window so that its keys work there, and calling the window's handler.
// Knows no window of the program.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace obrylan {

template <class Window>
QAction *AddWindowAction(Window *window, const char *name, const QString &caption,
                         const QList<QKeySequence> &keys, void (Window::*handler)())
{
    auto *action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, handler);
    return action;
}

} // namespace obrylan
