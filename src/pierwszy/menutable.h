// SPDX-License-Identifier: GPL-3.0-or-later
// Every item of the main window's menus and every action of its own, once: its objectName, the
// menu it sits in and its handler. The form's items take their caption, keys and place from
// the form; the program's own items are made from their row alone. The constructor connects
// (and makes) each action from here; the tests read the same rows.
#pragma once

#include "pierwszy.h"

#include <QKeySequence>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

class QAction;

namespace form1 {

// What the item runs: its action's `triggered`; for a submenu, its opening or nothing.
enum class MenuRun { Triggered, MenuOpens, Submenu };

// A row's handler. Whether it is set is known apart from the pointer, since a function's
// address is not a constant to compare in every build (an instrumented one); a row that
// writes `nullptr` does not compile.
struct MenuHandler {
    void (TForm1::*slot)() = nullptr;
    bool set = false;
    constexpr MenuHandler() = default;
    constexpr MenuHandler(void (TForm1::*handler)()) : slot(handler), set(true) {}
    MenuHandler(std::nullptr_t) = delete;
};

struct MenuItem {
    const char *name; // objectName of the action, or of the submenu for MenuOpens and Submenu
    // objectName of the menu holding it: "MainMenu1" is the bar; "" is an action of the window
    // in no menu of the bar (its keys work anywhere in the window; context menus offer it).
    const char *menu;
    MenuHandler handler{}; // unset only for a plain submenu
    MenuRun run = MenuRun::Triggered;
    // Information items show one message box and change nothing else.
    bool information = false;

    // Set only for the program's own items, made from the row; an item of the form has its
    // caption, keys and look in pierwszy.ui and nothing of them here.
    // UTF-8, with '&' before the access key; marked for the translators in the form's context,
    // the one its own captions are in.
    const char *caption = nullptr;
    const char *keys = ""; // QKeySequence::PortableText, "; " between several
    QKeySequence::StandardKey standardKeys = QKeySequence::UnknownKey; // the platform's keys
    bool checkable = false;
    bool separatorBefore = false;

