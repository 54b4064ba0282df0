<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>ClipboardTable</name>
    <message>
        <source>wartość dokładna: %1</source>
        <translation>exact value: %1</translation>
    </message>
</context>
<context>
    <name>CurrentFunction</name>
    <message>
        <source>f(x) = %1 na przedziale [%2, %3]</source>
        <translation>f(x) = %1 on the interval [%2, %3]</translation>
    </message>
</context>
<context>
    <name>ErrorChart</name>
    <message>
        <source>Błąd |e − xₖ| w kolejnych krokach k (skala logarytmiczna)</source>
        <translation>Error |e − xₖ| in successive steps k (logarithmic scale)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Obrylan</source>
        <translation>Obrylan</translation>
    </message>
    <message>
        <source>Obrylan - ilustracja metod iteracyjnych</source>
        <translation>Obrylan - iterative methods illustrated</translation>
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
        <source>Stan</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x0:</source>
        <translation>Starting approximation x0:</translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x0</source>
        <translation>Starting approximation x0</translation>
    </message>
    <message>
        <source>Przybliżenie początkowe  x1:</source>
        <translation>Starting approximation  x1:</translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x1</source>
        <translation>Starting approximation x1</translation>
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
        <source>Iteracja</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>Nagłówek kolumny 2</source>
        <translation>Heading of column 2</translation>
    </message>
    <message>
        <source>Nagłówek kolumny 3</source>
        <translation>Heading of column 3</translation>
    </message>
    <message>
        <source>Nagłówek kolumny 4</source>
        <translation>Heading of column 4</translation>
    </message>
    <message>
        <source>Wynik, etykieta</source>
        <translation>Result, label</translation>
    </message>
    <message>
        <source>Wynik, przybliżenie xp</source>
        <translation>Result, approximation xp</translation>
    </message>
    <message>
        <source>Wynik, abs( f )</source>
        <translation>Result, abs( f )</translation>
    </message>
    <message>
        <source>Wykres wielomianu</source>
        <translation>Graph of the polynomial</translation>
    </message>
    <message>
        <source>&amp;Prezentacja funkcji</source>
        <translation>&amp;Function presentation</translation>
    </message>
    <message>
        <source>&amp;Metody iteracyjne</source>
        <translation>&amp;Iterative methods</translation>
    </message>
    <message>
        <source>&amp;Opis metod</source>
        <translation>Method &amp;descriptions</translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Prezentacja wielomianu</source>
        <translation>&amp;Polynomial presentation</translation>
    </message>
    <message>
        <source>&amp;Własności wielomianu</source>
        <translation>Polynomial p&amp;roperties</translation>
    </message>
    <message>
        <source>&amp;Skalowanie wykresu</source>
        <translation>Chart &amp;scaling</translation>
    </message>
    <message>
        <source>&amp;Oznaczenia na wykresie</source>
        <translation>Chart &amp;legend</translation>
    </message>
    <message>
        <source>Metoda &amp;połowienia</source>
        <translation>&amp;Bisection method</translation>
    </message>
    <message>
        <source>Metoda &amp;siecznych</source>
        <translation>&amp;Secant method</translation>
    </message>
    <message>
        <source>Metoda &amp;Newtona</source>
        <translation>&amp;Newton&apos;s method</translation>
    </message>
    <message>
        <source>Metody &amp;iteracyjne</source>
        <translation>&amp;Iterative methods</translation>
    </message>
    <message>
        <source> &amp;Obrylan - Pomoc</source>
        <translation>&amp;Obrylan - Help</translation>
    </message>
    <message>
        <source>&amp;O programie ...</source>
        <translation>&amp;About the program ...</translation>
    </message>
    <message>
        <source>Po&amp;równanie metod</source>
        <translation>&amp;Comparison of methods</translation>
    </message>
    <message>
        <source>Z&amp;akończ</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Funkcja f(x) = %1 na przedziale od %2 do %3; miejsca zerowe: %4.</source>
        <translation>The function f(x) = %1 on the interval from %2 to %3; zeros: %4.</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Funkcja nie ma miejsc zerowych w tym przedziale.</source>
        <translation>The function has no zeros in this interval.</translation>
    </message>
    <message>
        <source>Prezentacja własnej funkcji</source>
        <translation>Own function presentation</translation>
    </message>
    <message>
        <source>Własna funkcja</source>
        <translation>Own function</translation>
    </message>
    <message>
        <source>Wykres funkcji f(x) = %1</source>
        <translation>Graph of the function f(x) = %1</translation>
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
        <translation>The program&apos;s tools: in the menu “Tools” and in the right-click menu
(Shift+F10 or the menu key opens them from the keyboard).

In the main window:
  Ctrl + click on the chart – a starting point of one&apos;s own
      (also “Start here” in the chart&apos;s menu, and “Own start…”)
  %1 – Previous step
  %2 – Play: the next steps by themselves, at the pace of “Speed”;
      any key or click stops them
  %3, %4, %5 – zoom in, zoom out, restore the chart&apos;s scale
      (also the mouse wheel and dragging a rectangle)
  %6 – Own function…
  %7 – Convergence of methods
  %8 – Print…,  %9 – Save as PDF…
  %10 – Copy the results table; “Copy for a worksheet” in “Tools”
  %11 – Projector mode (Esc ends it)
  “Basins of attraction” – in “Tools” and in the chart&apos;s menu

In the window “Comparison of methods” (its right-click menu):
  Backspace – Previous step,  F5 – Play,  Ctrl+L – Convergence of methods,
  Ctrl+C – Copy the results,  Ctrl+Shift+S – Save as PDF…;
  the zoom keys work on all three charts at once

In the window “Convergence of methods”:
  Ctrl+C – Copy the table,  Ctrl+Shift+C – Copy the chart,  Esc – close;
  when it follows “Comparison of methods”, also Alt+S, Backspace, Alt+Z</translation>
    </message>
    <message>
        <source>O narzędziach…</source>
        <translation>About the tools…</translation>
    </message>
    <message>
        <source>Zat&amp;rzymaj</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>Ctrl + kliknięcie: własny punkt startowy metody.
Prawy przycisk: menu wykresu (kopiowanie, skala, własny start,
poprzedni krok, baseny przyciągania).
Przeciąganie lub kółko myszy: powiększenie.</source>
        <translation>Ctrl + click: a starting point of one&apos;s own for the method.
