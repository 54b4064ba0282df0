// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests that open context menus: the items of a menu as a user reads them.
#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

// The texts of the menu's items, separators left out.
inline QStringList Texts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// The item with that text, or null.
inline QAction *Item(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
