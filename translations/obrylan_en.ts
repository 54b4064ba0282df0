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
    <name>ErrorChart</name>
    <message>
        <source>Błąd |e − xₖ| w kolejnych krokach k (skala logarytmiczna)</source>
        <translation>Error |e − xₖ| in successive steps k (logarithmic scale)</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość dokładna</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następny &amp;krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteracja</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prezentacja własnej funkcji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Własna funkcja</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda połowienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres metody połowienia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda siecznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres metody siecznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda Newtona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres metody Newtona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następne &amp;zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następny &amp;krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z&amp;akończ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość dokładna:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartość dokładna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba iteracji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liczba iteracji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przybliżenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda połowienia, przybliżenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda połowienia, błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda siecznych, przybliżenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda siecznych, błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda Newtona, przybliżenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metoda Newtona, błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Własna funkcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcja nie ma miejsc zerowych w tym przedziale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – f nie zmienia znaku, metoda nie może się zacząć</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – własna funkcja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odtwa&amp;rzaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;0,5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zat&amp;rzymaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;empo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Zbieżność metod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Do końca (do 60 kroków)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wykres:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>błąd |e − xₖ|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|f(xₖ)| i połowa przedziału</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wykres zbieżności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabela: błąd |e − xₖ| i zmierzony rząd q w kolejnych krokach k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela błędów i rzędów zbieżności</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiuj dla &amp;arkusza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez kroków</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kroki 1–%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następny krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poprzedni krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Następne zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: q z połowy przedziału, która maleje dokładnie o połowę w każdym kroku (iloraz 0,5, q = 1)</source>
        <translation type="unfinished"></translation>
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
    <name>obrylan::FunctionDialog</name>
    <message>
        <source>Własna funkcja</source>
        <translation type="unfinished"></translation>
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
</TS>