Right button: the chart&apos;s menu (copying, scale, own start,
step back, basins of attraction).
Dragging or the mouse wheel: zoom.</translation>
    </message>
    <message>
        <source>%1, własny start x0 = %2.</source>
        <translation>%1, own start x0 = %2.</translation>
    </message>
    <message>
        <source>%1, własny start %2 = %3 i %4 = %5.</source>
        <translation>%1, own start %2 = %3 and %4 = %5.</translation>
    </message>
    <message>
        <source> Krok %1, przybliżenie %2.</source>
        <translation> Step %1, approximation %2.</translation>
    </message>
    <message>
        <source> Następny krok nie jest możliwy: %1.</source>
        <translation> The next step is not possible: %1.</translation>
    </message>
    <message>
        <source> Przybliżenia zmierzają do zera %1.</source>
        <translation> The approximations approach the zero %1.</translation>
    </message>
    <message>
        <source> Bieżące przybliżenie leży poza wykresem, strzałka na brzegu.</source>
        <translation> The current approximation lies beyond the chart, an arrow at its edge.</translation>
    </message>
    <message>
        <source>Wybrano pierwszy punkt %1. Kliknij z klawiszem Ctrl drugi punkt.</source>
        <translation>First point %1 chosen. Click the second point with the Ctrl key.</translation>
    </message>
    <message>
        <source>Wykres jest pusty. Wybierz metodę z menu.</source>
        <translation>The chart is empty. Choose a method from the menu.</translation>
    </message>
    <message>
        <source>Cały wielomian na przedziale od -2.1 do 2.1 z zaznaczonymi sześcioma zerami: -2.0, -1.2, -1.0, 1.0, 1.2 i 2.0.</source>
        <translation>The whole polynomial on the interval from -2.1 to 2.1 with its six zeros marked: -2.0, -1.2, -1.0, 1.0, 1.2 and 2.0.</translation>
    </message>
    <message>
        <source>Metoda połowienia, zero %1. Przedział początkowy od %2 do %3.</source>
        <translation>Bisection method, zero %1. Starting interval from %2 to %3.</translation>
    </message>
    <message>
        <source>Metoda siecznych, zero %1. Przybliżenia początkowe x0 = %2 i x1 = %3.</source>
        <translation>Secant method, zero %1. Starting approximations x0 = %2 and x1 = %3.</translation>
    </message>
    <message>
        <source>Metoda Newtona, zero %1. Przybliżenie początkowe x0 = %2.</source>
        <translation>Newton&apos;s method, zero %1. Starting approximation x0 = %2.</translation>
    </message>
    <message>
        <source>Metoda połowienia, zero %1, krok %2. Przedział od %3 do %4, jego środek %5.</source>
        <translation>Bisection method, zero %1, step %2. Interval from %3 to %4, its midpoint %5.</translation>
    </message>
    <message>
        <source>Metoda siecznych, zero %1, krok %2. Bieżące przybliżenie x = %3, wyznaczone przez sieczną.</source>
        <translation>Secant method, zero %1, step %2. Current approximation x = %3, found by the secant.</translation>
    </message>
    <message>
        <source>Metoda Newtona, zero %1, krok %2. Bieżące przybliżenie x = %3, wyznaczone przez styczną.</source>
        <translation>Newton&apos;s method, zero %1, step %2. Current approximation x = %3, found by the tangent.</translation>
    </message>
    <message>
        <source>Przedział od %1 do %2 nie zawiera zmiany znaku:
f(a) i f(b) mają ten sam znak, więc metoda połowienia
nie może się zacząć.

Wybierz inne końce przedziału.</source>
        <translation>The interval from %1 to %2 has no change of sign:
f(a) and f(b) have the same sign, so the bisection
method cannot start.

Choose other ends of the interval.</translation>
    </message>
    <message>
        <source>Własny start</source>
        <translation>Own start</translation>
    </message>
    <message>
        <source>&amp;Narzędzia</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Własna &amp;funkcja…</source>
        <translation>Own &amp;function…</translation>
    </message>
    <message>
        <source>Wielomian pro&amp;gramu</source>
        <translation>Program&apos;s p&amp;olynomial</translation>
    </message>
    <message>
        <source>&amp;Poprzedni krok</source>
        <translation>Pre&amp;vious step</translation>
    </message>
    <message>
        <source>Odtwa&amp;rzaj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>T&amp;empo</source>
        <translation>Sp&amp;eed</translation>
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
        <source>&amp;Własny start…</source>
        <translation>Own &amp;start…</translation>
    </message>
    <message>
        <source>&amp;Baseny przyciągania</source>
        <translation>Basins of &amp;attraction</translation>
    </message>
    <message>
        <source>Zbieżność &amp;metod</source>
        <translation>&amp;Convergence of methods</translation>
    </message>
    <message>
        <source>&amp;Drukuj…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>&amp;Zapisz jako PDF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Kopiuj dla arkusza</source>
        <translation>Copy for a &amp;worksheet</translation>
    </message>
    <message>
        <source>&amp;Tryb rzutnika</source>
        <translation>Projector &amp;mode</translation>
    </message>
    <message>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Polski</source>
        <translation>&amp;Polski</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>O &amp;narzędziach…</source>
        <translation>About the &amp;tools…</translation>
    </message>
    <message>
        <source>Kopiuj tabelę wyników</source>
        <translation>Copy the results table</translation>
    </message>
    <message>
        <source>Zacznij &amp;stąd</source>
        <translation>Start &amp;here</translation>
    </message>
    <message>
        <source>numer</source>
        <translation>number</translation>
    </message>
    <message>
        <source>kolumna 3</source>
        <translation>column 3</translation>
    </message>
    <message>
        <source>Iteracja %1, %2</source>
        <translation>Iteration %1, %2</translation>
    </message>
    <message>
        <source>Wybierz metodę z menu</source>
        <translation>Pick a method in the menu</translation>
    </message>
    <message>
        <source>Prezentacja wielomianu</source>
        <translation>Polynomial presentation</translation>
    </message>
    <message>
        <source>Metoda siecznych</source>
        <translation>Secant method</translation>
    </message>
    <message>
        <source>Metoda Newtona</source>
        <translation>Newton&apos;s method</translation>
    </message>
    <message>
        <source>Metoda połowienia</source>
        <translation>Bisection method</translation>
    </message>
    <message>
        <source>%1 – własna funkcja</source>
        <translation>%1 – own function</translation>
    </message>
    <message>
        <source>%1 – własny start</source>
        <translation>%1 – own start</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Własności wielomianu</source>
        <translation>Polynomial properties</translation>
    </message>
    <message>
        <source>Skalowanie wykresu</source>
        <translation>Chart scaling</translation>
    </message>
    <message>
        <source>Oznaczenia na wykresie</source>
        <translation>Chart legend</translation>
    </message>
    <message>
        <source>Metody iteracyjne</source>
        <translation>Iterative methods</translation>
    </message>
    <message>
        <source>Obrylan - pomoc</source>
        <translation>Obrylan - help</translation>
    </message>
    <message>
        <source>O programie ...</source>
        <translation>About the program ...</translation>
    </message>
    <message>
        <source>Czy chcesz zakończyć działanie programu?</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <source>Rozpatrywany jest wielomian ósmego stopnia: 

 a[0]*x^8 + a[1]*x^7 + a[2]*x^6 + a[3]*x^5 + a[4]*x^4 + a[5]*x^3 + a[6]*x^2 +a[7]*x + a[8] 

 o współczynnikach:

 a[0] =   1.00000000 
 a[1] =  -2.00000000 
 a[2] =  -4.44000000 
 a[3] = 12.88000000 
 a[4] =  -1.68000000 
 a[5] = -22.40000000 
 a[6] =  16.64000000 
 a[7] =  11.52000000 
 a[8] = -11.52000000 

