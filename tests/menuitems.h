// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests that open context menus: the items of a menu as a user reads them.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>

#include <functional>

// An item's text as it reads: without the access key's '&'.
inline QString Shown(const QAction *action)
{
    return action->text().remove(QLatin1Char('&'));
}

// The texts of the menu's items, separators left out.
inline QStringList Texts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts.append(Shown(action));
    return texts;
}

// The item with that text, with or without its '&', or null.
inline QAction *Item(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions())
        if (action->text() == text || Shown(action) == text)
            return action;
    return nullptr;
}

// Runs `open` (a key or an event that opens a context menu) and returns the items of the
// menu that opened (none when none did), after choosing `trigger` in it if given.
inline QStringList MenuOpenedBy(const std::function<void()> &open, const QString &trigger = {})
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            texts = Texts(*menu);
            if (QAction *action = Item(*menu, trigger))
                action->trigger();
            menu->close();
        }
    });
    open();
    return texts;
}
