<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>CurrentFunction</name>
    <message>
        <source>f(x) = %1 na przedziale [%2, %3]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionDialog</name>
    <message>
        <source>brak zer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pierwiastek podwójny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pierwiastek potrójny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pierwiastek krotności %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz liczbę.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest liczba.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poza przedziałem [-%1, %1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 w x = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>biegun w x = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skok w x = %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Obrylan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrylan - ilustracja metod iteracyjnych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość dokładna:</source>
        <translation type="unfinished">Exact value:</translation>
    </message>
    <message>
        <source>Wartość dokładna</source>
        <translation type="unfinished">Exact value</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przybliżenie początkowe  x1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następne &amp;zero</source>
        <translation type="unfinished">Next &amp;zero</translation>
    </message>
    <message>
        <source>Następny &amp;krok</source>
        <translation type="unfinished">Next &amp;step</translation>
    </message>
    <message>
        <source>Iteracja</source>
        <translation type="unfinished">Iteration</translation>
    </message>
    <message>
        <source>Nagłówek kolumny 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagłówek kolumny 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagłówek kolumny 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 1, numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 2, numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 3, numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 4, numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 5, numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 6, numer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 1, ak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 2, ak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 3, ak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 4, ak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 5, ak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 6, ak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 1, bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 2, bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 3, bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 4, bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 5, bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 6, bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 1, abs( f ((ak+bk)/2))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 2, abs( f ((ak+bk)/2))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 3, abs( f ((ak+bk)/2))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 4, abs( f ((ak+bk)/2))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 5, abs( f ((ak+bk)/2))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja 6, abs( f ((ak+bk)/2))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wynik, etykieta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wynik, przybliżenie xp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wynik, abs( f )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres wielomianu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prezentacja funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metody iteracyjne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opis metod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prezentacja wielomianu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Własności wielomianu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skalowanie wykresu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oznaczenia na wykresie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda &amp;połowienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda &amp;siecznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda &amp;Newtona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metody &amp;iteracyjne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Obrylan - Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;O programie ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po&amp;równanie metod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z&amp;akończ</source>
        <translation type="unfinished">&amp;Finish</translation>
    </message>
    <message>
        <source>Funkcja f(x) = %1 na przedziale od %2 do %3; miejsca zerowe: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja nie ma miejsc zerowych w tym przedziale.</source>
        <translation type="unfinished">The function has no zeros in this interval.</translation>
    </message>
    <message>
        <source>Prezentacja własnej funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Własna funkcja</source>
        <translation type="unfinished">Your own function</translation>
    </message>
    <message>
        <source>Wykres funkcji f(x) = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narzędzia programu: w menu „Narzędzia” i w menu prawego przycisku myszy
(Shift+F10 lub klawisz menu otwiera je z klawiatury).

W oknie głównym:
  Ctrl + kliknięcie wykresu – własny punkt startowy metody
      (także „Zacznij stąd” w menu wykresu i „Własny start…”)
  %1 – Poprzedni krok
  %2 – Odtwarzaj: kolejne kroki same, w tempie z „Tempo”;
      dowolny klawisz lub kliknięcie zatrzymuje
  %3, %4, %5 – powiększ, pomniejsz, przywróć skalę wykresu
      (także kółko myszy i przeciąganie prostokąta)
  %6 – Własna funkcja…
  %7 – Zbieżność metod
  %8 – Drukuj…,  %9 – Zapisz jako PDF…
  %10 – Kopiuj tabelę wyników; „Kopiuj dla arkusza” w „Narzędziach”
  %11 – Tryb rzutnika (Esc kończy go)
  „Baseny przyciągania” – w „Narzędziach” i w menu wykresu

W oknie „Porównanie metod” (menu prawego przycisku):
  Backspace – Poprzedni krok,  F5 – Odtwarzaj,  Ctrl+L – Zbieżność metod,
  Ctrl+C – Kopiuj wyniki,  Ctrl+Shift+S – Zapisz jako PDF…;
  klawisze powiększenia działają na trzech wykresach naraz

W oknie „Zbieżność metod”:
  Ctrl+C – Kopiuj tabelę,  Ctrl+Shift+C – Kopiuj wykres,  Esc – zamknij;
  za oknem „Porównanie metod” także Alt+K, Backspace i Alt+Z jak w nim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O narzędziach…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zat&amp;rzymaj</source>
        <translation type="unfinished">St&amp;op</translation>
    </message>
    <message>
        <source>Ctrl + kliknięcie: własny punkt startowy metody.
Prawy przycisk: menu wykresu (kopiowanie, skala, własny start,
poprzedni krok, baseny przyciągania).
Przeciąganie lub kółko myszy: powiększenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – własna funkcja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Porównanie metod</source>
        <translation>Comparison of methods</translation>
    </message>
    <message>
        <source>Wykres metody połowienia</source>
        <translation>Bisection method chart</translation>
    </message>
    <message>
        <source>Wykres metody siecznych</source>
        <translation>Secant method chart</translation>
    </message>
    <message>
        <source>Wykres metody Newtona</source>
        <translation>Newton&apos;s method chart</translation>
    </message>
    <message>
        <source>Następne &amp;zero</source>
        <translation>Next &amp;zero</translation>
    </message>
    <message>
        <source>Następny &amp;krok</source>
        <translation>Next &amp;step</translation>
    </message>
    <message>
        <source>Z&amp;akończ</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Wartość dokładna:</source>
        <translation>Exact value:</translation>
    </message>
    <message>
        <source>Wartość dokładna</source>
        <translation>Exact value</translation>
    </message>
    <message>
        <source>Liczba iteracji:</source>
        <translation>Iterations:</translation>
    </message>
    <message>
        <source>Liczba iteracji</source>
        <translation>Number of iterations</translation>
    </message>
    <message>
        <source>Przybliżenie:</source>
        <translation>Approx.:</translation>
    </message>
    <message>
        <source>Metoda połowienia, przybliżenie</source>
        <translation>Bisection method, approximation</translation>
    </message>
    <message>
        <source>Błąd:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Metoda połowienia, błąd</source>
        <translation>Bisection method, error</translation>
    </message>
    <message>
        <source>Metoda siecznych, przybliżenie</source>
        <translation>Secant method, approximation</translation>
    </message>
    <message>
        <source>Metoda siecznych, błąd</source>
        <translation>Secant method, error</translation>
    </message>
    <message>
        <source>Metoda Newtona, przybliżenie</source>
        <translation>Newton&apos;s method, approximation</translation>
    </message>
    <message>
        <source>Metoda Newtona, błąd</source>
        <translation>Newton&apos;s method, error</translation>
    </message>
    <message>
        <source>Własna funkcja</source>
        <translation>Your own function</translation>
    </message>
    <message>
        <source>Funkcja nie ma miejsc zerowych w tym przedziale.</source>
        <translation>The function has no zeros in this interval.</translation>
    </message>
    <message>
        <source>Odtwa&amp;rzaj</source>
        <translation>Pl&amp;ay</translation>
    </message>
    <message>
        <source>&amp;0,5 s</source>
        <translation>&amp;0.5 s</translation>
    </message>
    <message>
        <source>&amp;1 s</source>
        <translation>&amp;1 s</translation>
    </message>
    <message>
        <source>&amp;2 s</source>
        <translation>&amp;2 s</translation>
    </message>
    <message>
        <source>&amp;3 s</source>
        <translation>&amp;3 s</translation>
    </message>
    <message>
        <source>Zat&amp;rzymaj</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>T&amp;empo</source>
        <translation>Pa&amp;ce</translation>
    </message>
    <message>
        <source>Wykres pusty.</source>
        <translation>Empty chart.</translation>
    </message>
    <message>
        <source>%1 – f nie zmienia znaku, metoda nie może się zacząć</source>
        <translation>%1 – f does not change sign, the method cannot start</translation>
    </message>
    <message>
        <source>%1 – własna funkcja</source>
        <translation>%1 – your own function</translation>
    </message>
    <message>
        <source>Metoda połowienia, zero %1: przedział początkowy od %2 do %3.</source>
        <translation>Bisection method, zero %1: starting interval from %2 to %3.</translation>
    </message>
    <message>
        <source>Metoda siecznych, zero %1: punkty początkowe %2 i %3.</source>
        <translation>Secant method, zero %1: starting points %2 and %3.</translation>
    </message>
    <message>
        <source>Metoda Newtona, zero %1: punkt początkowy %2.</source>
        <translation>Newton&apos;s method, zero %1: starting point %2.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nie wybrano zera.

Wybierz zero!</source>
        <translation>No zero chosen.

Choose a zero!</translation>
    </message>
    <message>
        <source>Metoda połowienia, zero %1, krok %2: przedział od %3 do %4, przybliżenie %5.</source>
        <translation>Bisection method, zero %1, step %2: interval from %3 to %4, approximation %5.</translation>
    </message>
    <message>
        <source>Metoda połowienia, zero %1, krok %2: krok niewykonalny, %3.</source>
        <translation>Bisection method, zero %1, step %2: the step cannot be taken, %3.</translation>
    </message>
    <message>
        <source>Metoda siecznych, zero %1, krok %2: sieczna przez punkty %3 i %4, przybliżenie %5.</source>
        <translation>Secant method, zero %1, step %2: secant through the points %3 and %4, approximation %5.</translation>
    </message>
    <message>
        <source>Metoda siecznych, zero %1, krok %2: krok niewykonalny, %3.</source>
        <translation>Secant method, zero %1, step %2: the step cannot be taken, %3.</translation>
    </message>
    <message>
        <source>Metoda Newtona, zero %1, krok %2: styczna w punkcie %3, przybliżenie %4.</source>
        <translation>Newton&apos;s method, zero %1, step %2: tangent at the point %3, approximation %4.</translation>
    </message>
    <message>
        <source>Metoda Newtona, zero %1, krok %2: krok niewykonalny, %3.</source>
        <translation>Newton&apos;s method, zero %1, step %2: the step cannot be taken, %3.</translation>
    </message>
    <message>
        <source>Kopiuj wyniki</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>&amp;Poprzedni krok</source>
        <translation>Pre&amp;vious step</translation>
    </message>
    <message>
        <source>Zbieżność &amp;metod</source>
        <translation>Convergence of &amp;methods</translation>
    </message>
    <message>
        <source>&amp;Zapisz jako PDF…</source>
        <translation>&amp;Save as PDF…</translation>
    </message>
    <message>
        <source>&amp;Drukuj…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Kopiuj dla arkusza</source>
        <translation>Copy for &amp;worksheet</translation>
    </message>
    <message>
        <source>Kopiuj wykres metody poł&amp;owienia</source>
        <translation>Copy &amp;bisection method chart</translation>
    </message>
    <message>
        <source>Kopiuj wykres metody &amp;siecznych</source>
        <translation>Copy s&amp;ecant method chart</translation>
    </message>
    <message>
        <source>Kopiuj wykres metody &amp;Newtona</source>
        <translation>Copy &amp;Newton&apos;s method chart</translation>
    </message>
    <message>
        <source>%1: przybliżenie</source>
        <translation>%1: approximation</translation>
    </message>
    <message>
        <source>%1: błąd</source>
        <translation>%1: error</translation>
    </message>
    <message>
        <source>Iteracja</source>
        <translation>Iteration</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Zbieżność metod</source>
        <translation>Convergence of methods</translation>
    </message>
    <message>
        <source>&amp;Zero:</source>
        <translation>&amp;Zero:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>&amp;Wykres:</source>
        <translation>&amp;Chart:</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>błąd |e − xₖ|</source>
        <translation>error |e − xₖ|</translation>
    </message>
    <message>
        <source>|f(xₖ)| i połowa przedziału</source>
        <translation>|f(xₖ)| and half the interval</translation>
    </message>
    <message>
        <source>Wykres zbieżności</source>
        <translation>Convergence chart</translation>
    </message>
    <message>
        <source>&amp;Tabela: błąd |e − xₖ| i zmierzony rząd q w kolejnych krokach k</source>
        <translation>&amp;Table: error |e − xₖ| and measured order q in successive steps k</translation>
    </message>
    <message>
        <source>Tabela błędów i rzędów zbieżności</source>
        <translation>Table of errors and orders of convergence</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Kopiuj dla &amp;arkusza</source>
        <translation>Copy for &amp;worksheet</translation>
    </message>
    <message>
        <source>bez kroków</source>
        <translation>no steps</translation>
    </message>
    <message>
        <source>kroki 1–%1</source>
        <translation>steps 1–%1</translation>
    </message>
    <message>
        <source>Następny krok</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Poprzedni krok</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Następne zero</source>
        <translation>Next zero</translation>
    </message>
    <message>
        <source>%1: q z połowy przedziału, która maleje dokładnie o połowę w każdym kroku (iloraz 0,5, q = 1)</source>
        <translation>%1: q from the half-width of the interval, which halves exactly in every step (ratio 0.5, q = 1)</translation>
    </message>
    <message>
        <source>granica dokładności typu double</source>
        <translation>precision limit of a double</translation>
    </message>
    <message>
        <source>&amp;Do końca (do %1 kroków)</source>
        <translation>To the &amp;end (up to %1 steps)</translation>
    </message>
    <message>
        <source>Kopiuj tabelę</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Kopiuj wykres</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Wszystkie kroki naraz</source>
        <translation>All steps at once</translation>
    </message>
    <message>
        <source>Wybierz zero w oknie „Porównanie metod”.</source>
        <translation>Choose a zero in the “Comparison of methods” window.</translation>
    </message>
    <message>
        <source>Za oknem „Porównanie metod”: wykonane kroki: %1 z %2</source>
        <translation>Following “Comparison of methods”: steps taken: %1 of %2</translation>
    </message>
    <message>
        <source>|f(xₖ)| i połowa przedziału połowienia w kolejnych krokach k (skala logarytmiczna)</source>
        <translation>|f(xₖ)| and half the bisection interval in successive steps k (logarithmic scale)</translation>
    </message>
    <message>
        <source>Błąd |e − xₖ| w kolejnych krokach k (skala logarytmiczna)</source>
        <translation>Error |e − xₖ| in successive steps k (logarithmic scale)</translation>
    </message>
    <message>
        <source>|f(xₖ)|: %1</source>
        <translation>|f(xₖ)|: %1</translation>
    </message>
    <message>
        <source>połowa przedziału</source>
        <translation>half the interval</translation>
    </message>
    <message>
        <source>Wykres pusty: wybierz zero w oknie „Porównanie metod”.</source>
        <translation>Empty chart: choose a zero in the “Comparison of methods” window.</translation>
    </message>
    <message>
        <source>Wartość |f| przybliżeń w skali logarytmicznej, zero %1.</source>
        <translation>The value |f| of the approximations on a logarithmic scale, zero %1.</translation>
    </message>
    <message>
        <source>Błąd trzech metod w skali logarytmicznej, zero %1.</source>
        <translation>The error of the three methods on a logarithmic scale, zero %1.</translation>
    </message>
    <message>
        <source>%1: jeszcze bez kroków.</source>
        <translation>%1: no steps yet.</translation>
    </message>
    <message>
        <source>%1: kroków: %2, |f| w ostatnim: %3.</source>
        <translation>%1: steps: %2, |f| in the last: %3.</translation>
    </message>
    <message>
        <source>%1: kroków: %2, błąd w ostatnim: %3.</source>
        <translation>%1: steps: %2, error in the last: %3.</translation>
    </message>
    <message>
        <source>błąd &lt; %1 %2 (obliczenia f: %3</source>
        <translation>error &lt; %1 %2 (evaluations of f: %3</translation>
    </message>
    <message>
        <source>, f′: %1</source>
        <translation>, f′: %1</translation>
    </message>
    <message>
        <source>%1 błąd %2, jeszcze nie &lt; %3</source>
        <translation>%1 error %2, not yet &lt; %3</translation>
    </message>
    <message>
        <source>; zatrzymana: %1 (krok %2)</source>
        <translation>; stopped: %1 (step %2)</translation>
    </message>
    <message>
        <source>; bez zmian od kroku %1</source>
        <translation>; no change from step %1</translation>
    </message>
    <message>
        <source>błąd (%1)</source>
        <translation>error (%1)</translation>
    </message>
    <message>
        <source>po 1 kroku</source>
        <translation>after 1 step</translation>
    </message>
    <message>
        <source>po %1 krokach</source>
        <translation>after %1 steps</translation>
    </message>
    <message>
        <source>zatrzymana</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>bez zmian</source>
        <translation>no change</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Użycie: obrylan [--function TEKST [--interval A,B]] [--projector] [--language pl|en]
               [OPCJA-QT...]
Ilustracja metod iteracyjnych: metoda połowienia, metoda siecznych i metoda Newtona
krok po kroku na wykresach jednego wielomianu stopnia 8.

  -h, --help     wypisuje tę pomoc i kończy pracę
      --version  wypisuje wersję programu i kończy pracę
      --projector
                 tryb rzutnika (F11): okno na cały ekran, wszystko powiększone
      --function TEKST
                 zaczyna od własnej funkcji f(x), np. --function &quot;x^2 - 2&quot;
      --interval A,B
                 przedział własnej funkcji (domyślnie -10,10)
      --language pl|en
                 język okien: polski (domyślnie) lub angielski

Przyjmowane są też opcje biblioteki Qt, np. -platform NAZWA, -style NAZWA,
-display EKRAN, -geometry GEOMETRIA, -reverse.
Więcej: man obrylan
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licencja GPL-3.0-or-later: GNU General Public License, wersja 3 lub późniejsza.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrylan: nieznany język „%1”; do wyboru: pl, en; zobacz „obrylan --help”.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrylan: opcja „%1” wymaga wartości; zobacz „obrylan --help”.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrylan: nieznana opcja „%1”; zobacz „obrylan --help”.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrylan: nieoczekiwany argument „%1”; zobacz „obrylan --help”.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrylan: opcja „--interval” bez „--function”; zobacz „obrylan --help”.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrylan: --function: %1; zobacz „obrylan --help”.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>obrylan::ChartWidget</name>
    <message>
        <source>Kopiuj wykres</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Przywróć skalę</source>
        <translation>Restore scale</translation>
    </message>
    <message>
        <source>Widoczny jest powiększony fragment x od %1 do %2.</source>
        <translation>A zoomed part is shown, x from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>obrylan::FunctionDialog</name>
    <message>
        <source>Własna funkcja</source>
        <translation type="unfinished">Your own function</translation>
    </message>
    <message>
        <source>&amp;f(x) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;a =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;b =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a, początek przedziału</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b, koniec przedziału</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Przykłady:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wielomian pro&amp;gramu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potrzeba a &lt; b.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przedział jest za wąski.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>obrylan::Projector</name>
    <message>
        <source>Zakończ tryb rzutnika</source>
        <translation>Leave projector mode</translation>
    </message>
</context>
</TS>