Ten wielomian ma sześć zer rzeczywistych:

 x[1] = -2.0
 x[2] = -1.2
 x[3] = -1.0
 x[4] =  1.0
 x[5] =  1.2
 x[6] =  2.0
 </source>
        <translation>The polynomial considered is of degree eight: 

 a[0]*x^8 + a[1]*x^7 + a[2]*x^6 + a[3]*x^5 + a[4]*x^4 + a[5]*x^3 + a[6]*x^2 +a[7]*x + a[8] 

 with the coefficients:

 a[0] =   1.00000000 
 a[1] =  -2.00000000 
 a[2] =  -4.44000000 
 a[3] = 12.88000000 
 a[4] =  -1.68000000 
 a[5] = -22.40000000 
 a[6] =  16.64000000 
 a[7] =  11.52000000 
 a[8] = -11.52000000 

This polynomial has six real zeros:

 x[1] = -2.0
 x[2] = -1.2
 x[3] = -1.0
 x[4] =  1.0
 x[5] =  1.2
 x[6] =  2.0
 </translation>
    </message>
    <message>
        <source>Wybrany fragment wykresu, np. wokół zera, można powiększyć. W tym celu należy nacisnąć 
lewy klawisz myszy w lewym górnym rogu fragmentu, który chcemy powiększyć, i przeciągnąć 
do prawego dolnego rogu tego fragmentu. Powiększanie można zagnieżdżać.

Aby powrócić do pierwotnej skali, należy wybrać jakikolwiek fragment wykresu i zaznaczyć go 
od prawego dolnego rogu do lewego górnego rogu.

UWAGA. Zaleca się wrócić do pierwotnej skali wykresu przed wybraniem nowego zera lub 
nowej metody. W przeciwnym bowiem razie na powiększonym fragmencie wykresu może nie 
być widoczne to, co chcemy zobaczyć.
</source>
        <translation>A chosen part of the chart, e.g. around a zero, can be enlarged. To do so, press the 
left mouse button at the top left corner of the part we want to enlarge, and drag 
to the bottom right corner of that part. Enlargements can be nested.

To return to the original scale, choose any part of the chart and mark it 
from its bottom right corner to its top left corner.

NOTE. It is best to return to the original scale of the chart before choosing a new zero or 
a new method. Otherwise the enlarged part of the chart may not 
show what we want to see.
</translation>
    </message>
    <message>
        <source>kolor czerwony - wykres wielomianu lub jego fragmentu,
kolor czarny - kolor linii układu współrzędnych, w tym osi OX,
kolor szary - kolor linii stycznych (w metodzie Newtona) i siecznych (w metodzie siecznych) oraz prostopadłych do osi OX,
kolor niebieski - kolor trójkąta, zwróconego ku dołowi, oznaczającego dokładną wartość zera,
kolor zielony - kolor pogrubionej linii (w metodzie połowienia), która oznacza przedział, zawierający poszukiwane zero,
kolor biały - kolor trójkątów w metodzie siecznych, wskazujących dwa ostatnie przybliżenia, a w 
metodzie Newtona - wskazujących wszystkie przybliżenia z wyjątkiem bieżącego,
kolor żółty - kolor trójkąta w metodzie siecznych i w metodzie Newtona, wskazującego bieżące przybliżenie.
</source>
        <translation>red - the graph of the polynomial or of a part of it,
black - the lines of the coordinate system, the OX axis among them,
grey - the tangents (in Newton&apos;s method), the secants (in the secant method) and the lines perpendicular to the OX axis,
blue - the triangle pointing down that marks the exact value of the zero,
green - the thick line (in the bisection method) that marks the interval containing the zero sought,
white - the triangles that point at the last two approximations in the secant method and, in 
Newton&apos;s method, at all the approximations but the current one,
yellow - the triangle that points at the current approximation in the secant method and in Newton&apos;s method.
</translation>
    </message>
    <message>
        <source>Dokładną wartość zera funkcji jest często bardzo trudno obliczyć. Dlatego są stosowane metody 
znajdowania przybliżonych wartości zera. Są to na ogół tzw. metody iteracyjne. Polegają one 
na obliczaniu w kolejnych krokach coraz lepszych przybliżeń zera. Im więcej więc iteracji 
wykonamy, tym lepsze rozwiązanie mamy szansę otrzymać. Znanych jest wiele metod 
iteracyjnych. Różnią się one szybkością, z jaką obliczają coraz lepsze przybliżenia. W tym 
programie są demonstrowane trzy metody iteracyjne: metoda połowienia, metoda siecznych i 
metoda Newtona.
</source>
        <translation>The exact value of a zero of a function is often very hard to compute. That is why methods 
of finding approximate values of a zero are used, mostly the so-called iterative methods. 
They compute better and better approximations of the zero in successive steps. So the more 
iterations we perform, the better the solution we can hope to get. Many iterative methods 
are known. They differ in the speed at which they find better and better approximations. This 
program demonstrates three iterative methods: the bisection method, the secant method and 
Newton&apos;s method.
</translation>
    </message>
    <message>
        <source>W metodzie połowienia, zwanej również metodą bisekcji, na początku dany jest przedział 
