// SPDX-License-Identifier: GPL-3.0-or-later
// The examples of functions of one's own, each with a lesson of the three methods.
// Plain C++, no Qt.
#include "function/examples.h"

#include "numeric/translatable.h"

namespace obrylan {

// Holds the table of example functions, each row joining a formula in the syntax ParseFunction
// reads, the interval to show and search, and a one-line Polish lesson. The lessons are literals
// marked with OBRYLAN_TR_NOOP under the context "model", as in messages.cpp. The size 13 is
// written both here and in the header, so adding a row means changing both. Row order matters as
// well, because ProgramPolynomialExample picks its row by index.
const std::array<FunctionExample, 13> FunctionExamples{{
    {"x^2 - 2", -3.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Dwa pojedyncze miejsca zerowe ±√2: każda metoda je znajduje, metoda Newtona najszybciej.")},
    {"cos(x) - x", -2.0, 2.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Miejsce zerowe 0,739085…, którego nie daje żaden wzór: tylko metoda iteracyjna je poda.")},
    {"(x - 1)^2", -1.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Pierwiastek podwójny: funkcja nie zmienia znaku, metoda połowienia nie ruszy, metoda Newtona zbiega tylko liniowo.")},
    {"x^3 - 2x + 2", -3.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Metoda Newtona z punktu 0 krąży bez końca między 0 a 1, choć miejsce zerowe leży przy -1,77.")},
    {"atan(x)", -3.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Metoda Newtona zbiega tylko z punktów bliskich zeru; od |x0| > 1,39 jej kroki rosną bez końca.")},
    {"cbrt(x)", -2.0, 2.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Każdy krok metody Newtona podwaja odległość od zera i zmienia jej znak: rozbieżność z każdego punktu.")},
    {"x^3 - x", -2.0, 2.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Trzy miejsca zerowe i przeplatające się obszary przyciągania: z bliskich punktów metoda Newtona trafia do różnych zer.")},
    {"e^x - 3x", -1.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model", "Dwa miejsca zerowe: od punktów startowych zależy, które z nich znajdzie metoda.")},
    {"sin(x)", -10.0, 10.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Siedem miejsc zerowych kπ: metoda połowienia znajduje jedno z nich, niekoniecznie najbliższe.")},
    {"1/(x - 1)", -1.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model", "Zmiana znaku bez miejsca zerowego: metoda połowienia „zbiega” do bieguna x = 1.")},
    {"x^8 - 2x^7 - 4.44x^6 + 12.88x^5 - 1.68x^4 - 22.4x^3 + 16.64x^2 + 11.52x - 11.52", -2.1, 2.1,
     OBRYLAN_TR_NOOP(
         "model",
         "Wielomian programu: sześć pojedynczych miejsc zerowych, te same cyfry co w jego pokazach.")},
    {"(x - 1)^3", -1.0, 3.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Pierwiastek potrójny: znak się zmienia, więc metoda połowienia działa, a metoda Newtona zbiega liniowo.")},
    {"ln(x)", -1.0, 5.0,
     OBRYLAN_TR_NOOP(
         "model",
         "Dziedzina ograniczona: z x0 = 3 metoda Newtona wychodzi poza nią i zatrzymuje się z podanym powodem.")},
}};

// Returns a reference into the constant table, so nothing is copied and the caller owns nothing.
const FunctionExample &ProgramPolynomialExample()
{
    // Index 10 is the eleventh row, the polynomial of degree eight. A row inserted above it moves
    // it to 11 and this index must follow; the compiler will not notice, since every index below
    // 13 is a valid row.
    return FunctionExamples[10];
}

} // namespace obrylan
