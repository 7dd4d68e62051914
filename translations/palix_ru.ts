<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>PALIX 3 для Windows
Написано и нарисовано командой Palix.
Играйте, копируйте и делитесь свободно;
без гарантий, и ни одна карточка не пострадала.
Создано на C++ с помощью библиотеки Qt,
а листы с картинками читает libjpeg-turbo.
Картинки взяты из шрифта Noto Color Emoji
по лицензии SIL Open Font License 1.1.
Сначала были Palix 1 и Palix 2;
третья часть сохранила их игру и добавила уровни.
Спасибо за игру и удачи!
Сделано в мастерской Palix,
в тихой комнате, полной карточек,
в декабре 2026 года.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Вы потеряли все жизни,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>игра окончена</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Время вышло,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>вы теряете 1 жизнь</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Ого, да вы отличный игрок!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Приготовьтесь!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Время %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Завершить эту игру?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Точно выйти?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 для Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Новый рекорд не удалось сохранить.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Для этой игры нужно разрешение экрана не меньше 800x600</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Некоторые файлы не найдены...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>лев</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>пингвин</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>черепаха</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>слон</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>бабочка</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>осьминог</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>сова</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>улитка</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>краб</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>кит</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>яблоко</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>банан</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>виноград</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>арбуз</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ананас</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>морковь</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>мороженое</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>кекс</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>бургер</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>авокадо</translation>
    </message>
    <message>
        <source>car</source>
        <translation>машина</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>автобус</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>мотороллер</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>самолёт</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ракета</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>вертолёт</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>парусник</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>паровоз</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>трактор</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>летающая тарелка</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>подсолнух</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>кактус</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>гриб</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>радуга</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>снеговик</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>луна</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>снежинка</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>кленовый лист</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>вулкан</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>волна</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>будильник</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>гитара</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>ножницы</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>лампочка</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>зонтик</translation>
    </message>
    <message>
        <source>present</source>
        <translation>подарок</translation>
    </message>
    <message>
        <source>football</source>
        <translation>футбольный мяч</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>цилиндр</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>фотоаппарат</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>плюшевый мишка</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Показывать игру в масштабе рабочего стола (1), вдвое крупнее (2) или так крупно, как позволяет экран (fit); запоминается до следующего запуска.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix — игра на память: найдите пары картинок, пока не вышло время.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Подробнее: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Недопустимое значение &apos;%1&apos; для &apos;--zoom&apos;: используйте 1, 2 или fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Запуск без звука (M снова включает звук).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Файл с картинками %1 слишком большой</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Файл с картинками %1 повреждён</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Нельзя записать пустую картинку в %1</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>Размер рубашки карточки %1 не 130 x 130 пикселей</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Файл с картинками %1 меньше своей сетки %2 x %3</translation>
    </message>
</context>
<context>
    <name>forms</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Выберите сложность</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Новый рекорд! Введите имя:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>СПРАВКА</translation>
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
        <translation>Palix — игра на память. Ваша цель — найти 10 скрытых
пар картинок за отведённое время.
В начале каждого уровня все картинки открыты
на 2 секунды. Запомните, где лежит каждая пара,
а потом найдите её!
В начале игры у вас 2 жизни и 2 подсказки.
Нажмите «h» или «Подск.» — потратите 1 подсказку,
и откроется 1 пара. За каждый уровень — 1 подсказка
и бонус за время (насколько вы быстры?).
А каждые 50000 очков приносят 1 жизнь.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Клавиши. Стрелки перемещают по картам, Пробел или Ввод открывает карту, H даёт подсказку, P ставит на паузу и продолжает, S называет очки, уровень, жизни, секунды и подсказки, W говорит, где курсор, M выключает и включает звуки, F1 справка, F2 новая игра, Escape завершает игру.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>Старт</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Жизни</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Осталось секунд</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, пара найдена</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, пара.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1 и %2 — не пара.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Очки %1, уровень %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Уровень %1, %n секунда.</numerusform>
            <numerusform>Уровень %1, %n секунды.</numerusform>
            <numerusform>Уровень %1, %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Осталась %n секунда.</numerusform>
            <numerusform>Осталось %n секунды.</numerusform>
            <numerusform>Осталось %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Новая жизнь, теперь %n жизнь.</numerusform>
            <numerusform>Новая жизнь, теперь %n жизни.</numerusform>
            <numerusform>Новая жизнь, теперь %n жизней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Осталась %n жизнь.</numerusform>
            <numerusform>Осталось %n жизни.</numerusform>
            <numerusform>Осталось %n жизней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n жизнь</numerusform>
            <numerusform>%n жизни</numerusform>
            <numerusform>%n жизней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>осталась %n секунда</numerusform>
            <numerusform>осталось %n секунды</numerusform>
            <numerusform>осталось %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n подсказка</numerusform>
            <numerusform>%n подсказки</numerusform>
            <numerusform>%n подсказок</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Теперь на кнопке %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Подсказка, %1, %2 и %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Жизни %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Подск. %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Очки %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Время</translation>
    </message>
</context>
</TS>