[a,b] (w programie jest to przedział [x0; x1]), o którym wiemy, że zawiera poszukiwane zero 
rozważanej funkcji f(x). Zakładamy więc, że na końcach tego przedziału wartości funkcji mają 
przeciwne znaki, czyli f(a)*f(b) &lt; 0.

Kolejne przybliżenie w tej metodzie otrzymuje się dzieląc przedział na pół i przenosząc do tego 
punktu jeden z końców przedziału tak, aby na końcach tego nowego przedziału wartości funkcji 
miały również przeciwne znaki.

W tabeli z wynikami, ak i bk oznaczają końce kolejnego podprzedziału, zawierającego szukane 
zero funkcji. Na rysunku,ten przedział jest oznaczony pogrubioną zieloną linią. </source>
        <translation>In the bisection method, also called the interval halving method, we start from an interval 
[a,b] (in the program, the interval [x0; x1]) which we know contains the zero sought of 
the function f(x) considered. So we assume that the values of the function at the ends of this 
interval have opposite signs, that is f(a)*f(b) &lt; 0.

The next approximation in this method is found by dividing the interval in half and moving 
one of the ends of the interval to that point, so that the values of the function at the ends 
of the new interval also have opposite signs.

In the table of results, ak and bk are the ends of the successive subinterval containing the 
zero sought. On the chart, this interval is marked by a thick green line. </translation>
    </message>
    <message>
        <source>W metodzie siecznych znajdowania zera funkcji, podobnie jak w metodzie połowienia 
zakładamy, że na początku dany jest przedział [a, b], na końcach którego wartości funkcji mają 
przeciwne znaki, czyli f(a)*f(b) &lt; 0.

Kolejne przybliżenie w tej metodzie jest wyznaczane na osi OX przez cięciwę (sieczną), 
poprowadzoną przez punkty (a,f(a)) i (b,f(b)), a następne przybliżenia wyznaczają sieczne, 
poprowadzone przez punkty wyznaczane przez dwa ostatnie przybliżenia zera.

W tabeli z wynikami, x oznacza kolejno znalezione przybliżenie zera funkcji. 
Na rysunku, wartość tę wskazuje żółty trójkąt. 

Przybliżenia zera funkcji, wyznaczane tą metodą, są szybciej zbieżne do poszukiwanej 
dokładnej wartości zera niż w metodzie połowienia.

</source>
        <translation>In the secant method of finding a zero of a function, as in the bisection method, 
we assume that at the start we are given an interval [a, b] at whose ends the values of the 
function have opposite signs, that is f(a)*f(b) &lt; 0.

The next approximation in this method is found on the OX axis by the chord (secant) 
drawn through the points (a,f(a)) and (b,f(b)); the following approximations are found by 
the secants drawn through the points given by the last two approximations of the zero.

In the table of results, x is the approximation of the zero found in each step. 
On the chart, this value is marked by the yellow triangle. 

The approximations of the zero found by this method converge to the exact value of 
the zero faster than those of the bisection method.

</translation>
    </message>
    <message>
        <source>W metodzie Newtona, zwanej również metodą stycznych, do znajdowania kolejnych 
przybliżeń zera funkcji na początku jest potrzebny jeden punkt.

Kolejne przybliżenie w tej metodzie jest wyznaczane na osi OX przez styczną (stąd inna nazwa 
tej metody), poprowadzoną do wykresu funkcji w punkcie wyznaczonym przez ostatnie 
przybliżenie zera.

W tabeli z wynikami, x oznacza kolejno znalezione przybliżenie zera funkcji. 
Na rysunku, wartość tę wskazuje żółty trójkąt. 

Przybliżenia zera funkcji, wyznaczane tą metodą, są szybciej zbieżne do poszukiwanej 
dokładnej wartości zera niż w metodzie połowienia i w metodzie siecznych.
</source>
        <translation>Newton&apos;s method, also called the tangent method, needs a single point at the start 
to find the successive approximations of a zero of a function.

The next approximation in this method is found on the OX axis by the tangent (hence the other 
name of the method) drawn to the graph of the function at the point given by the last 
approximation of the zero.

In the table of results, x is the approximation of the zero found in each step. 
On the chart, this value is marked by the yellow triangle. 

The approximations of the zero found by this method converge to the exact value of 
the zero faster than those of the bisection method and of the secant method.
</translation>
    </message>
    <message>
        <source>Program służy do graficznej prezentacji działania trzech iteracyjnych metod obliczania 
rzeczywistych zer funkcji. W naszym przypadku funkcją jest wielomian stopnia 8, który ma sześć 
zer rzeczywistych. Ilustrowane są metody połowienia i siecznych oraz metoda Newtona.

Wielomian można obejrzeć w opcji Prezentacja funkcji, a jego własności są przedstawione w 
opcji Własności wielomianu.

Dodatkowo, w opcji Prezentacja funkcji podano, jak można skalować wykres, i opisano 
oznaczenia na wykresie.

Prezentowane metody iteracyjne są opisane w opcji Opis metod.

Demonstracje poszczególnych metod znajdują się w opcji Metody iteracyjne. Po wybraniu 
metody, na ekranie jest wyświetlany fragment wykresu wielomianu wokół pierwszego zera 
rzeczywistego oraz dodatkowe informacje związane z tym zerem i wybraną metodą. Naciśnięcie 
przycisku Następny krok powoduje wykonanie na wykresie następnego kroku (iteracji) metody i 
wyświetlenie wiersza z otrzymanymi wynikami. Dla każdej metody można obejrzeć sześć 
iteracji. Przycisk Następne zero służy do przejścia do demonstracji metody dla następnego zera 
wielomianu.

Działanie wszystkich trzech metod iteracyjnych można porównać na tym samym zerze w opcji 
Porównanie metod, po wybraniu której otwiera się osobne okno z prezentacją. Wyświetlane są 
wyniki dla co najwyżej dziewięciu iteracji.

W opcji Pomoc jest krótko opisany program i jego możliwe wykorzystanie.

Opcja Zakończ służy do bezwarunkowego zakończenia pracy programu.
</source>
        <translation>The program presents graphically how three iterative methods of computing the real zeros 
of a function work. In our case the function is a polynomial of degree 8 which has six real 
zeros. The bisection method, the secant method and Newton&apos;s method are illustrated.

The polynomial can be viewed in the option Function presentation, and its properties are 
given in the option Polynomial properties.

In addition, the option Function presentation tells how the chart can be scaled and explains 
the symbols on the chart.

