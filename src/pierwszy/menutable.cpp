// SPDX-License-Identifier: GPL-3.0-or-later
#include "menutable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace form1 {

// Walks MenuItems in order and links each row to its slot through object names. The form's menus
// must exist before the call, since only actions are made here. An action made for a menu is
// appended to it, so row order becomes the order on screen.
void ConnectMenuItems(TForm1 *window)
{
    for (const MenuItem &item : MenuItems) {
        const QString name = QString::fromLatin1(item.name);
        // These rows carry a null handler, so there is nothing to connect.
        if (item.run == MenuRun::Submenu)
            continue;
        if (item.run == MenuRun::MenuOpens) {
            QObject::connect(window->findChild<QMenu *>(name), &QMenu::aboutToShow, window,
                             item.handler);
            continue;
        }
        QAction *action = window->findChild<QAction *>(name);
        if (!action) {
            // An item the form does not hold: made here, at the end of its menu (on the bar,
            // before "Zakończ").
            action = new QAction(QString::fromUtf8(item.caption), window);
            // Under this name later findChild lookups find the new action like one from the form.
            action->setObjectName(name);
            action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
            window->addAction(action);
            const QString menu = QString::fromLatin1(item.menu);
            if (menu == QLatin1String("MainMenu1"))
                window->menuBar()->insertAction(window->findChild<QAction *>(
                                                    QStringLiteral("Koniecpracy1")),
                                                action);
            else
                window->findChild<QMenu *>(menu)->addAction(action);
        }
        QObject::connect(action, &QAction::triggered, window, item.handler);
    }
}

} // namespace form1