    constexpr bool own() const { return caption != nullptr; }
};

// In the order of the menus, each submenu before its items; the window's own actions last.
inline constexpr MenuItem MenuItems[] = {
    // The form's menus: their items, captions and keys are the form's.
    {.name = "Prezentacjafunkcji1", .menu = "MainMenu1", .run = MenuRun::Submenu},
    {.name = "Prezentacjawielomianu1",
     .menu = "Prezentacjafunkcji1",
     .handler = &TForm1::Prezentacjawielomianu1Click},
    {.name = "Wasnociwielomianu1",
     .menu = "Prezentacjafunkcji1",
     .handler = &TForm1::Wasnociwielomianu1Click,
     .information = true},
    {.name = "Skalowaniewykresu1",
     .menu = "Prezentacjafunkcji1",
     .handler = &TForm1::Skalowaniewykresu1Click,
     .information = true},
    {.name = "Oznaczenianawykresie1",
     .menu = "Prezentacjafunkcji1",
     .handler = &TForm1::Oznaczenianawykresie1Click,
     .information = true},
    {.name = "Metodyiteracyjne1", .menu = "MainMenu1", .run = MenuRun::Submenu},
    {.name = "Metodabisekcji1", .menu = "Metodyiteracyjne1", .handler = &TForm1::Metodabisekcji1Click},
    {.name = "Metodasiecznych1", .menu = "Metodyiteracyjne1", .handler = &TForm1::Metodasiecznych1Click},
    {.name = "MetodaNewtona1", .menu = "Metodyiteracyjne1", .handler = &TForm1::MetodaNewtona1Click},
    {.name = "Opismetod2",
     .menu = "MainMenu1",
     .handler = &TForm1::Opismetod2Click,
     .run = MenuRun::MenuOpens},
    {.name = "Metodyiteracyjne2",
     .menu = "Opismetod2",
     .handler = &TForm1::Metodyiteracyjne2Click,
     .information = true},
    {.name = "Metodapoowienia1",
     .menu = "Opismetod2",
     .handler = &TForm1::Metodapoowienia1Click,
     .information = true},
    {.name = "Metodasiecznych2",
     .menu = "Opismetod2",
     .handler = &TForm1::Metodasiecznych2Click,
     .information = true},
    {.name = "MetodaNewtona2",
     .menu = "Opismetod2",
     .handler = &TForm1::MetodaNewtona2Click,
     .information = true},
    {.name = "Porwnaniemetod1", .menu = "MainMenu1", .handler = &TForm1::Porwnaniemetod1Click},
    {.name = "Pomoc2", .menu = "MainMenu1", .run = MenuRun::Submenu},
    {.name = "Pomoc1", .menu = "Pomoc2", .handler = &TForm1::Pomoc1Click, .information = true},
    {.name = "Oautorze1", .menu = "Pomoc2", .handler = &TForm1::Oautorze1Click, .information = true},

    // The program's own menu, the one addition to the bar (just before "Zakończ"), and its
    // items: made from these rows.
    {.name = "Narzedzia1",
     .menu = "MainMenu1",
     .run = MenuRun::Submenu,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Narzędzia")},
    {.name = "Wlasnafunkcja1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Wlasnafunkcja1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "Własna &funkcja…"),
     .keys = "Ctrl+F"},
    {.name = "Wielomianprogramu1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Wielomianprogramu1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "Wielomian pro&gramu")},
    {.name = "Poprzednikrok1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Poprzednikrok1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Poprzedni krok"),
     .keys = "Backspace"},
    {.name = "Odtwarzaj1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Odtwarzaj1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "Odtwa&rzaj"),
     .keys = "F5"},
    {.name = "Tempo1",
     .menu = "Narzedzia1",
     .run = MenuRun::Submenu,
     .caption = QT_TRANSLATE_NOOP("TForm1", "T&empo")},
    {.name = "Tempo05s1",
     .menu = "Tempo1",
     .handler = &TForm1::Tempo05s1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&0,5 s"),
     .checkable = true},
    {.name = "Tempo1s1",
     .menu = "Tempo1",
     .handler = &TForm1::Tempo1s1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&1 s"),
     .checkable = true},
    {.name = "Tempo2s1",
     .menu = "Tempo1",
     .handler = &TForm1::Tempo2s1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&2 s"),
     .checkable = true},
    {.name = "Tempo3s1",
     .menu = "Tempo1",
     .handler = &TForm1::Tempo3s1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&3 s"),
     .checkable = true},
    {.name = "Wlasnystart1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Wlasnystart1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Własny start…")},
    {.name = "Basenyprzyciagania1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Basenyprzyciagania1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Baseny przyciągania"),
     .checkable = true},
    {.name = "Zbieznoscmetod1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Zbieznoscmetod1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "Zbieżność &metod"),
     .keys = "Ctrl+L",
     .separatorBefore = true},
    {.name = "Drukuj1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Drukuj1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Drukuj…"),
     .keys = "Ctrl+P",
     .separatorBefore = true},
    {.name = "ZapiszPDF1",
     .menu = "Narzedzia1",
     .handler = &TForm1::ZapiszPDF1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Zapisz jako PDF…"),
     .keys = "Ctrl+Shift+S"},
    {.name = "Kopiujdlaarkusza1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Kopiujdlaarkusza1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Kopiuj dla arkusza")},
    {.name = "Trybrzutnika1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Trybrzutnika1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Tryb rzutnika"),
     .keys = "F11",
     .checkable = true,
     .separatorBefore = true},
    {.name = "Jezyk1",
     .menu = "Narzedzia1",
     .run = MenuRun::Submenu,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Język"),
     .separatorBefore = true},
    // Each language named in its own language, in both.
    {.name = "Polski1",
     .menu = "Jezyk1",
     .handler = &TForm1::Polski1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&Polski"),
     .checkable = true},
    {.name = "English1",
     .menu = "Jezyk1",
     .handler = &TForm1::English1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "&English"),
     .checkable = true},
    {.name = "Onarzedziach1",
     .menu = "Narzedzia1",
     .handler = &TForm1::Onarzedziach1Click,
     .information = true,
     .caption = QT_TRANSLATE_NOOP("TForm1", "O &narzędziach…"),
     .separatorBefore = true},

    // The form's last item of the bar.
    {.name = "Koniecpracy1", .menu = "MainMenu1", .handler = &TForm1::Koniecpracy1Click},

    // The window's own actions in no menu of the bar; the context menus offer them.
    {.name = "Kopiujtabelwynikw1",
     .menu = "",
     .handler = &TForm1::Kopiujtabelwynikw1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "Kopiuj tabelę wyników"),
     .standardKeys = QKeySequence::Copy},
    {.name = "Zacznijstad1",
     .menu = "",
     .handler = &TForm1::Zacznijstad1Click,
     .caption = QT_TRANSLATE_NOOP("TForm1", "Zacznij &stąd")},
};

// A row that cannot run is a build error, not a crash when the item is chosen.
static_assert(std::ranges::all_of(MenuItems,
                                  [](const MenuItem &item) {
                                      return (item.run == MenuRun::Submenu) == !item.handler.set;
                                  }),
              "every menu item but a plain submenu needs its handler, and a submenu has none");
// One copy of each caption: the form's items take theirs from the form.
static_assert(std::ranges::all_of(MenuItems,
                                  [](const MenuItem &item) {
                                      return item.own()
                                             || (item.keys[0] == '\0'
                                                 && item.standardKeys == QKeySequence::UnknownKey
                                                 && !item.checkable && !item.separatorBefore);
                                  }),
              "an item of the form has its caption, keys and look in pierwszy.ui, not here");
static_assert(std::ranges::all_of(MenuItems,
                                  [](const MenuItem &item) {
                                      return item.menu[0] != '\0'
                                             || (item.own() && item.run == MenuRun::Triggered);
                                  }),
              "an action in no menu is the program's own, run when triggered");

// Access keys that two items of one level share as the form was designed: pressing the
// key again moves on to the other.
inline const std::pair<const char *, const char *> SharedAccessKeys[] = {
    {"Metodyiteracyjne1", "Pomoc2"},
    {"Pomoc1", "Oautorze1"},
};

// Makes the program's own actions and menu from their rows and connects every item of the
// table to its handler.
void ConnectMenuItems(TForm1 *window);

// The caption of the program's own item of that name, in the language of the windows.
QString OwnCaption(const char *name);
// Writes the captions of the program's own items again, in the language of the windows (the
// form's items are the form's to write).
void WriteOwnCaptions(TForm1 *window);

// The window's action of that row, made by ConnectMenuItems or by the form.
QAction *MenuAction(const TForm1 *window, const char *name);

} // namespace form1