The iterative methods presented are described in the option Method descriptions.

The demonstrations of the individual methods are in the option Iterative methods. Once a 
method is chosen, the screen shows a part of the graph of the polynomial around the first 
real zero, with further information on that zero and the chosen method. Pressing the button 
Next step takes the next step (iteration) of the method on the chart and shows a row 
with the results obtained. For each method six iterations can be viewed. 
The button Next zero moves on to the demonstration of the method for the next zero of the 
polynomial.

How all three iterative methods work can be compared on the same zero in the option 
Comparison of methods, which opens a separate window with the presentation. Results are 
shown for at most nine iterations.

The option Help describes the program briefly, and how it may be used.

The option Exit ends the program unconditionally.
</translation>
    </message>
    <message>
        <source>Obrylan - ilustracja metod iteracyjnych
Wersja %1

Program dydaktyczny: pokazuje krok po kroku na wykresach, jak metoda połowienia,
metoda siecznych i metoda Newtona przybliżają sześć rzeczywistych zer wielomianu
ósmego stopnia.

Wykonanie: projekt Obrylan, 2026.
</source>
        <translation>Obrylan - iterative methods illustrated
Version %1

A teaching program: it shows step by step, on charts, how the bisection method,
the secant method and Newton&apos;s method approach the six real zeros of a
polynomial of degree eight.

Made by: the Obrylan project, 2026.
</translation>
    </message>
    <message>
        <source>Ten przycisk działa tylko w demonstracji jednej z metod iteracyjnych.

Wybierz metodę z menu!</source>
        <translation>This button works only in the demonstration of an iterative method.

Choose a method from the menu!</translation>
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
        <translation>Own function</translation>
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
        <translation>Copy for a &amp;worksheet</translation>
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
        <translation>Copy for a &amp;worksheet</translation>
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
    <name>handout</name>
    <message>
        <source>,   [a_{k+1}, b_{k+1}] = [c_{k}, b_{k}], gdy f(a_{k}) · f(c_{k}) ≥ 0, w przeciwnym razie [a_{k}, c_{k}]</source>
        <extracomment>The rule&apos;s second part; &quot;_{…}&quot; is set as a subscript.</extracomment>
        <translation>,   [a_{k+1}, b_{k+1}] = [c_{k}, b_{k}] if f(a_{k}) · f(c_{k}) ≥ 0, otherwise [a_{k}, c_{k}]</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Wartość dokładna: %1</source>
        <translation>Exact value: %1</translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x0: %1</source>
        <translation>Starting approximation x0: %1</translation>
    </message>
    <message>
        <source>Przybliżenie początkowe x1: %1</source>
        <translation>Starting approximation x1: %1</translation>
    </message>
    <message>
        <source>Nie wykonano żadnego kroku.</source>
        <translation>No step has been taken.</translation>
    </message>
    <message>
        <source>Przybliżenia nie zbliżyły się do żadnego zera funkcji, więc ich błąd nie jest określony.</source>
        <translation>The approximations have not come close to any zero of the function, so their error is not defined.</translation>
    </message>
    <message>
        <source>Obrylan – ilustracja metod iteracyjnych</source>
        <translation>Obrylan – an illustration of iterative methods</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>folderu</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>potok (FIFO)</source>
        <translation>a pipe (FIFO)</translation>
    </message>
    <message>
        <source>potoku (FIFO)</source>
        <translation>a pipe (FIFO)</translation>
    </message>
    <message>
        <source>gniazdo</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>gniazda</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>urządzenie</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>urządzenia</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>coś innego niż plik</source>
        <translation>something other than a file</translation>
    </message>
    <message>
        <source>czegoś innego niż plik</source>
        <translation>something other than a file</translation>
    </message>
    <message>
        <source>nazwa pliku jest za długa: ma %1 bajtów, a może mieć najwyżej %2 (polska litera zajmuje dwa).</source>
        <translation>the file name is too long: it has %1 bytes and may have at most %2 (a letter with a diacritic takes two).</translation>
    </message>
    <message>
        <source>ścieżka pliku jest za długa: może mieć najwyżej %1 bajtów.</source>
        <translation>the path of the file is too long: it may have at most %1 bytes.</translation>
    </message>
    <message>
        <source>folder „%1” nie istnieje.</source>
        <translation>the folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1” nie jest folderem.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>nazwa pliku jest za długa.</source>
        <translation>the file name is too long.</translation>
    </message>
    <message>
        <source>folder „%1” leży w systemie plików tylko do odczytu.</source>
        <translation>the folder “%1” is on a read-only file system.</translation>
    </message>
    <message>
        <source>brak prawa zapisu w folderze „%1”.</source>
        <translation>no permission to write in the folder “%1”.</translation>
    </message>
    <message>
        <source>brak prawa zapisu do tego pliku.</source>
        <translation>no permission to write to this file.</translation>
    </message>
    <message>
        <source>brak miejsca na dysku.</source>
        <translation>no space left on the disk.</translation>
    </message>
    <message>
        <source>wyczerpany przydział miejsca na dysku.</source>
        <translation>the disk quota is used up.</translation>
    </message>
    <message>
        <source>plik byłby większy, niż system pozwala zapisać (brak miejsca).</source>
        <translation>the file would be larger than the system allows to write (no space).</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia: dysk lub nośnik nie odpowiada poprawnie.</source>
        <translation>input/output error: the disk or medium does not respond correctly.</translation>
    </message>
    <message>
        <source>zapis się nie powiódł (błąd systemu nr %1).</source>
        <translation>the write failed (system error no. %1).</translation>
    </message>
    <message>
        <source>zapis się nie powiódł.</source>
        <translation>the write failed.</translation>
    </message>
    <message>
        <source>dowiązania symboliczne pod tą nazwą prowadzą w kółko.</source>
        <translation>the symbolic links under this name lead round in a loop.</translation>
    </message>
    <message>
        <source>to dowiązanie symboliczne do %1 „%2”, nie do zwykłego pliku; PDF zapisuje się tylko do zwykłego pliku.</source>
        <extracomment>%1 is what the link leads to (folderu, potoku (FIFO), gniazda, urządzenia, czegoś innego niż plik), %2 its path.</extracomment>
        <translation>this is a symbolic link to %1 “%2”, not to a regular file; a PDF is saved only to a regular file.</translation>
    </message>
    <message>
        <source>pod tą nazwą jest %1, nie zwykły plik.</source>
        <extracomment>%1 is what stands under the name: folder, potok (FIFO), gniazdo, urządzenie, coś innego niż plik.</extracomment>
        <translation>under this name there is %1, not a regular file.</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>A word of the PDF&apos;s proposed file name (&quot;obrylan-metoda-newtona-zero-minus-2.0.pdf&quot;): lower-case letters without diacritics.</extracomment>
        <translation>zero</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>A word of the PDF&apos;s proposed file name, for the sign of a negative zero.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>nie udało się utworzyć strony PDF.</source>
        <translation>the PDF page could not be created.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku
