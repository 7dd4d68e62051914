<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>PALIX 3 Windows版
作・イラスト：Palixチーム
自由に遊べて、コピーも共有もできます。
無保証です。カードは1枚も傷ついていません。
C++とQtツールキットで作りました。
絵柄のシートにはlibjpeg-turboを使用。
絵柄はNoto Color Emojiフォントから取りました。
SIL Open Font License 1.1のもとで使用。
最初にPalix 1とPalix 2がありました。
3作目はそのゲームを受け継ぎ、レベルを追加。
プレイありがとうございます。幸運を祈ります！
Palix工房にて、
カードでいっぱいの静かな部屋で作りました。
2026年12月</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>You lost all lives,</source>
        <translation>ライフがすべてなくなりました</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>End of time,</source>
        <translation>時間切れ！</translation>
    </message>
    <message>
        <source>You lose 1 life</source>
        <translation>ライフが1つ減りました</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Wow, you are a great player !</source>
        <translation>すごい！最高のプレイヤーですね！</translation>
    </message>
    <message>
        <source>Get ready !</source>
        <translation>準備はいいですか？</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>制限時間 %1秒</translation>
    </message>
    <message>
        <source>End this game?</source>
        <translation>このゲームをやめますか？</translation>
    </message>
    <message>
        <source>Really quit ?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>Palix 3 for Windows</source>
        <translation>Palix 3 Windows版</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>The new high score was not saved.</source>
        <translation>新しいハイスコアを保存できませんでした。</translation>
    </message>
    <message>
        <source>This game requires 800x600 screen resolution or greater</source>
        <translation>このゲームには800x600以上の画面解像度が必要です</translation>
    </message>
    <message>
        <source>Some files are missing...</source>
        <translation>一部のファイルが見つかりません…</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>lion</source>
        <translation>ライオン</translation>
    </message>
    <message>
        <source>penguin</source>
        <translation>ペンギン</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>カメ</translation>
    </message>
    <message>
        <source>elephant</source>
        <translation>ゾウ</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>チョウ</translation>
    </message>
    <message>
        <source>octopus</source>
        <translation>タコ</translation>
    </message>
    <message>
        <source>owl</source>
        <translation>フクロウ</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>カタツムリ</translation>
    </message>
    <message>
        <source>crab</source>
        <translation>カニ</translation>
    </message>
    <message>
        <source>whale</source>
        <translation>クジラ</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>リンゴ</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>バナナ</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>ブドウ</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>スイカ</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>パイナップル</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>ニンジン</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>アイスクリーム</translation>
    </message>
    <message>
        <source>cupcake</source>
        <translation>カップケーキ</translation>
    </message>
    <message>
        <source>burger</source>
        <translation>ハンバーガー</translation>
    </message>
    <message>
        <source>avocado</source>
        <translation>アボカド</translation>
    </message>
    <message>
        <source>car</source>
        <translation>自動車</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>バス</translation>
    </message>
    <message>
        <source>scooter</source>
        <translation>スクーター</translation>
    </message>
    <message>
        <source>aeroplane</source>
        <translation>飛行機</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>ヨット</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>蒸気機関車</translation>
    </message>
    <message>
        <source>tractor</source>
        <translation>トラクター</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <translation>空飛ぶ円盤</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>ヒマワリ</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>サボテン</translation>
    </message>
    <message>
        <source>mushroom</source>
        <translation>キノコ</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>虹</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>雪だるま</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>snowflake</source>
        <translation>雪の結晶</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>カエデの葉</translation>
    </message>
    <message>
        <source>volcano</source>
        <translation>火山</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>波</translation>
    </message>
    <message>
        <source>alarm clock</source>
        <translation>目覚まし時計</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <source>scissors</source>
        <translation>ハサミ</translation>
    </message>
    <message>
        <source>light bulb</source>
        <translation>電球</translation>
    </message>
    <message>
        <source>umbrella</source>
        <translation>傘</translation>
    </message>
    <message>
        <source>present</source>
        <translation>プレゼント</translation>
    </message>
    <message>
        <source>football</source>
        <translation>サッカーボール</translation>
    </message>
    <message>
        <source>top hat</source>
        <translation>シルクハット</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>teddy bear</source>
        <translation>テディベア</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Show the game at the desktop&apos;s scale (1), twice that (2), or as large as the screen allows (fit); remembered for the next start.</source>
        <translation>ゲームをデスクトップの倍率 (1)、その2倍 (2)、または画面に収まる最大サイズ (fit) で表示します。設定は次回の起動時にも使われます。</translation>
    </message>
    <message>
        <source>Palix, a memory game: find the pairs of pictures before the time runs out.</source>
        <translation>Palix - 神経衰弱ゲーム: 時間切れになる前に絵柄のペアを見つけましょう。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for &apos;--zoom&apos;: use 1, 2 or fit.</source>
        <translation>&apos;--zoom&apos; の値 &apos;%1&apos; は無効です: 1、2、fit のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>Start without sound (M turns it on again).</source>
        <translation>音を出さずに起動します（M キーで音が戻ります）。</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The picture file %1 is too large</source>
        <translation>画像ファイル %1 が大きすぎます</translation>
    </message>
    <message>
        <source>The picture file %1 is damaged</source>
        <translation>画像ファイル %1 が壊れています</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot write an empty picture to %1</source>
        <translation>空の画像を %1 に書き込むことはできません</translation>
    </message>
    <message>
        <source>The card back %1 is not 130 x 130 pixels</source>
        <translation>カードの裏面 %1 が 130 x 130 ピクセルではありません</translation>
    </message>
    <message>
        <source>The picture file %1 is smaller than its %2 x %3 grid</source>
        <translation>画像ファイル %1 が %2 x %3 のグリッドより小さいです</translation>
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
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Chose difficulty</source>
        <extracomment>The title of the box that asks for the difficulty (spelt so on purpose in English).</extracomment>
        <translation>難易度を選んでください</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>かんたん</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Great Score ! Enter your name:</source>
        <translation>ハイスコア！名前を入力：</translation>
    </message>
    <message>
        <source>Cansel</source>
        <extracomment>The name box&apos;s button until a name is typed (spelt so on purpose in English): Cancel.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>HELP</source>
        <translation>ヘルプ</translation>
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
        <translation>Palixは記憶力のゲームです。目的は、隠された
