<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>PALIX 3 voor Windows
Geschreven en getekend door het Palix-team.
Vrij om te spelen, te kopiëren en te delen;
geen garantie, en er raakte geen kaart gewond.
Gebouwd in C++ met de Qt-toolkit,
met libjpeg-turbo voor de plaatjesvellen.
Plaatjes uit het lettertype Noto Color Emoji,
gebruikt onder de SIL Open Font License 1.1.
Eerst kwamen Palix 1 en Palix 2;
deel drie houdt hun spel en voegt levels toe.
Bedankt voor het spelen, en veel succes!
Gemaakt in de Palix-werkplaats,
in een stille kamer vol kaarten,
december 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Je bent al je levens kwijt,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>De tijd is om,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>Je verliest 1 leven</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Wauw, jij speelt echt goed!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Maak je klaar!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tijd %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Dit spel beëindigen?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Echt stoppen?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 voor Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>De nieuwe topscore is niet opgeslagen.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Dit spel heeft een schermresolutie van minstens 800x600 nodig</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Er ontbreken enkele bestanden...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>leeuw</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pinguïn</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>schildpad</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>olifant</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>vlinder</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>octopus</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>uil</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>slak</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>krab</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>walvis</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>appel</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banaan</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>druiven</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>watermeloen</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>wortel</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>ijsje</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>cupcake</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>hamburger</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>avocado</translation>
    </message>
    <message>
        <source>car</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>bus</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>scooter</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>vliegtuig</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>raket</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>helikopter</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>zeilboot</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>stoomlocomotief</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>tractor</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>vliegende schotel</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>zonnebloem</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>paddenstoel</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>regenboog</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>sneeuwpop</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>maan</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>sneeuwvlok</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>esdoornblad</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>vulkaan</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>golf</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>wekker</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>gitaar</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>schaar</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>gloeilamp</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>paraplu</translation>
    </message>
    <message>
        <source>present</source>
        <translation>cadeau</translation>
    </message>
    <message>
        <source>football</source>
        <translation>voetbal</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>hoge hoed</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>fototoestel</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>teddybeer</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Toon het spel op de schaal van het bureaublad (1), twee keer zo groot (2) of zo groot als het scherm toelaat (fit); wordt onthouden voor de volgende keer.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, een geheugenspel: vind de paren plaatjes voordat de tijd om is.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Typ &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Ongeldige waarde &apos;%1&apos; voor &apos;--zoom&apos;: gebruik 1, 2 of fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Start zonder geluid (M zet het weer aan).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Het afbeeldingsbestand %1 is te groot</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Het afbeeldingsbestand %1 is beschadigd</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Kan bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Kan geen lege afbeelding naar %1 schrijven</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>De kaartachterkant %1 is niet 130 x 130 pixels</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Het afbeeldingsbestand %1 is kleiner dan zijn raster van %2 x %3</translation>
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
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Kies de moeilijkheid</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Topscore! Vul je naam in:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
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
        <translation>Palix is een geheugenspel. Het doel is om binnen een
bepaalde tijd 10 verborgen paren plaatjes te vinden.
Aan het begin van elk level zie je alle plaatjes
2 seconden lang. Onthoud goed waar elk paar ligt
en zoek het dan!
Je begint met 2 levens en 2 tips.
Met &apos;h&apos; of een klik op &apos;Tips&apos; gebruik je 1 tip
en wordt 1 paar onthuld. Elk level krijg je 1 tip erbij,
plus een bonus voor de tijd (hoe snel ben jij?).
En elke 50000 punten levert je 1 extra leven op.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Toetsen. De pijltjestoetsen gaan over de kaarten, Spatie of Enter draait er een om, H geeft een tip, P pauzeert en gaat verder, S zegt score, level, levens, seconden en tips, W zegt waar de cursor staat, M zet de geluiden uit en aan, F1 help, F2 een nieuw spel, Escape beëindigt het spel.</translation>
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
        <translation>Einde</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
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
        <translation>Levens</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Resterende seconden</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, gevonden</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, paar.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1, geen paar met %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Score %1, level %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Level %1, %n seconde.</numerusform>
            <numerusform>Level %1, %n seconden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Nog %n seconde.</numerusform>
            <numerusform>Nog %n seconden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Extra leven, %n leven.</numerusform>
            <numerusform>Extra leven, %n levens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Nog %n leven.</numerusform>
            <numerusform>Nog %n levens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n leven</numerusform>
            <numerusform>%n levens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>nog %n seconde</numerusform>
            <numerusform>nog %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n tip</numerusform>
            <numerusform>%n tips</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>De knop heet nu %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Tip, %1, %2 en %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Levens %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Tips %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Tijd</translation>
    </message>
</context>
</TS>