%1

Powód: %2</source>
        <translation>Cannot save the file
%1

Reason: %2</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku pod tą nazwą.

Powód: %1

Wybierz krótszą nazwę.</source>
        <translation>Cannot save the file under this name.

Reason: %1

Choose a shorter name.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku
%1

Powód: %2

Wybierz inną nazwę.</source>
        <translation>Cannot save the file
%1

Reason: %2

Choose another name.</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Plik
%1
już istnieje. Zastąpić go?</source>
        <translation>The file
%1
already exists. Replace it?</translation>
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
        <translation>Usage: obrylan [--function TEXT [--interval A,B]] [--projector] [--language pl|en]
               [QT-OPTION...]
Iterative methods illustrated: the bisection method, the secant method and Newton&apos;s
method step by step on the charts of one polynomial of degree 8.

  -h, --help     print this help and exit
      --version  print the program&apos;s version and exit
      --projector
                 projector mode (F11): the window fills the screen, all enlarged
      --function TEXT
                 start with a function of your own, e.g. --function &quot;x^2 - 2&quot;
      --interval A,B
                 the interval of your own function (default -10,10)
      --language pl|en
                 language of the windows: Polish (default) or English

Qt&apos;s own options are accepted too, e.g. -platform NAME, -style NAME,
-display SCREEN, -geometry GEOMETRY, -reverse.
More: man obrylan
</translation>
    </message>
    <message>
        <source>Licencja GPL-3.0-or-later: GNU General Public License, wersja 3 lub późniejsza.
</source>
        <translation>Licence GPL-3.0-or-later: GNU General Public License, version 3 or later.
</translation>
    </message>
    <message>
        <source>obrylan: nieznany język „%1”; do wyboru: pl, en; zobacz „obrylan --help”.
</source>
        <translation>obrylan: unknown language “%1”; choose from: pl, en; see “obrylan --help”.
</translation>
    </message>
    <message>
        <source>obrylan: opcja „%1” wymaga wartości; zobacz „obrylan --help”.
</source>
        <translation>obrylan: option “%1” needs a value; see “obrylan --help”.
</translation>
    </message>
    <message>
        <source>obrylan: nieznana opcja „%1”; zobacz „obrylan --help”.
</source>
        <translation>obrylan: unknown option “%1”; see “obrylan --help”.
</translation>
    </message>
    <message>
        <source>obrylan: nieoczekiwany argument „%1”; zobacz „obrylan --help”.
</source>
        <translation>obrylan: unexpected argument “%1”; see “obrylan --help”.
</translation>
    </message>
    <message>
        <source>obrylan: opcja „--interval” bez „--function”; zobacz „obrylan --help”.
</source>
        <translation>obrylan: option “--interval” without “--function”; see “obrylan --help”.
</translation>
    </message>
    <message>
        <source>obrylan: --function: %1; zobacz „obrylan --help”.
</source>
        <translation>obrylan: --function: %1; see “obrylan --help”.
