<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>about</name>
    <message>
        <source>PALIX 3 for Windows
Written and drawn by the Palix team.
Free to play, to copy and to share;
no warranty, and no cards were harmed.
Built in C++ on the Qt toolkit,
with libjpeg-turbo for the picture sheets.
Pictures drawn from the Noto Color Emoji font,
used under the SIL Open Font License 1.1.
Palix 1 and Palix 2 came first;
this third one keeps their game and adds levels.
Thank you for playing, and good luck!
Made at the Palix workshop,
in a quiet room full of cards,
December 2026.</source>
        <extracomment>The about page: a line of the page for each line here, none much longer than these.</extracomment>
        <translation>PALIX 3 dla Windows
Napisany i narysowany przez zespół Palix.
Wolno w niego grać, kopiować go i udostępniać;
bez gwarancji, a żadna karta nie ucierpiała.
Zbudowany w C++ na bibliotece Qt,
z libjpeg-turbo do arkuszy z obrazkami.
Obrazki wzięte z fontu Noto Color Emoji,
użytego na licencji SIL Open Font License 1.1.
Najpierw były Palix 1 i Palix 2;
trzecia część zachowuje ich grę i dodaje poziomy.
Dziękujemy za grę i powodzenia!
Zrobiony w warsztacie Palix,
w cichym pokoju pełnym kart,
grudzień 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Nie masz już żyć,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Koniec czasu,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>Tracisz 1 życie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Wow, świetnie ci idzie!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Przygotuj się!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Czas %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Zakończyć tę grę?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Na pewno wyjść?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 dla Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Nowy rekord nie został zapisany.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Ta gra wymaga rozdzielczości ekranu co najmniej 800x600</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Brakuje niektórych plików...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>lew</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pingwin</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>żółw</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>słoń</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>motyl</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>ośmiornica</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>sowa</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>ślimak</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>krab</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>wieloryb</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>jabłko</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banan</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>winogrona</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>arbuz</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>marchewka</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>lody</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>babeczka</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>hamburger</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>awokado</translation>
    </message>
    <message>
        <source>car</source>
        <translation>samochód</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>autobus</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>skuter</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>samolot</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>rakieta</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>helikopter</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>żaglówka</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>parowóz</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>traktor</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>latający spodek</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>słonecznik</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>kaktus</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>grzyb</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>tęcza</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>bałwan</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>płatek śniegu</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>liść klonu</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>wulkan</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>fala</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>budzik</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>gitara</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>nożyczki</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>żarówka</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>parasol</translation>
    </message>
    <message>
        <source>present</source>
        <translation>prezent</translation>
    </message>
    <message>
        <source>football</source>
        <translation>piłka</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>cylinder</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>aparat</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>miś</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Pokazuje grę w skali pulpitu (1), dwa razy większą (2) albo tak dużą, jak pozwala ekran (fit); ustawienie zostaje zapamiętane na następne uruchomienie.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, gra pamięciowa: znajdź pary obrazków, zanim skończy się czas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Więcej informacji: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Nieprawidłowa wartość &apos;%1&apos; dla &apos;--zoom&apos;: użyj 1, 2 lub fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Uruchamia bez dźwięku (M włącza go z powrotem).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Plik obrazka %1 jest za duży</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Plik obrazka %1 jest uszkodzony</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Nie można zapisać pustego obrazka do %1</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>Rewers karty %1 nie ma rozmiaru 130 x 130 pikseli</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Plik obrazka %1 jest mniejszy niż jego siatka %2 x %3</translation>
    </message>
</context>
<context>
    <name>forms</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Wybierz poziom trudności</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Świetny wynik! Podaj imię:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>POMOC</translation>
    </message>
    <message>
        <source>Palix is a game of memory. The goal of the game
is to match 10 hidden pair of pictures in a specific time.
At the begining of every level you see all the pictures
for 2 seconds. Just memorize where each pair is and
then find it!
You start with 2 lives and hints.
Pressing &apos;h&apos; or clicking in &apos;Hints&apos; you spend 1 hint
and 1 pair reveals. Every level you take 1 hint,
and bonus for the time (how speed are you ?)
Also every 50000 you win 1 life.</source>
        <extracomment>The help page: a line of the page for each line here, none much longer than these.</extracomment>
        <translation>Palix to gra pamięciowa. Celem gry jest odnalezienie
10 ukrytych par obrazków w wyznaczonym czasie.
Na początku każdego poziomu przez 2 sekundy widzisz
wszystkie obrazki. Zapamiętaj, gdzie leży każda para,
a potem ją znajdź!
Na start masz 2 życia i 2 podpowiedzi.
Wciśnięcie &apos;h&apos; lub kliknięcie &apos;Podpow.&apos; zużywa
1 podpowiedź i odkrywa 1 parę. Co poziom dostajesz
1 podpowiedź i premię za czas (jak szybko grasz?).
Do tego co 50000 punktów zdobywasz 1 życie.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Klawisze. Strzałki przesuwają po kartach, Spacja lub Enter odkrywa kartę, H daje podpowiedź, P wstrzymuje i wznawia, S podaje wynik, poziom, życia, sekundy i podpowiedzi, W mówi, gdzie jest kursor, M wyłącza i włącza dźwięki, F1 pomoc, F2 nowa gra, Escape kończy grę.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Życia</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Pozostałe sekundy</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, w parze</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>zakryta</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, para.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1 i %2 nie pasują.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Wynik %1, poziom %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Poziom %1, %n sekunda.</numerusform>
            <numerusform>Poziom %1, %n sekundy.</numerusform>
            <numerusform>Poziom %1, %n sekund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Została %n sekunda.</numerusform>
            <numerusform>Zostały %n sekundy.</numerusform>
            <numerusform>Zostało %n sekund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Dodatkowe życie, masz %n życie.</numerusform>
            <numerusform>Dodatkowe życie, masz %n życia.</numerusform>
            <numerusform>Dodatkowe życie, masz %n żyć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Zostało %n życie.</numerusform>
            <numerusform>Zostały %n życia.</numerusform>
            <numerusform>Zostało %n żyć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n życie</numerusform>
            <numerusform>%n życia</numerusform>
            <numerusform>%n żyć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>została %n sekunda</numerusform>
            <numerusform>zostały %n sekundy</numerusform>
            <numerusform>zostało %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n podpowiedź</numerusform>
            <numerusform>%n podpowiedzi</numerusform>
            <numerusform>%n podpowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Przycisk ma teraz napis %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Podpowiedź, %1, %2 i %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Życia %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Podpow. %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Czas</translation>
    </message>
</context>
</TS>
