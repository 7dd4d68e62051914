<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>Windows için PALIX 3
Palix ekibi tarafından yazıldı ve çizildi.
Oynaması, kopyalaması ve paylaşması serbest;
garanti yok, ama hiçbir karta zarar verilmedi.
Qt araç takımı üzerinde C++ ile yapıldı,
resim sayfaları için libjpeg-turbo kullanıldı.
Resimler Noto Color Emoji yazı tipinden alındı,
SIL Open Font License 1.1 lisansıyla kullanıldı.
Önce Palix 1 ve Palix 2 vardı;
bu üçüncüsü onların oyununa seviyeler ekliyor.
Oynadığın için teşekkürler, bol şans!
Palix atölyesinde yapıldı,
kartlarla dolu sessiz bir odada,
Aralık 2026.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>Bütün canlarını kaybettin,</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Oyun Bitti</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>Süre doldu,</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>1 can kaybettin</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>Vay be, harika bir oyuncusun!</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>Hazır ol!</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Seviye %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Süre %1</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>Bu oyun bitirilsin mi?</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>Gerçekten çıkmak istiyor musun?</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Windows için Palix 3</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Oyun duraklatıldı</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>Yeni rekor kaydedilemedi.</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>Bu oyun en az 800x600 ekran çözünürlüğü gerektirir</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>Bazı dosyalar eksik...</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>aslan</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>penguen</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>kaplumbağa</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>kelebek</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>ahtapot</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>baykuş</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>salyangoz</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>yengeç</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>balina</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>elma</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>muz</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>üzüm</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>karpuz</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>havuç</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>dondurma</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>kapkek</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>hamburger</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>avokado</translation>
    </message>
    <message>
        <source>car</source>
        <translation>araba</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>otobüs</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>scooter</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>uçak</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>roket</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>helikopter</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>yelkenli</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>buharlı tren</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>traktör</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>uçan daire</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>ayçiçeği</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>kaktüs</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>mantar</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>gökkuşağı</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>kardan adam</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>ay</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>kar tanesi</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>akçaağaç yaprağı</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>yanardağ</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>dalga</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>çalar saat</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>gitar</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>makas</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>ampul</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>şemsiye</translation>
    </message>
    <message>
        <source>present</source>
        <translation>hediye</translation>
    </message>
    <message>
        <source>football</source>
        <translation>futbol topu</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>silindir şapka</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>fotoğraf makinesi</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>oyuncak ayı</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>Oyunu masaüstünün ölçeğinde (1), bunun iki katında (2) ya da ekranın izin verdiği en büyük boyutta (fit) gösterir; seçim bir sonraki açılış için hatırlanır.</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix, bir hafıza oyunu: süre dolmadan resim çiftlerini bul.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;%1 --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen argüman &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>&apos;--zoom&apos; için geçersiz değer &apos;%1&apos;: 1, 2 ya da fit kullanın.</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>Sessiz başlar (M sesi yeniden açar).</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>%1 resim dosyası çok büyük</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>%1 resim dosyası bozuk</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>%1 dosyasına boş resim yazılamaz</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>%1 kart arkası 130 x 130 piksel değil</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>%1 resim dosyası, %2 x %3 ızgarasından küçük</translation>
    </message>
</context>
<context>
    <name>forms</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>Zorluğu seç</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Zor</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>Harika skor! Adını yaz:</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>YARDIM</translation>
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
        <translation>Palix bir hafıza oyunudur. Amaç, gizli 10 resim çiftini
belirli bir süre içinde eşleştirmektir.
Her seviyenin başında bütün resimleri 2 saniye boyunca
görürsün. Her çiftin nerede olduğunu aklında tut,
sonra onları bul!
Oyuna 2 can ve 2 ipucuyla başlarsın.
&apos;h&apos; tuşuna basınca ya da &apos;İpucu&apos;ya tıklayınca 1 ipucu
harcarsın ve 1 çift açılır. Her seviyede 1 ipucu ve
süre için bonus kazanırsın (bakalım ne kadar hızlısın?).
Ayrıca her 50000 puanda 1 can kazanırsın.</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>Tuşlar. Ok tuşları kartların üzerinde gezdirir, Boşluk ya da Enter bir kartı çevirir, H ipucu verir, P duraklatır ve sürdürür, S puanı, seviyeyi, canları, saniyeleri ve ipuçlarını söyler, W imlecin yerini söyler, M sesleri kapatıp açar, F1 yardım, F2 yeni oyun, Escape oyunu bitirir.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>Başla</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Canlar</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Kalan saniye</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun alanı</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1, eşleşmiş</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1, çift buldun.</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1, %2 ile eşleşmedi.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>Skor %1, seviye %2, %3, %4, %5.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>Seviye %1, %n saniye.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>%n saniye kaldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>Fazladan can, toplam %n can.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>%n can kaldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>%n can</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>%n ipucu</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>Düğme artık %1 diyor.</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>İpucu, %1, %2 ve %3.</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>Can %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>İpucu %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Skor %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Seviye %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>Süre</translation>
    </message>
</context>
</TS>
