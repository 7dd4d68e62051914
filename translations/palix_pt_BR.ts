<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>PALIX 3 para Windows
Escrito e desenhado pela equipe do Palix.
Livre para jogar, copiar e compartilhar;
sem garantia, e nenhuma carta se machucou.
Feito em C++ com o toolkit Qt,
e com libjpeg-turbo para as folhas de figuras.
Figuras tiradas da fonte Noto Color Emoji,
usada sob a SIL Open Font License 1.1.
Primeiro vieram o Palix 1 e o Palix 2;
este terceiro mantém o jogo e traz fases.
Obrigado por jogar, e boa sorte!
Feito na oficina do Palix,
numa sala tranquila cheia de cartas,
em dezembro de 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Você perdeu todas as vidas,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>fim de jogo</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>O tempo acabou,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>você perde 1 vida</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Uau, você joga muito bem!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Prepare-se!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Encerrar esta partida?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 para Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>O novo recorde não foi salvo.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Este jogo precisa de uma resolução de tela de 800x600 ou maior</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Alguns arquivos estão faltando...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>leão</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>pinguim</translation>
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
        <translation>borboleta</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>polvo</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>coruja</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>caracol</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>caranguejo</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>baleia</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>maçã</translation>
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
        <translation>melancia</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>abacaxi</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>cenoura</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>sorvete</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>bolinho</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>hambúrguer</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>abacate</translation>
    </message>
    <message>
        <source>car</source>
        <translation>carro</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>ônibus</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>lambreta</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>avião</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>foguete</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>helicóptero</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>veleiro</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>trator</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>disco voador</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girassol</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cacto</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>cogumelo</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arco-íris</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>boneco de neve</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>lua</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>floco de neve</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>folha de bordo</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>vulcão</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>onda</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>despertador</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>guitarra</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>tesoura</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>lâmpada</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>guarda-chuva</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>football</source>
        <translation>bola de futebol</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>cartola</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>câmera</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>ursinho de pelúcia</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Mostra o jogo na escala da área de trabalho (1), no dobro dela (2) ou do maior tamanho que a tela permitir (fit); a escolha fica salva para a próxima vez.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, um jogo da memória: encontre os pares de figuras antes que o tempo acabe.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Valor inválido &apos;%1&apos; para &apos;--zoom&apos;: use 1, 2 ou fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Inicia sem som (M liga o som de novo).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>O arquivo de figuras %1 é grande demais</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>O arquivo de figuras %1 está danificado</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Não foi possível gravar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Não é possível gravar uma figura vazia em %1</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>O verso de carta %1 não tem 130 x 130 pixels</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>O arquivo de figuras %1 é menor que sua grade de %2 x %3</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Escolha a dificuldade</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Novo recorde! Digite seu nome:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>AJUDA</translation>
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
        <translation>Palix é um jogo da memória. O objetivo é achar
10 pares de figuras escondidas dentro do tempo.
No começo de cada fase você vê todas as figuras
por 2 segundos. Memorize onde está cada par e
depois é só achar!
Você começa com 2 vidas e 2 dicas.
Apertando &apos;h&apos; ou clicando em &apos;Dicas&apos;, você gasta 1 dica
e 1 par é revelado. A cada fase você ganha 1 dica
e um bônus pelo tempo (quanto mais rápido, melhor!).
E a cada 50000 pontos você ganha 1 vida.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Teclas. As setas andam pelas cartas, Espaço ou Enter vira uma, H dá uma dica, P pausa e continua, S diz a pontuação, o nível, as vidas, os segundos e as dicas, W diz onde está o cursor, M desliga e liga os sons, F1 ajuda, F2 um novo jogo, Esc termina o jogo.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, par encontrado</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, par.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1, não combina com %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Pontos %1, fase %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Fase %1, %n segundo.</numerusform>
            <numerusform>Fase %1, %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Falta %n segundo.</numerusform>
            <numerusform>Faltam %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Vida extra, agora %n vida.</numerusform>
            <numerusform>Vida extra, agora %n vidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Resta %n vida.</numerusform>
            <numerusform>Restam %n vidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n vida</numerusform>
            <numerusform>%n vidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>falta %n segundo</numerusform>
            <numerusform>faltam %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n dica</numerusform>
            <numerusform>%n dicas</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>O botão agora diz %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Dica, %1, %2 e %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Vidas %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Dicas %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontos %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Tempo</translation>
    </message>
</context>
</TS>
