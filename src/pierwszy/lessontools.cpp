// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's lesson tools: stepping by itself at a chosen pace, and the list of the
// program's own tools with their keys.
#include "pierwszy.h"

#include "menutable.h"

#include "app/messageseam.h"
#include "language/language.h"
#include "playback/player.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>

using namespace obrylan;
using namespace form1;

namespace {

// A key as the menus show it.
QString Native(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

// Stepping by itself: the player presses "Następny krok" until the steps end or the user acts.
void TForm1::Odtwarzaj1Click()
{
    Player->toggle();
}

void TForm1::Tempo05s1Click()
{
    SetPlaybackPace(PlaybackPaces[0]);
}

void TForm1::Tempo1s1Click()
{
    SetPlaybackPace(PlaybackPaces[1]);
}

void TForm1::Tempo2s1Click()
{
    SetPlaybackPace(PlaybackPaces[2]);
}

void TForm1::Tempo3s1Click()
{
    SetPlaybackPace(PlaybackPaces[3]);
}

void TForm1::ShowPlayCaption()
{
    MenuAction(this, "Odtwarzaj1")
        ->setText(Player->running() ? tr("Zat&rzymaj") : OwnCaption("Odtwarzaj1"));
}

// One pace ticked, the player's.
void TForm1::SetPlaybackPace(int milliseconds)
{
    Player->setPace(milliseconds);
    const char *names[] = {"Tempo05s1", "Tempo1s1", "Tempo2s1", "Tempo3s1"};
    for (std::size_t i = 0; i < PlaybackPaces.size(); ++i)
        MenuAction(this, names[i])->setChecked(PlaybackPaces[i] == milliseconds);
}

// The language of every window, switched in place: each open window retranslates itself.
void TForm1::Polski1Click()
{
    ChooseLanguage(Language::Polish);
}

void TForm1::English1Click()
{
    ChooseLanguage(Language::English);
}

// The language already chosen changes nothing, and its item stays ticked.
void TForm1::ChooseLanguage(Language language)
{
    SetLanguage(language);
    ShowLanguageChoice();
}

// One language ticked, the one the windows speak.
void TForm1::ShowLanguageChoice()
{
    MenuAction(this, "Polski1")->setChecked(CurrentLanguage() == Language::Polish);
    MenuAction(this, "English1")->setChecked(CurrentLanguage() == Language::English);
}

// Every tool of the program's own, where it is and its keys; the keys as the actions have them.
void TForm1::Onarzedziach1Click()
{
    const auto key = [this](const char *name) {
        return MenuAction(this, name)->shortcut().toString(QKeySequence::NativeText);
    };
    const QString text =
        tr("Narzędzia programu: w menu „Narzędzia” i w menu prawego przycisku myszy\n"
           "(Shift+F10 lub klawisz menu otwiera je z klawiatury).\n\n"
           "W oknie głównym:\n"
           "  Ctrl + kliknięcie wykresu – własny punkt startowy metody\n"
           "      (także „Zacznij stąd” w menu wykresu i „Własny start…”)\n"
           "  %1 – Poprzedni krok\n"
           "  %2 – Odtwarzaj: kolejne kroki same, w tempie z „Tempo”;\n"
           "      dowolny klawisz lub kliknięcie zatrzymuje\n"
           "  %3, %4, %5 – powiększ, pomniejsz, przywróć skalę wykresu\n"
           "      (także kółko myszy i przeciąganie prostokąta)\n"
           "  %6 – Własna funkcja…\n"
           "  %7 – Zbieżność metod\n"
           "  %8 – Drukuj…,  %9 – Zapisz jako PDF…\n"
           "  %10 – Kopiuj tabelę wyników; „Kopiuj dla arkusza” w „Narzędziach”\n"
           "  %11 – Tryb rzutnika (Esc kończy go)\n"
           "  „Baseny przyciągania” – w „Narzędziach” i w menu wykresu\n\n"
           "W oknie „Porównanie metod” (menu prawego przycisku):\n"
           "  Backspace – Poprzedni krok,  F5 – Odtwarzaj,  Ctrl+L – Zbieżność metod,\n"
           "  Ctrl+C – Kopiuj wyniki,  Ctrl+Shift+S – Zapisz jako PDF…;\n"
           "  klawisze powiększenia działają na trzech wykresach naraz\n\n"
           "W oknie „Zbieżność metod”:\n"
           "  Ctrl+C – Kopiuj tabelę,  Ctrl+Shift+C – Kopiuj wykres,  Esc – zamknij;\n"
           "  za oknem „Porównanie metod” także Alt+K, Backspace i Alt+Z jak w nim")
            .arg(key("Poprzednikrok1"), key("Odtwarzaj1"), Native(Qt::CTRL | Qt::Key_Plus),
                 Native(Qt::CTRL | Qt::Key_Minus), Native(Qt::CTRL | Qt::Key_0),
                 key("Wlasnafunkcja1"), key("Zbieznoscmetod1"), key("Drukuj1"), key("ZapiszPDF1"),
                 key("Kopiujtabelwynikw1"), key("Trybrzutnika1"));
    ShowMessage(this, tr("O narzędziach…"), text);
}
