// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the main window's menus from the table: the program's own menu and actions made from
// their rows, in the place the rows give them, and every item connected to its handler.
#include "menutable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <iterator>

namespace form1 {

namespace {

QString Name(const char *name)
{
    return QString::fromLatin1(name);
}

// The action that stands for the row in its menu: its own, or its submenu's.
QAction *PlaceOf(const TForm1 *window, const MenuItem &item)
{
    if (item.run == MenuRun::Triggered)
        return MenuAction(window, item.name);
    const auto *menu = window->findChild<QMenu *>(Name(item.name));
    return menu ? menu->menuAction() : nullptr;
}

// An item of ours goes before the next row of its menu that is already there (the form's
// "Zakończ" for the program's menu on the bar), else at the end.
void Place(TForm1 *window, const MenuItem &item, QAction *action)
{
    const std::string_view menuName(item.menu);
    QWidget *menu = menuName == "MainMenu1" ? static_cast<QWidget *>(window->menuBar())
                                            : window->findChild<QMenu *>(Name(item.menu));
    QAction *before = nullptr;
    for (auto row = std::find_if(std::begin(MenuItems), std::end(MenuItems),
                                 [&](const MenuItem &r) { return &r == &item; });
         !before && ++row != std::end(MenuItems);)
        if (menuName == row->menu)
            before = PlaceOf(window, *row);
    if (item.separatorBefore) {
        auto *separator = new QAction(menu);
        separator->setSeparator(true);
        menu->insertAction(before, separator);
    }
    menu->insertAction(before, action);
}

// Through the translator, in the form's context, as the form's own captions go.
QString Caption(const MenuItem &item)
{
    return QCoreApplication::translate("TForm1", item.caption);
}

// The program's own action (or submenu) of the row, with its caption, keys and look.
QAction *MakeOwn(TForm1 *window, const MenuItem &item)
{
    const QString caption = Caption(item);
    QAction *action = nullptr;
    if (item.run == MenuRun::Submenu) {
        auto *menu = new QMenu(caption, window->menuBar());
        menu->setObjectName(Name(item.name));
        action = menu->menuAction();
    } else {
        action = new QAction(caption, window);
        action->setObjectName(Name(item.name));
        action->setCheckable(item.checkable);
        action->setShortcuts(item.standardKeys != QKeySequence::UnknownKey
                                 ? QKeySequence::keyBindings(item.standardKeys)
                                 : QKeySequence::listFromString(QString::fromLatin1(item.keys),
                                                                QKeySequence::PortableText));
        // Its keys work wherever the focus is in the window, whether a menu holds it or not.
        window->addAction(action);
    }
    if (item.menu[0] != '\0')
        Place(window, item, action);
    return action;
}

} // namespace

QString OwnCaption(const char *name)
{
    const auto row = std::find_if(std::begin(MenuItems), std::end(MenuItems),
                                  [&](const MenuItem &item) {
                                      return item.own() && std::string_view(item.name) == name;
                                  });
    return row != std::end(MenuItems) ? Caption(*row) : QString();
}

void WriteOwnCaptions(TForm1 *window)
{
    for (const MenuItem &item : MenuItems) {
        if (!item.own())
            continue;
        if (item.run == MenuRun::Submenu)
            window->findChild<QMenu *>(Name(item.name))->setTitle(Caption(item));
        else
            MenuAction(window, item.name)->setText(Caption(item));
    }
}

QAction *MenuAction(const TForm1 *window, const char *name)
{
    return window->findChild<QAction *>(Name(name), Qt::FindDirectChildrenOnly);
}

void ConnectMenuItems(TForm1 *window)
{
    for (const MenuItem &item : MenuItems) {
        if (item.own())
            MakeOwn(window, item);
        if (item.run == MenuRun::MenuOpens)
            QObject::connect(window->findChild<QMenu *>(Name(item.name)), &QMenu::aboutToShow,
                             window, item.handler.slot);
        else if (item.run == MenuRun::Triggered)
            QObject::connect(MenuAction(window, item.name), &QAction::triggered, window,
                             item.handler.slot);
    }
}

} // namespace form1
