<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
Написано й намальовано командою Palix.
Грайте, копіюйте й діліться вільно;
без гарантій, і жодна картка не постраждала.
Створено на C++ за допомогою бібліотеки Qt,
а аркуші з картинками читає libjpeg-turbo.
Картинки взято зі шрифту Noto Color Emoji
за ліцензією SIL Open Font License 1.1.
Спершу були Palix 1 і Palix 2;
третя частина зберегла їхню гру й додала рівні.
Дякуємо за гру і щасти вам!
Зроблено в майстерні Palix,
у тихій кімнаті, повній карток,
у грудні 2026 року.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Ви втратили всі життя,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>гру закінчено</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Час вийшов,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>ви втрачаєте 1 життя</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Ого, та ви чудовий гравець!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Приготуйтеся!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Час %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Завершити цю гру?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Справді вийти?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 для Windows</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Гру призупинено</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Новий рекорд не вдалося зберегти.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Для цієї гри потрібна роздільна здатність екрана щонайменше 800x600</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Деяких файлів бракує...</translation>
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
        <translation>пінгвін</translation>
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
        <translation>метелик</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>восьминіг</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>сова</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>равлик</translation>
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
        <translation>яблуко</translation>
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
        <translation>кавун</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ананас</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>морква</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>морозиво</translation>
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
        <translation>моторолер</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>літак</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ракета</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>гелікоптер</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>вітрильник</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>паротяг</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>трактор</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>летюча тарілка</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>соняшник</translation>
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
        <translation>веселка</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>сніговик</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>місяць</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>сніжинка</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>кленовий листок</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>вулкан</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>хвиля</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>будильник</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>гітара</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>ножиці</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>лампочка</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>парасолька</translation>
    </message>
    <message>
        <source>present</source>
        <translation>подарунок</translation>
    </message>
    <message>
        <source>football</source>
        <translation>футбольний м’яч</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>циліндр</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>фотоапарат</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>плюшевий ведмедик</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Показувати гру в масштабі робочого столу (1), удвічі більшою (2) або такою великою, як дозволяє екран (fit); запам’ятовується до наступного запуску.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix — гра на пам’ять: знайдіть пари картинок, поки не сплив час.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Докладніше: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>зайвий аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>Неприпустиме значення &apos;%1&apos; для &apos;--zoom&apos;: використовуйте 1, 2 або fit.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Запуск без звуку (M знову вмикає звук).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>Файл із картинками %1 завеликий</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>Файл із картинками %1 пошкоджено</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не вдається відкрити файл %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не вдається записати файл %1</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>Не можна записати порожню картинку в %1</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>Розмір сорочки картки %1 не 130 x 130 пікселів</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>Файл із картинками %1 менший за свою сітку %2 x %3</translation>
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
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Виберіть складність</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середньо</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Складно</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Новий рекорд! Введіть ім’я:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>ДОВІДКА</translation>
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
        <translation>Palix — гра на пам’ять. Ваша мета — знайти 10 схованих
пар картинок за відведений час.
На початку кожного рівня всі картинки відкриті
на 2 секунди. Запам’ятайте, де лежить кожна пара,
а потім знайдіть її!
На початку гри у вас 2 життя і 2 підказки.
Натисніть «h» або «Підк.» — витратите 1 підказку,
і відкриється 1 пара. За кожен рівень — 1 підказка
і бонус за час (наскільки ви швидкі?).
А кожні 50000 балів приносять 1 життя.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Клавіші. Стрілки переміщують по картах, Пробіл або Enter відкриває карту, H дає підказку, P ставить на паузу й продовжує, S називає очки, рівень, життя, секунди й підказки, W каже, де курсор, M вимикає й вмикає звуки, F1 довідка, F2 нова гра, Escape завершує гру.</translation>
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
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Життя</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Залишилося секунд</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ряд %1, стовпець %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, пару знайдено</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>закрита</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, пара.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1 і %2 — не пара.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Бали %1, рівень %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Рівень %1, %n секунда.</numerusform>
            <numerusform>Рівень %1, %n секунди.</numerusform>
            <numerusform>Рівень %1, %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>Залишилася %n секунда.</numerusform>
            <numerusform>Залишилося %n секунди.</numerusform>
            <numerusform>Залишилося %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Нове життя, тепер %n життя.</numerusform>
            <numerusform>Нове життя, тепер %n життя.</numerusform>
            <numerusform>Нове життя, тепер %n життів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>Залишилося %n життя.</numerusform>
            <numerusform>Залишилося %n життя.</numerusform>
            <numerusform>Залишилося %n життів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n життя</numerusform>
            <numerusform>%n життя</numerusform>
            <numerusform>%n життів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>залишилася %n секунда</numerusform>
            <numerusform>залишилося %n секунди</numerusform>
            <numerusform>залишилося %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n підказка</numerusform>
            <numerusform>%n підказки</numerusform>
            <numerusform>%n підказок</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Тепер на кнопці %1.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>Підказка, %1, %2 і %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Життя %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>Підк. %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Бали %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Час</translation>
    </message>
</context>
</TS>