10組の絵柄のペアを制限時間内にそろえることです。
各レベルの始めに、すべての絵柄が2秒間だけ
表示されます。それぞれのペアの場所を覚えて、
見つけ出しましょう！
最初はライフ2つとヒント2つでスタートします。
「h」を押すか「ヒント」をクリックするとヒントを
1つ使い、ペアが1組わかります。レベルごとにヒント1つと
タイムボーナスがもらえます（どれだけ速いでしょう？）。
さらに50000点ごとにライフが1つ増えます。</translation>
    </message>
    <message>
        <source>Keys. Arrow keys move over the cards, Space or Return turns one, H gives a hint, P pauses and goes on, S says the score, level, lives, seconds and hints, W says where the cursor is, M turns the sounds off and on, F1 help, F2 a new game, Escape ends the game.</source>
        <extracomment>Read by a screen reader after the help page; a list in words, as punctuation such as colons and brackets is read out aloud.</extracomment>
        <translation>キー。矢印キーでカードの上を移動、スペースかエンターでカードをめくる、H でヒント、P で一時停止と再開、S で得点、レベル、ライフ、残り秒数、ヒントを読み上げ、W でカーソルの位置を読み上げ、M で音のオンとオフ、F1 でヘルプ、F2 で新しいゲーム、Esc でゲームを終了。</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Start</source>
        <extracomment>The menu&apos;s buttons and the window&apos;s status labels are small: a short word each.</extracomment>
        <translation>スタート</translation>
    </message>
    <message>
        <source>End</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>speech</name>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>ライフ</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>残り秒数</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行目、%2列目</translation>
    </message>
    <message>
        <source>%1, matched</source>
        <translation>%1、ペア済み</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>裏向き</translation>
    </message>
    <message>
        <source>%1, pair.</source>
        <translation>%1、ペア成立。</translation>
    </message>
    <message>
        <source>%1, no match with %2.</source>
        <translation>%1、%2 とはそろいません。</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Score %1, level %2, %3, %4, %5.</source>
        <translation>スコア %1、レベル %2、%3、%4、%5。</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n seconds.</source>
        <comment>Level %1, %n second.</comment>
        <translation>
            <numerusform>レベル %1、%n 秒。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <comment>%n second left.</comment>
        <translation>
            <numerusform>残り %n 秒。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Extra life, %n lives.</source>
        <comment>Extra life, %n life.</comment>
        <translation>
            <numerusform>ライフ追加、合計 %n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives left.</source>
        <comment>%n life left.</comment>
        <translation>
            <numerusform>残りライフ %n。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lives</source>
        <comment>%n life</comment>
        <translation>
            <numerusform>ライフ %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <comment>%n second left</comment>
        <translation>
            <numerusform>残り %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <comment>%n hint</comment>
        <translation>
            <numerusform>ヒント%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>The button now reads %1.</source>
        <translation>ボタンは %1 になりました。</translation>
    </message>
    <message>
        <source>Hint, %1, %2 and %3.</source>
        <translation>ヒント、%1、%2 と %3。</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Lives %1</source>
        <translation>ライフ %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>A status label: %1 is the number, kept whole.</extracomment>
        <translation>ヒント %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The heading over the time bar, very narrow: as short as the language allows.</extracomment>
        <translation>時間</translation>
    </message>
</context>
</TS>