</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Dwa pojedyncze miejsca zerowe ±√2: każda metoda je znajduje, metoda Newtona najszybciej.</source>
        <translation>Two simple zeros ±√2: every method finds them, Newton&apos;s method fastest.</translation>
    </message>
    <message>
        <source>Miejsce zerowe 0,739085…, którego nie daje żaden wzór: tylko metoda iteracyjna je poda.</source>
        <translation>A zero 0.739085… that no formula gives: only an iterative method finds it.</translation>
    </message>
    <message>
        <source>Pierwiastek podwójny: funkcja nie zmienia znaku, metoda połowienia nie ruszy, metoda Newtona zbiega tylko liniowo.</source>
        <translation>A double root: the function keeps its sign, the bisection method cannot start, Newton&apos;s method converges only linearly.</translation>
    </message>
    <message>
        <source>Metoda Newtona z punktu 0 krąży bez końca między 0 a 1, choć miejsce zerowe leży przy -1,77.</source>
        <translation>From the point 0, Newton&apos;s method cycles between 0 and 1 for ever, though the zero lies near -1.77.</translation>
    </message>
    <message>
        <source>Metoda Newtona zbiega tylko z punktów bliskich zeru; od |x0| &gt; 1,39 jej kroki rosną bez końca.</source>
        <translation>Newton&apos;s method converges only from points close to the zero; from |x0| &gt; 1.39 its steps grow without end.</translation>
    </message>
    <message>
        <source>Każdy krok metody Newtona podwaja odległość od zera i zmienia jej znak: rozbieżność z każdego punktu.</source>
        <translation>Every step of Newton&apos;s method doubles the distance from the zero and changes its sign: divergence from every point.</translation>
    </message>
    <message>
        <source>Trzy miejsca zerowe i przeplatające się obszary przyciągania: z bliskich punktów metoda Newtona trafia do różnych zer.</source>
        <translation>Three zeros and interleaved basins of attraction: from nearby points Newton&apos;s method reaches different zeros.</translation>
    </message>
    <message>
        <source>Dwa miejsca zerowe: od punktów startowych zależy, które z nich znajdzie metoda.</source>
        <translation>Two zeros: which of them a method finds depends on the starting points.</translation>
    </message>
    <message>
        <source>Siedem miejsc zerowych kπ: metoda połowienia znajduje jedno z nich, niekoniecznie najbliższe.</source>
        <translation>Seven zeros kπ: the bisection method finds one of them, not necessarily the nearest.</translation>
    </message>
    <message>
        <source>Zmiana znaku bez miejsca zerowego: metoda połowienia „zbiega” do bieguna x = 1.</source>
        <translation>A change of sign without a zero: the bisection method “converges” to the pole x = 1.</translation>
    </message>
    <message>
        <source>Wielomian programu: sześć pojedynczych miejsc zerowych, te same cyfry co w jego pokazach.</source>
        <translation>The program&apos;s polynomial: six simple zeros, the same digits as in its demonstrations.</translation>
    </message>
    <message>
        <source>Pierwiastek potrójny: znak się zmienia, więc metoda połowienia działa, a metoda Newtona zbiega liniowo.</source>
        <translation>A triple root: the sign changes, so the bisection method works, while Newton&apos;s method converges linearly.</translation>
    </message>
    <message>
        <source>Dziedzina ograniczona: z x0 = 3 metoda Newtona wychodzi poza nią i zatrzymuje się z podanym powodem.</source>
        <translation>A bounded domain: from x0 = 3 Newton&apos;s method leaves it and stops, giving the reason.</translation>
    </message>
    <message>
        <source>Wpisz funkcję zmiennej x, np. x^2 - 2.</source>
        <translation>Type a function of the variable x, e.g. x^2 - 2.</translation>
    </message>
    <message>
        <source>Znak %1: tekst jest dłuższy niż %2 znaków.</source>
        <translation>Character %1: the text is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Znak %1: zbyt głębokie zagnieżdżenie (więcej niż %2 poziomów).</source>
        <translation>Character %1: nested too deeply (more than %2 levels).</translation>
    </message>
    <message>
        <source>Znak %1: niedozwolony znak „%2”.</source>
        <translation>Character %1: the character “%2” is not allowed.</translation>
    </message>
    <message>
        <source>Znak %1: nieznana nazwa „%2”; można użyć x, pi, e i funkcji sin, cos, tg, ctg, arcsin, arccos, arctg, sinh, cosh, tanh, exp, ln, log, sqrt, cbrt, abs.</source>
        <translation>Character %1: unknown name “%2”; you can use x, pi, e and the functions sin, cos, tan, cot, asin, acos, atan, sinh, cosh, tanh, exp, ln, log, sqrt, cbrt, abs.</translation>
    </message>
    <message>
        <source>Znak %1: brak argumentu działania; oczekiwano liczby, x, stałej, funkcji lub nawiasu „(”.</source>
        <translation>Character %1: an operand is missing; expected a number, x, a constant, a function or a parenthesis “(”.</translation>
    </message>
    <message>
        <source>Znak %1: oczekiwano znaku działania (+, -, *, /, ^) lub końca wyrażenia.</source>
        <translation>Character %1: expected an operator (+, -, *, /, ^) or the end of the expression.</translation>
    </message>
    <message>
        <source>Znak %1: brak nawiasu zamykającego „)”.</source>
        <translation>Character %1: the closing parenthesis “)” is missing.</translation>
    </message>
    <message>
        <source>Znak %1: nawias „)” bez nawiasu otwierającego.</source>
        <translation>Character %1: a parenthesis “)” without an opening one.</translation>
    </message>
    <message>
        <source>Znak %1: po nazwie funkcji „%2” oczekiwano argumentu w nawiasie, np. %2(x).</source>
        <translation>Character %1: the function name “%2” must be followed by its argument in parentheses, e.g. %2(x).</translation>
    </message>
    <message>
        <source>Znak %1: niepoprawnie zapisana liczba.</source>
        <translation>Character %1: the number is not written correctly.</translation>
    </message>
    <message>
        <source>Znak %1: liczba jest zbyt duża.</source>
        <translation>Character %1: the number is too large.</translation>
    </message>
    <message>
        <source>Znak %1: liczba jest zbyt bliska zera, by ją zapisać.</source>
        <translation>Character %1: the number is too close to zero to be represented.</translation>
    </message>
    <message>
        <source>Funkcja nie ma miejsc zerowych w tym przedziale.</source>
        <translation>The function has no zeros in this interval.</translation>
    </message>
    <message>
        <source>Przedział [a, b] musi spełniać a &lt; b, a jego końce leżeć między -%1 a %1.</source>
        <translation>The interval [a, b] must have a &lt; b, and its ends must lie between -%1 and %1.</translation>
    </message>
    <message>
        <source>W tym przedziale jest więcej niż %2 miejsc zerowych: wybierz węższy przedział.</source>
        <translation>There are more than %2 zeros in this interval: choose a narrower interval.</translation>
    </message>
    <message>
        <source>Funkcja jest równa zeru na całym odcinku: jej miejsc zerowych nie da się wyliczyć.</source>
        <translation>The function is zero on a whole stretch: its zeros cannot be listed.</translation>
    </message>
    <message>
        <source>przedział „%1” to nie dwie liczby A,B (np. -2,3 albo -1.5,2.5)</source>
        <translation>the interval “%1” is not two numbers A,B (e.g. -2,3 or -1.5,2.5)</translation>
    </message>
    <message>
        <source>Metoda połowienia</source>
        <translation>Bisection method</translation>
    </message>
    <message>
        <source>metoda połowienia</source>
        <translation>bisection method</translation>
    </message>
    <message>
        <source>Połowienie</source>
        <translation>Bisection</translation>
    </message>
    <message>
        <source>Metoda siecznych</source>
        <translation>Secant method</translation>
    </message>
    <message>
        <source>metoda siecznych</source>
        <translation>secant method</translation>
    </message>
    <message>
        <source>Sieczne</source>
        <translation>Secant</translation>
    </message>
    <message>
        <source>Metoda Newtona</source>
        <translation>Newton&apos;s method</translation>
    </message>
    <message>
        <source>metoda Newtona</source>
        <translation>Newton&apos;s method</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Wpisz liczbę.</source>
        <translation>Type a number.</translation>
    </message>
    <message>
        <source>To nie jest liczba.</source>
        <translation>That is not a number.</translation>
    </message>
    <message>
        <source>Poza przedziałem %1.</source>
        <translation>Outside the interval %1.</translation>
    </message>
    <message>
        <source>f(a) = f(b)</source>
        <translation>f(a) = f(b)</translation>
    </message>
    <message>
        <source>f′(x) = 0</source>
        <translation>f′(x) = 0</translation>
    </message>
    <message>
        <source>wartość poza zakresem</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>f(a) i f(b) tego samego znaku</source>
        <translation>f(a) and f(b) of the same sign</translation>
    </message>
    <message>
        <source>dzielenie przez zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>logarytm liczby niedodatniej</source>
        <translation>logarithm of a non-positive number</translation>
    </message>
    <message>
        <source>pierwiastek kwadratowy z liczby ujemnej</source>
        <translation>square root of a negative number</translation>
    </message>
    <message>
        <source>arcus sinus lub arcus cosinus liczby spoza przedziału [-1, 1]</source>
        <translation>arcsine or arccosine of a number outside the interval [-1, 1]</translation>
    </message>
    <message>
        <source>biegun funkcji</source>
        <translation>pole of the function</translation>
    </message>
    <message>
        <source>potęga liczby ujemnej o wykładniku niecałkowitym</source>
        <translation>power of a negative number with a non-integer exponent</translation>
    </message>
    <message>
        <source>pochodna nie istnieje</source>
        <translation>the derivative does not exist</translation>
    </message>
