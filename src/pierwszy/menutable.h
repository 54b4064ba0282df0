// SPDX-License-Identifier: GPL-3.0-or-later
// Every item of the main window's menus, once: its action's objectName, the menu it sits in,
// its caption with the access key's '&', its shortcut and its handler. The constructor
// connects each action from here (and makes the action, in its menu, when the form has none
// of that name); the tests read the same rows for the captions, the access keys, the
// connections and the information boxes.
#pragma once

#include "pierwszy.h"

#include <utility>

namespace form1 {

// What the item runs: its action's `triggered`; for a submenu, its opening or nothing.
enum class MenuRun { Triggered, MenuOpens, Submenu };

struct MenuItem {
    const char *name;          // objectName of the action, or of the submenu for MenuOpens
    const char *menu;          // objectName of the menu holding it; "MainMenu1" is the bar
    const char *caption;       // UTF-8, with '&' before the access key
    const char *keys;          // QKeySequence::PortableText; "" for none
    void (TForm1::*handler)(); // null for a plain submenu
    MenuRun run = MenuRun::Triggered;
    // Information items show one message box and change nothing else.
    bool information = false;
};

// In the order of the menus, each submenu before its items. A new item of the program's own menu is
// one more row with menu "Narzedzia1" (and its handler, a slot of TForm1 with its caption as a
// comment).
inline const MenuItem MenuItems[] = {
    {"Prezentacjafunkcji1", "MainMenu1", "&Prezentacja funkcji", "", nullptr, MenuRun::Submenu},
    {"Prezentacjawielomianu1", "Prezentacjafunkcji1", "&Prezentacja wielomianu", "",
     &TForm1::Prezentacjawielomianu1Click},
    {"Wasnociwielomianu1", "Prezentacjafunkcji1", "&Własności wielomianu", "",
     &TForm1::Wasnociwielomianu1Click, MenuRun::Triggered, true},
    {"Skalowaniewykresu1", "Prezentacjafunkcji1", "&Skalowanie wykresu", "",
     &TForm1::Skalowaniewykresu1Click, MenuRun::Triggered, true},
    {"Oznaczenianawykresie1", "Prezentacjafunkcji1", "&Oznaczenia na wykresie", "",
     &TForm1::Oznaczenianawykresie1Click, MenuRun::Triggered, true},
    {"Metodyiteracyjne1", "MainMenu1", "&Metody iteracyjne", "", nullptr, MenuRun::Submenu},
    {"Metodabisekcji1", "Metodyiteracyjne1", "Metoda &połowienia", "", &TForm1::Metodabisekcji1Click},
    {"Metodasiecznych1", "Metodyiteracyjne1", "Metoda &siecznych", "", &TForm1::Metodasiecznych1Click},
    {"MetodaNewtona1", "Metodyiteracyjne1", "Metoda &Newtona", "", &TForm1::MetodaNewtona1Click},
    {"Opismetod2", "MainMenu1", "&Opis metod", "", &TForm1::Opismetod2Click, MenuRun::MenuOpens},
    {"Metodyiteracyjne2", "Opismetod2", "Metody &iteracyjne", "", &TForm1::Metodyiteracyjne2Click,
     MenuRun::Triggered, true},
    {"Metodapoowienia1", "Opismetod2", "Metoda &połowienia", "", &TForm1::Metodapoowienia1Click,
     MenuRun::Triggered, true},
    {"Metodasiecznych2", "Opismetod2", "Metoda &siecznych", "", &TForm1::Metodasiecznych2Click,
     MenuRun::Triggered, true},
    {"MetodaNewtona2", "Opismetod2", "Metoda &Newtona", "", &TForm1::MetodaNewtona2Click,
     MenuRun::Triggered, true},
    {"Porwnaniemetod1", "MainMenu1", "Po&równanie metod", "", &TForm1::Porwnaniemetod1Click},
    {"Pomoc2", "MainMenu1", "Po&moc", "", nullptr, MenuRun::Submenu},
    {"Pomoc1", "Pomoc2", " &Obrylan - Pomoc", "", &TForm1::Pomoc1Click, MenuRun::Triggered, true},
    {"Oautorze1", "Pomoc2", "&O programie ...", "", &TForm1::Oautorze1Click, MenuRun::Triggered, true},
    // The program's own menu, the one addition to the bar.
    {"Narzedzia1", "MainMenu1", "&Narzędzia", "", nullptr, MenuRun::Submenu},
    {"Poprzednikrok1", "Narzedzia1", "&Poprzedni krok", "Backspace", &TForm1::Poprzednikrok1Click},
    {"Wlasnystart1", "Narzedzia1", "&Własny start…", "", &TForm1::Wlasnystart1Click},
    {"Basenyprzyciagania1", "Narzedzia1", "&Baseny przyciągania", "",
     &TForm1::Basenyprzyciagania1Click},
    {"Zbieznoscmetod1", "Narzedzia1", "Zbieżność &metod", "Ctrl+L", &TForm1::Zbieznoscmetod1Click},
    {"Drukuj1", "Narzedzia1", "&Drukuj…", "Ctrl+P", &TForm1::Drukuj1Click},
    {"ZapiszPDF1", "Narzedzia1", "&Zapisz jako PDF…", "Ctrl+Shift+S", &TForm1::ZapiszPDF1Click},
    {"Kopiujdlaarkusza1", "Narzedzia1", "&Kopiuj dla arkusza", "", &TForm1::Kopiujdlaarkusza1Click},
    {"Koniecpracy1", "MainMenu1", "Z&akończ", "Alt+F4", &TForm1::Koniecpracy1Click},
};

// Access keys that two items of one level share as the form was designed: pressing the
// key again moves on to the other.
inline const std::pair<const char *, const char *> SharedAccessKeys[] = {
    {"Metodyiteracyjne1", "Pomoc2"},
    {"Pomoc1", "Oautorze1"},
};

// Connects every item of the table to its handler, making the actions the form lacks.
void ConnectMenuItems(TForm1 *window);

} // namespace form1
