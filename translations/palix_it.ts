<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>PALIX 3 per Windows
Scritto e disegnato dal team di Palix.
Libero: giocalo, copialo e condividilo;
senza garanzia, e nessuna carta si è fatta male.
Realizzato in C++ con il toolkit Qt,
e libjpeg-turbo per i fogli di immagini.
Immagini tratte dal font Noto Color Emoji,
usato secondo la SIL Open Font License 1.1.
Prima sono venuti Palix 1 e Palix 2;
questo riprende il loro gioco e aggiunge livelli.
Grazie per aver giocato, e buona fortuna!
Creato nel laboratorio di Palix,
in una stanza tranquilla piena di carte,
dicembre 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Hai perso tutte le vite,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Tempo scaduto,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>Perdi 1 vita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Wow, sei un asso!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Preparati!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Vuoi terminare la partita?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 per Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Il nuovo record non è stato salvato.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Questo gioco richiede una risoluzione dello schermo di almeno 800x600</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Mancano alcuni file...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>leone</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pinguino</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>farfalla</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>polpo</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>gufo</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>lumaca</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>granchio</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>balena</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>mela</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uva</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>anguria</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carota</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>gelato</translation>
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
        <translation>autobus</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>motorino</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>aereo</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>razzo</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>elicottero</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>barca a vela</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>trattore</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>disco volante</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasole</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>fungo</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arcobaleno</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>pupazzo di neve</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>luna</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>fiocco di neve</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>foglia d&apos;acero</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>vulcano</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>onda</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>sveglia</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>chitarra</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>forbici</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>lampadina</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>ombrello</translation>
    </message>
    <message>
        <source>present</source>
        <translation>regalo</translation>
    </message>
    <message>
        <source>football</source>
        <translation>pallone</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>cilindro</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>fotocamera</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>orsacchiotto</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Mostra il gioco alla scala del desktop (1), al doppio (2) o grande quanto lo schermo consente (fit); la scelta viene ricordata al prossimo avvio.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, un gioco di memoria: trova le coppie di immagini prima che scada il tempo.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova &apos;%1 --help&apos; per maggiori informazioni.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Valore &apos;%1&apos; non valido per &apos;--zoom&apos;: usa 1, 2 o fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Avvia senza audio (M lo riattiva).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Il file immagine %1 è troppo grande</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Il file immagine %1 è danneggiato</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Impossibile scrivere un&apos;immagine vuota in %1</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>Il dorso della carta %1 non misura 130 x 130 pixel</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Il file immagine %1 è più piccolo della sua griglia %2 x %3</translation>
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
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Scegli la difficoltà</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Ottimo punteggio! Il tuo nome:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>GUIDA</translation>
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
        <translation>Palix è un gioco di memoria. Lo scopo è trovare le 10
coppie di immagini nascoste entro il tempo stabilito.
All&apos;inizio di ogni livello vedi tutte le immagini per
2 secondi: memorizza dove si trova ogni coppia e poi
ritrovala!
Inizi con 2 vite e 2 aiuti.
Premendo &apos;h&apos; o facendo clic su &apos;Aiuti&apos; usi 1 aiuto
e si scopre 1 coppia. A ogni livello ricevi 1 aiuto
e un bonus per il tempo (quanto sei veloce?).
Inoltre, ogni 50.000 punti guadagni 1 vita.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Tasti. Le frecce si muovono sulle carte, Spazio o Invio ne gira una, H dà un aiuto, P mette in pausa e riprende, S dice punteggio, livello, vite, secondi e aiuti, W dice dov&apos;è il cursore, M spegne e riaccende i suoni, F1 guida, F2 una nuova partita, Esc termina la partita.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondi restanti</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, coppia trovata</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, coppia.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1, non fa coppia con %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Punteggio %1, livello %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Livello %1, %n secondo.</numerusform>
            <numerusform>Livello %1, %n secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Manca %n secondo.</numerusform>
            <numerusform>Mancano %n secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Vita extra, %n vita.</numerusform>
            <numerusform>Vita extra, %n vite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Ti resta %n vita.</numerusform>
            <numerusform>Ti restano %n vite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n vita</numerusform>
            <numerusform>%n vite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>%n secondo restante</numerusform>
            <numerusform>%n secondi restanti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n aiuto</numerusform>
            <numerusform>%n aiuti</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Il pulsante ora dice %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Aiuto, %1, %2 e %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Vite %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Aiuti %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punti %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Tempo</translation>
    </message>
</context>
</TS>