</context>
<context>
    <name>obrylan::BasinsBand</name>
    <message>
        <source>brak</source>
        <translation>none</translation>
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
        <translation>Own function</translation>
    </message>
    <message>
        <source>&amp;f(x) =</source>
        <translation>&amp;f(x) =</translation>
    </message>
    <message>
        <source>f(x)</source>
        <translation>f(x)</translation>
    </message>
    <message>
        <source>&amp;a =</source>
        <translation>&amp;a =</translation>
    </message>
    <message>
        <source>&amp;b =</source>
        <translation>&amp;b =</translation>
    </message>
    <message>
        <source>a, początek przedziału</source>
        <translation>a, start of the interval</translation>
    </message>
    <message>
        <source>b, koniec przedziału</source>
        <translation>b, end of the interval</translation>
    </message>
    <message>
        <source>&amp;Przykłady:</source>
        <translation>&amp;Examples:</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Wielomian pro&amp;gramu</source>
        <translation>Program&apos;s p&amp;olynomial</translation>
    </message>
    <message>
        <source>Potrzeba a &lt; b.</source>
        <translation>Needs a &lt; b.</translation>
    </message>
    <message>
        <source>Przedział jest za wąski.</source>
        <translation>The interval is too narrow.</translation>
    </message>
    <message>
        <source>brak zer</source>
        <translation>no zeros</translation>
    </message>
    <message>
        <source>1 zero</source>
        <translation>1 zero</translation>
    </message>
    <message>
        <source>%1 zera</source>
        <translation>%1 zeros</translation>
    </message>
    <message>
        <source>%1 zer</source>
        <translation>%1 zeros</translation>
    </message>
    <message>
        <source>pierwiastek podwójny</source>
        <translation>double root</translation>
    </message>
    <message>
        <source>pierwiastek potrójny</source>
        <translation>triple root</translation>
    </message>
    <message>
        <source>pierwiastek krotności %1</source>
        <translation>root of multiplicity %1</translation>
    </message>
    <message>
        <source>%1 w x = %2</source>
        <translation>%1 at x = %2</translation>
    </message>
    <message>
        <source>biegun w x = %1</source>
        <translation>pole at x = %1</translation>
    </message>
    <message>
        <source>skok w x = %1</source>
        <translation>jump at x = %1</translation>
    </message>
</context>
<context>
    <name>obrylan::OwnStartDialog</name>
    <message>
        <source>Tekst dłuższy niż %1 znaków.</source>
        <translation>Text longer than %1 characters.</translation>
    </message>
    <message>
        <source>Własny start</source>
        <translation>Own start</translation>
    </message>
    <message>
        <source>Końce przedziału, z przedziału %1:</source>
        <translation>The ends of the interval, within %1:</translation>
    </message>
    <message>
        <source>Przybliżenia początkowe, z przedziału %1:</source>
        <translation>Starting approximations, within %1:</translation>
    </message>
</context>
<context>
    <name>obrylan::Projector</name>
    <message>
        <source>Zakończ tryb rzutnika</source>
        <translation>Leave projector mode</translation>
    </message>
</context>
<context>
    <name>obrylan::ZoomKeys</name>
    <message>
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Przywróć skalę</source>
        <translation>Restore scale</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>wyjście jest zamknięte</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>brak miejsca na urządzeniu</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>odbiorca zamknął potok</source>
        <translation>the reader closed the pipe</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>obrylan: błąd zapisu na standardowe wyjście: %1</source>
        <translation>obrylan: error writing to standard output: %1</translation>
    </message>
    <message>
        <source>obrylan: nie można połączyć się z ekranem: zmienna DISPLAY nie jest ustawiona</source>
        <translation>obrylan: cannot connect to the display: the DISPLAY variable is not set</translation>
    </message>
    <message>
        <source>obrylan: nie można połączyć się z ekranem „%1”</source>
        <translation>obrylan: cannot connect to the display “%1”</translation>
    </message>
    <message>
        <source>obrylan: nie ma platformy okienkowej „%1”</source>
        <translation>obrylan: there is no window system platform “%1”</translation>
    </message>
    <message>
        <source>obrylan: nie ma platformy okienkowej „%1” (dostępne: %2)</source>
        <translation>obrylan: there is no window system platform “%1” (available: %2)</translation>
    </message>
    <message>
        <source>obrylan: nie można połączyć się z ekranem Wayland „%1”</source>
        <translation>obrylan: cannot connect to the Wayland display “%1”</translation>
    </message>
    <message>
        <source>obrylan: nie można uruchomić domyślnej platformy okienkowej</source>
        <translation>obrylan: cannot start the default window system platform</translation>
    </message>
    <message>
        <source>obrylan: nie można uruchomić platformy okienkowej „%1”</source>
        <translation>obrylan: cannot start the window system platform “%1”</translation>
    </message>
    <message>
        <source>obrylan: platforma okienkowa „%1” nie ma żadnego ekranu</source>
        <translation>obrylan: the window system platform “%1” has no screen</translation>
    </message>
    <message>
        <source>obrylan: zmienna QT_SCALE_FACTOR=„%1” nie jest dodatnia: podaj skalę większą od zera, np. 1.5, albo usuń tę zmienną</source>
        <translation>obrylan: the variable QT_SCALE_FACTOR=“%1” is not positive: give a scale greater than zero, e.g. 1.5, or remove the variable</translation>
    </message>
    <message>
        <source>obrylan: zmienna QT_SCALE_FACTOR=„%1” nie jest liczbą: podaj skalę większą od zera, np. 1.5, albo usuń tę zmienną</source>
        <translation>obrylan: the variable QT_SCALE_FACTOR=“%1” is not a number: give a scale greater than zero, e.g. 1.5, or remove the variable</translation>
    </message>
    <message>
        <source>obrylan: połączenie z ekranem zostało przerwane (serwer X zakończył pracę)</source>
        <translation>obrylan: the connection to the display was lost (the X server stopped)</translation>
    </message>
</context>
</TS>
