// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests that open context menus: the items of a menu as a user reads them.
#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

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
