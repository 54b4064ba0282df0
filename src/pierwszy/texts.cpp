// SPDX-License-Identifier: GPL-3.0-or-later
// The information texts of the main window's menu, kept in one place for the window and
// its tests, marked for the translators in the window's context. Texts only, no Qt.
#include "texts.h"
#include "version.h"

#include "numeric/translatable.h"

#include <string>

namespace obrylan {

// The information texts of the menu, shown exactly as written here (in English, as the
// catalogue translates them): every space and line break is part of the text.
const char *const PropertiesText = OBRYLAN_TR_NOOP(
    "TForm1",
    "Rozpatrywany jest wielomian ósmego stopnia: \n"
    "\n"
    " a[0]*x^8 + a[1]*x^7 + a[2]*x^6 + a[3]*x^5 + a[4]*x^4 + a[5]*x^3 + a[6]*x^2 +a[7]*x + a[8] \n"
    "\n"
    " o współczynnikach:\n"
    "\n"
    " a[0] =   1.00000000 \n"
    " a[1] =  -2.00000000 \n"
    " a[2] =  -4.44000000 \n"
    " a[3] = 12.88000000 \n"
    " a[4] =  -1.68000000 \n"
    " a[5] = -22.40000000 \n"
    " a[6] =  16.64000000 \n"
    " a[7] =  11.52000000 \n"
    " a[8] = -11.52000000 \n"
    "\n"
    "Ten wielomian ma sześć zer rzeczywistych:\n"
    "\n"
    " x[1] = -2.0\n"
    " x[2] = -1.2\n"
    " x[3] = -1.0\n"
    " x[4] =  1.0\n"
    " x[5] =  1.2\n"
    " x[6] =  2.0\n"
    " ");

// The gesture's direction carries its meaning: dragging from the upper left corner to the lower
// right one magnifies, and dragging the opposite way restores the scale, whatever fragment is
// marked. The closing note tells the user to restore the scale before changing the zero or the
// method, because a magnified view may leave the new picture outside it. If the chart's mouse
// handling changes, these words and their translation have to change with it.
const char *const ZoomText = OBRYLAN_TR_NOOP(
    "TForm1",
    "Wybrany fragment wykresu, np. wokół zera, można powiększyć. W tym celu należy nacisnąć \n"
    "lewy klawisz myszy w lewym górnym rogu fragmentu, który chcemy powiększyć, i przeciągnąć \n"
    "do prawego dolnego rogu tego fragmentu. Powiększanie można zagnieżdżać.\n"
    "\n"
    "Aby powrócić do pierwotnej skali, należy wybrać jakikolwiek fragment wykresu i zaznaczyć go \n"
    "od prawego dolnego rogu do lewego górnego rogu.\n"
    "\n"
    "UWAGA. Zaleca się wrócić do pierwotnej skali wykresu przed wybraniem nowego zera lub \n"
    "nowej metody. W przeciwnym bowiem razie na powiększonym fragmencie wykresu może nie \n"
    "być widoczne to, co chcemy zobaczyć.\n");

// Colours are named here in words, so recolouring a chart layer makes this legend wrong until it
// is edited too. White and yellow depend on the method: yellow is the current approximation in
// both the secant and Newton's method, while white marks the last two approximations in the first
// and all the earlier ones in the second.
const char *const LegendText = OBRYLAN_TR_NOOP(
    "TForm1",
    "kolor czerwony - wykres wielomianu lub jego fragmentu,\n"
    "kolor czarny - kolor linii układu współrzędnych, w tym osi OX,\n"
    "kolor szary - kolor linii stycznych (w metodzie Newtona) i siecznych (w metodzie siecznych) oraz prostopadłych do osi OX,\n"
    "kolor niebieski - kolor trójkąta, zwróconego ku dołowi, oznaczającego dokładną wartość zera,\n"
    "kolor zielony - kolor pogrubionej linii (w metodzie połowienia), która oznacza przedział, zawierający poszukiwane zero,\n"
    "kolor biały - kolor trójkątów w metodzie siecznych, wskazujących dwa ostatnie przybliżenia, a w \n"
    "metodzie Newtona - wskazujących wszystkie przybliżenia z wyjątkiem bieżącego,\n"
    "kolor żółty - kolor trójkąta w metodzie siecznych i w metodzie Newtona, wskazującego bieżące przybliżenie.\n");

// The count and the names of the methods are spelled out in the last sentence, and they match the
// first three values of TDemoMode. A further method would need this sentence extended as well as
// the enum.
const char *const IterativeMethodsText = OBRYLAN_TR_NOOP(
    "TForm1",
    "Dokładną wartość zera funkcji jest często bardzo trudno obliczyć. Dlatego są stosowane metody \n"
    "znajdowania przybliżonych wartości zera. Są to na ogół tzw. metody iteracyjne. Polegają one \n"
    "na obliczaniu w kolejnych krokach coraz lepszych przybliżeń zera. Im więcej więc iteracji \n"
    "wykonamy, tym lepsze rozwiązanie mamy szansę otrzymać. Znanych jest wiele metod \n"
    "iteracyjnych. Różnią się one szybkością, z jaką obliczają coraz lepsze przybliżenia. W tym \n"
    "programie są demonstrowane trzy metody iteracyjne: metoda połowienia, metoda siecznych i \n"
    "metoda Newtona.\n");

// The sign condition is stricter than "a zero lies inside". For the polynomial in PropertiesText,
// f(0.5) and f(1.5) are both negative although 1.0 and 1.2 lie between them, so [0.5; 1.5] does
// not qualify. On [1.1; 1.5] the signs are plus and minus; the midpoint 1.3 gives a minus, so the
// right end moves there and [1.1; 1.3] still holds 1.2.
const char *const BisectionText = OBRYLAN_TR_NOOP(
    "TForm1",
    "W metodzie połowienia, zwanej również metodą bisekcji, na początku dany jest przedział \n"
    "[a,b] (w programie jest to przedział [x0; x1]), o którym wiemy, że zawiera poszukiwane zero \n"
    "rozważanej funkcji f(x). Zakładamy więc, że na końcach tego przedziału wartości funkcji mają \n"
    "przeciwne znaki, czyli f(a)*f(b) < 0.\n"
    "\n"
    "Kolejne przybliżenie w tej metodzie otrzymuje się dzieląc przedział na pół i przenosząc do tego \n"
    "punktu jeden z końców przedziału tak, aby na końcach tego nowego przedziału wartości funkcji \n"
    "miały również przeciwne znaki.\n"
    "\n"
    "W tabeli z wynikami, ak i bk oznaczają końce kolejnego podprzedziału, zawierającego szukane \n"
    "zero funkcji. Na rysunku,ten przedział jest oznaczony pogrubioną zieloną linią. ");

// Only the first pair of points is required to have opposite signs; later secants use the two
// latest approximations, whatever their signs. With a = 1.1 and b = 1.3, f is about 0.136 and
// -0.434, and the chord meets the axis near 1.148. The next secant then goes through 1.3 and
// 1.148, dropping 1.1 because it is the oldest.
const char *const SecantText = OBRYLAN_TR_NOOP(
    "TForm1",
    "W metodzie siecznych znajdowania zera funkcji, podobnie jak w metodzie połowienia \n"
    "zakładamy, że na początku dany jest przedział [a, b], na końcach którego wartości funkcji mają \n"
    "przeciwne znaki, czyli f(a)*f(b) < 0.\n"
    "\n"
    "Kolejne przybliżenie w tej metodzie jest wyznaczane na osi OX przez cięciwę (sieczną), \n"
    "poprowadzoną przez punkty (a,f(a)) i (b,f(b)), a następne przybliżenia wyznaczają sieczne, \n"
    "poprowadzone przez punkty wyznaczane przez dwa ostatnie przybliżenia zera.\n"
    "\n"
    "W tabeli z wynikami, x oznacza kolejno znalezione przybliżenie zera funkcji. \n"
    "Na rysunku, wartość tę wskazuje żółty trójkąt. \n"
    "\n"
    "Przybliżenia zera funkcji, wyznaczane tą metodą, są szybciej zbieżne do poszukiwanej \n"
    "dokładnej wartości zera niż w metodzie połowienia.\n"
    "\n");

// The ranking of speeds at the end describes behaviour close to a simple zero, where Newton's
// error shrinks quadratically. It suits this polynomial: its six real zeros are distinct, and the
// remaining factor x^2 - 2x + 2 has no real ones.
const char *const NewtonText = OBRYLAN_TR_NOOP(
    "TForm1",
    "W metodzie Newtona, zwanej również metodą stycznych, do znajdowania kolejnych \n"
    "przybliżeń zera funkcji na początku jest potrzebny jeden punkt.\n"
    "\n"
    "Kolejne przybliżenie w tej metodzie jest wyznaczane na osi OX przez styczną (stąd inna nazwa \n"
    "tej metody), poprowadzoną do wykresu funkcji w punkcie wyznaczonym przez ostatnie \n"
    "przybliżenie zera.\n"
    "\n"
    "W tabeli z wynikami, x oznacza kolejno znalezione przybliżenie zera funkcji. \n"
    "Na rysunku, wartość tę wskazuje żółty trójkąt. \n"
    "\n"
    "Przybliżenia zera funkcji, wyznaczane tą metodą, są szybciej zbieżne do poszukiwanej \n"
    "dokładnej wartości zera niż w metodzie połowienia i w metodzie siecznych.\n");

// Several limits are written out as plain words: degree 8, six real zeros, six iterations per
// method and at most nine in the comparison window. Nothing here is computed from the program's
// constants, so changing such a limit means editing this text and its translation. Menu options
// are also quoted by caption.
const char *const HelpText = OBRYLAN_TR_NOOP(
    "TForm1",
    "Program służy do graficznej prezentacji działania trzech iteracyjnych metod obliczania \n"
    "rzeczywistych zer funkcji. W naszym przypadku funkcją jest wielomian stopnia 8, który ma sześć \n"
    "zer rzeczywistych. Ilustrowane są metody połowienia i siecznych oraz metoda Newtona.\n"
    "\n"
    "Wielomian można obejrzeć w opcji Prezentacja funkcji, a jego własności są przedstawione w \n"
    "opcji Własności wielomianu.\n"
    "\n"
    "Dodatkowo, w opcji Prezentacja funkcji podano, jak można skalować wykres, i opisano \n"
    "oznaczenia na wykresie.\n"
    "\n"
    "Prezentowane metody iteracyjne są opisane w opcji Opis metod.\n"
    "\n"
    "Demonstracje poszczególnych metod znajdują się w opcji Metody iteracyjne. Po wybraniu \n"
    "metody, na ekranie jest wyświetlany fragment wykresu wielomianu wokół pierwszego zera \n"
    "rzeczywistego oraz dodatkowe informacje związane z tym zerem i wybraną metodą. Naciśnięcie \n"
    "przycisku Następny krok powoduje wykonanie na wykresie następnego kroku (iteracji) metody i \n"
    "wyświetlenie wiersza z otrzymanymi wynikami. Dla każdej metody można obejrzeć sześć \n"
    "iteracji. Przycisk Następne zero służy do przejścia do demonstracji metody dla następnego zera \n"
    "wielomianu.\n"
    "\n"
    "Działanie wszystkich trzech metod iteracyjnych można porównać na tym samym zerze w opcji \n"
    "Porównanie metod, po wybraniu której otwiera się osobne okno z prezentacją. Wyświetlane są \n"
    "wyniki dla co najwyżej dziewięciu iteracji.\n"
    "\n"
    "W opcji Pomoc jest krótko opisany program i jego możliwe wykorzystanie.\n"
    "\n"
    "Opcja Zakończ służy do bezwarunkowego zakończenia pracy programu.\n");

// Kept apart from AboutText because a translation is looked up by its source text, and that source
// must contain "%1" rather than a version that changes with releases. Translations need the same
// marker wherever the version is to appear.
const char *const AboutTemplate = OBRYLAN_TR_NOOP(
    "TForm1", "Obrylan - ilustracja metod iteracyjnych\n"
              "Wersja %1\n"
              "\n"
              "Program dydaktyczny: pokazuje krok po kroku na wykresach, jak metoda połowienia,\n"
              "metoda siecznych i metoda Newtona przybliżają sześć rzeczywistych zer wielomianu\n"
              "ósmego stopnia.\n"
              "\n"
              "Wykonanie: projekt Obrylan, 2026.\n");

namespace {

// Takes its argument by value, so the template itself stays untouched. The text must contain "%1":
// otherwise find returns npos and replace throws std::out_of_range, which during static
// initialisation ends the program before main. Only the first marker is filled: with version
// "1.2", "Wersja %1" becomes "Wersja 1.2".
std::string WithVersion(std::string text)
{
    text.replace(text.find("%1"), 2, OBRYLAN_VERSION);
    return text;
}

// Owns the characters that AboutText points to, so it has to live as long as the program and never
// be modified.
const std::string About = WithVersion(AboutTemplate);

} // namespace

// Must stay below About, since objects in one source file are initialised in order of definition.
// Initialisers of static objects in other source files cannot rely on it, as it may still be null
// when they run.
const char *const AboutText = About.c_str();

// Names no particular button, so the same wording fits any button that needs a running method,
// that is, a mode other than DemoPresentation and DemoNone.
const char *const WrongModeText =
    OBRYLAN_TR_NOOP("TForm1", "Ten przycisk działa tylko w demonstracji jednej z metod iteracyjnych.\n"
                              "\n"
                              "Wybierz metodę z menu!");

} // namespace obrylan
