<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>PALIX 3 für Windows
Geschrieben und gezeichnet vom Palix-Team.
Frei zum Spielen, Kopieren und Weitergeben;
ohne Gewähr, und keine Karte kam zu Schaden.
Gebaut in C++ mit dem Qt-Toolkit,
mit libjpeg-turbo für die Bildbögen.
Bilder aus der Schrift Noto Color Emoji,
genutzt unter der SIL Open Font License 1.1.
Zuerst kamen Palix 1 und Palix 2;
Teil drei behält ihr Spiel und bringt Level dazu.
Danke fürs Spielen, und viel Glück!
Gemacht in der Palix-Werkstatt,
in einem stillen Raum voller Karten,
Dezember 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Du hast alle Leben verloren,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Die Zeit ist um,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>Du verlierst 1 Leben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Wow, du spielst richtig gut!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Mach dich bereit!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Dieses Spiel aufgeben?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Palix wirklich verlassen?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 für Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Der neue Rekord wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Dieses Spiel braucht eine Bildschirmauflösung von mindestens 800x600</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Einige Dateien fehlen...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>Schmetterling</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>Krake</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>Krabbe</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>Wal</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>Weintraube</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>Wassermelone</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>Cupcake</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>Burger</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>Avocado</translation>
    </message>
    <message>
        <source>car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>Motorroller</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>Dampflok</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>Ufo</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>Sonnenblume</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>Schneemann</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>Schneeflocke</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>Ahornblatt</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>Regenschirm</translation>
    </message>
    <message>
        <source>present</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <source>football</source>
        <translation>Fußball</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>Teddybär</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Zeigt das Spiel in der Skalierung des Desktops (1), doppelt so groß (2) oder so groß, wie der Bildschirm es erlaubt (fit); wird für den nächsten Start gemerkt.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, ein Gedächtnisspiel: Finde die Bilderpaare, bevor die Zeit abläuft.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Ungültiger Wert &apos;%1&apos; für &apos;--zoom&apos;: erlaubt sind 1, 2 oder fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Startet ohne Ton (M schaltet ihn wieder ein).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Die Bilddatei %1 ist zu groß</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Die Bilddatei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Ein leeres Bild kann nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>Die Kartenrückseite %1 ist nicht 130 x 130 Pixel groß</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Die Bilddatei %1 ist kleiner als ihr Raster von %2 x %3</translation>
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
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Schwierigkeit wählen</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Super-Ergebnis! Dein Name:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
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
        <translation>Palix ist ein Gedächtnisspiel. Ziel ist es, in einer
vorgegebenen Zeit 10 verdeckte Bilderpaare zu finden.
Zu Beginn jedes Levels siehst du 2 Sekunden lang alle
Bilder. Merk dir einfach, wo jedes Paar liegt, und
finde es dann!
Du beginnst mit 2 Leben und 2 Tipps.
Mit &apos;h&apos; oder einem Klick auf &apos;Tipps&apos; setzt du 1 Tipp ein,
und 1 Paar wird aufgedeckt. In jedem Level bekommst du
1 Tipp dazu und einen Zeitbonus (wie schnell bist du?).
Außerdem gibt es alle 50000 Punkte 1 Leben dazu.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Tasten. Die Pfeiltasten bewegen über die Karten, Leertaste oder Eingabe dreht eine um, H gibt einen Tipp, P hält an und setzt fort, S sagt Punkte, Level, Leben, Sekunden und Tipps, W sagt, wo der Cursor steht, M schaltet die Töne aus und ein, F1 Hilfe, F2 ein neues Spiel, Escape beendet das Spiel.</translation>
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
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, gefunden</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, Paar.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1, passt nicht zu %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Punkte %1, Level %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Level %1, %n Sekunde.</numerusform>
            <numerusform>Level %1, %n Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Noch %n Sekunde.</numerusform>
            <numerusform>Noch %n Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Extraleben, %n Leben.</numerusform>
            <numerusform>Extraleben, %n Leben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Noch %n Leben.</numerusform>
            <numerusform>Noch %n Leben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n Leben</numerusform>
            <numerusform>%n Leben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n Tipp</numerusform>
            <numerusform>%n Tipps</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Die Schaltfläche heißt jetzt %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Tipp, %1, %2 und %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Leben %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Tipps %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Zeit</translation>
    </message>
</context>
</TS>
