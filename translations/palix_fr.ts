<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>PALIX 3 pour Windows
Écrit et dessiné par l&apos;équipe de Palix.
Libre&#xa0;: jouez, copiez et partagez à volonté&#xa0;;
sans garantie, et aucune carte n&apos;a souffert.
Programmé en C++ avec la bibliothèque Qt,
et libjpeg-turbo pour les planches d&apos;images.
Images tirées de la police Noto Color Emoji,
sous licence SIL Open Font License 1.1.
Il y a d&apos;abord eu Palix 1 et Palix 2&#xa0;;
celui-ci reprend leur jeu et ajoute des niveaux.
Merci de jouer, et bonne chance&#xa0;!
Fabriqué dans l&apos;atelier Palix,
dans une pièce calme remplie de cartes,
décembre 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Vous avez perdu toutes vos vies,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Temps écoulé,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>Vous perdez 1 vie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Waouh, vous êtes un as&#xa0;!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Préparez-vous&#xa0;!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Terminer cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 pour Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Le nouveau record n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Ce jeu nécessite une résolution d&apos;écran d&apos;au moins 800x600</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Il manque des fichiers...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>lion</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>manchot</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>éléphant</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>pieuvre</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>hibou</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>escargot</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>crabe</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>baleine</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>pastèque</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carotte</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>glace</translation>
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
        <translation>avocat</translation>
    </message>
    <message>
        <source>car</source>
        <translation>voiture</translation>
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
        <translation>avion</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>fusée</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>hélicoptère</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>voilier</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotive</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>tracteur</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>soucoupe volante</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>tournesol</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>champignon</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arc-en-ciel</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>bonhomme de neige</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>lune</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>flocon de neige</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>feuille d&apos;érable</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>volcan</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>vague</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>réveil</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>guitare</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>ciseaux</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>ampoule</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>parapluie</translation>
    </message>
    <message>
        <source>present</source>
        <translation>cadeau</translation>
    </message>
    <message>
        <source>football</source>
        <translation>ballon de foot</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>haut-de-forme</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>appareil photo</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>nounours</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Affiche le jeu à l&apos;échelle du bureau (1), au double (2) ou aussi grand que l&apos;écran le permet (fit)&#xa0;; ce choix est conservé pour le prochain lancement.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, un jeu de mémoire&#xa0;: retrouvez les paires d&apos;images avant la fin du temps imparti.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Valeur &apos;%1&apos; non valide pour &apos;--zoom&apos;&#xa0;: utilisez 1, 2 ou fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Démarre sans son (M le rétablit).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Le fichier d&apos;image %1 est trop volumineux</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Le fichier d&apos;image %1 est endommagé</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Impossible d&apos;écrire une image vide dans %1</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>Le dos de carte %1 ne fait pas 130 x 130 pixels</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Le fichier d&apos;image %1 est plus petit que sa grille de %2 x %3</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Choisissez la difficulté</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Super score&#xa0;! Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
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
        <translation>Palix est un jeu de mémoire. Le but est de retrouver
les 10 paires d&apos;images cachées dans le temps imparti.
Au début de chaque niveau, vous voyez toutes les images
pendant 2 secondes&#xa0;: retenez bien où est chaque paire,
puis retrouvez-la&#xa0;!
Vous commencez avec 2 vies et 2 indices.
Appuyez sur &apos;h&apos; ou cliquez sur &apos;Indices&apos;&#xa0;: vous utilisez
1 indice et une paire se dévoile. À chaque niveau, vous
gagnez 1 indice et un bonus de temps (êtes-vous rapide&#xa0;?).
Et tous les 50 000 points, vous gagnez 1 vie.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Touches. Les flèches se déplacent sur les cartes, Espace ou Entrée en retourne une, H donne un indice, P met en pause et reprend, S dit le score, le niveau, les vies, les secondes et les indices, W dit où est le curseur, M coupe et remet les sons, F1 aide, F2 une nouvelle partie, Échap termine la partie.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Finir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vies</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, paire trouvée</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, paire.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1, pas de paire avec %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Score %1, niveau %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Niveau %1, %n seconde.</numerusform>
            <numerusform>Niveau %1, %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Plus que %n seconde.</numerusform>
            <numerusform>Plus que %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Vie bonus, %n vie.</numerusform>
            <numerusform>Vie bonus, %n vies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>%n vie restante.</numerusform>
            <numerusform>%n vies restantes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n vie</numerusform>
            <numerusform>%n vies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Le bouton indique maintenant %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Indice, %1, %2 et %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Vies %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Indices %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Temps</translation>
    </message>
</context>
</TS>
