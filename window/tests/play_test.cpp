// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/palix.h"

#include "game/gamestate.h"
#include "gamefolder.h"
#include "player.h"
#include "platform/accessible.h"
#include "platform/app.h"
#include "platform/files.h"
#include "scores/choselev.h"
#include "scores/scorefile.h"
#include "scores/scoreformat.h"
#include "scores/takescor.h"
#include "scores/Unit3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace palixtest;

namespace {


QWidget* textcontrol(TForm1& f, const char* text)
{
    for (QLabel* l : f.self.widget()->findChildren<QLabel*>())
        if (l->text() == text && l->isVisible())
            return l;
    return nullptr;
}

void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(w, button, {}, at);
}

void clickcell(TForm1& f, int cell)
{
    click(f.self.widget(), QPoint(130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65));
}

// The partner of a cell in the current deal.
int partner(int cell)
{
    for (int other = 1; other <= 20; ++other)
        if (other != cell && game.cellpic[other] == game.cellpic[cell])
            return other;
    return 0;
}

struct session {
    gamefolder folder;
    std::unique_ptr<TForm1> form;

    session()
    {
        folder.writepictures();
        vcl::app::setscreensize(1024, 768);
        game = gamestate{};
        form = std::make_unique<TForm1>();
        vcl::app::setmainform(form->self);
        if (!Form2) createForm2();
        if (!Form3) createForm3();
        if (!Form4) createForm4();
        settle();
    }
};

}  // namespace

// A whole game on the real window: Start, Easy, the announcement, the preview, a mismatch
// and matches by mouse, the tenth pair bringing level 2, then three time-outs ending the
// game and the window back at idle.
TEST(play, startMatchClearLevelTimeOutAndGameOver)
{
    session s;
    player p;
    TForm1& f = *s.form;

    QWidget* start = textcontrol(f, "Start");
    ASSERT_NE(start, nullptr);
    QElapsedTimer clock;
    clock.start();
    click(start, QPoint(10, 10));
    EXPECT_GE(clock.elapsed(), 2000);  // the preview holds the board face up for two seconds
    ASSERT_TRUE(game.playing);
    EXPECT_EQ(game.timelimit, 70);
    EXPECT_EQ(p.seen.at(0), "difficulty Easy");
    EXPECT_EQ(p.seen.at(1), "Get ready !\nLevel 1\nTime 70");
    EXPECT_EQ(textcontrol(f, "End") != nullptr, true);
    EXPECT_TRUE(f.Shape1.visible());
    EXPECT_FALSE(f.palix.visible());

    // A mismatch: both faces for 400 ms, then both backs; nothing else changes.
    int first = 1, other = partner(1) == 2 ? 3 : 2;
    clickcell(f, first);
    clock.restart();
    clickcell(f, other);
    EXPECT_GE(clock.elapsed(), 399);  // the tick counter counts whole milliseconds
    EXPECT_EQ(game.upcount, 0);
    EXPECT_EQ(game.score, 0);
    const vcl::bitmap covered = f.self.snapshot();
    EXPECT_TRUE(near(covered.pixel(65, 65), backcolour));

    // Ten pairs by mouse: the tenth clears the level within its own click.
    for (int cell = 1; cell <= 20; ++cell) {
        if (game.cellopen[cell] || game.level != 1)
            continue;
        clickcell(f, cell);
        clickcell(f, partner(cell));
        const vcl::bitmap shot = f.self.snapshot();
        EXPECT_TRUE(game.level == 2 || near(shot.pixel(130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65),
                                            squarecolour(game.cellpic[cell])))
            << "cell " << cell << " is not face up";
    }
    ASSERT_EQ(game.level, 2);
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(game.found, 0);
    EXPECT_EQ(game.hints, 3);
    EXPECT_EQ(game.picbase, 10);
    EXPECT_EQ(p.seen.back(), "Get ready !\nLevel 2\nTime 64");
    EXPECT_GT(game.score, 10 * 200);  // the pairs and a time bonus

    // Time runs out three times: two lives go, the third time-out ends the game.
    for (int timeout = 1; timeout <= 3; ++timeout) {
        game.timeleft = 1;
        QElapsedTimer wait;
        wait.start();
        const std::string timeup = "End of time,\nYou lose 1 life";
        const auto timeouts = [&] { return std::count(p.seen.begin(), p.seen.end(), timeup); };
        while (timeouts() < timeout && wait.elapsed() < 3000)
            settle(20);
        ASSERT_EQ(timeouts(), timeout);
    }
    settle(200);
    EXPECT_EQ(p.seen.back(), "You lost all lives,\nGame Over");
    EXPECT_FALSE(game.playing);
    EXPECT_NE(textcontrol(f, "Start"), nullptr);
    EXPECT_FALSE(f.Shape1.visible());
    EXPECT_TRUE(f.palix.visible());
}

// A lost game whose score beats an entry: the name box, the table with the new entry at its
// rank, and after Exit the file "scores" holds it.
TEST(play, highScoreIsAskedForShownAndSavedAtExit)
{
    session s;
    player p;
    p.name = "Ann <b>";
    TForm1& f = *s.form;
    // The player's table: 1000 down to 100, in the file as the game read it.
    scorer low = game.hiscores;
    for (int i = 1; i <= 10; ++i)
        low.points[i] = 1100 - 100 * i;
    vcl::writeatomically(scoresfile, formatscores(low));
    loadscores();
    const scorer before = game.hiscores;
    ASSERT_EQ(before.points, low.points);

    click(textcontrol(f, "Start"), QPoint(10, 10));
    ASSERT_TRUE(game.playing);
    for (int pairs = 0; pairs < 2; ++pairs) {
        int cell = 1;
        while (game.cellopen[cell])
            ++cell;
        clickcell(f, cell);
        clickcell(f, partner(cell));
    }
    ASSERT_EQ(game.score, 400);
    runoutoftime();
    ASSERT_FALSE(game.playing);
    EXPECT_NE(std::find(p.seen.begin(), p.seen.end(), "name Ann <b>"), p.seen.end());
    EXPECT_EQ(p.seen.back(), "info");
    EXPECT_EQ(game.infomode, 3);
    // 400 beats 300 first: rank 8; the old 8 and 9 move down, the old 10 is gone.
    EXPECT_EQ(game.hiscores.names[8], "Ann <b>");
    EXPECT_EQ(game.hiscores.points[8], 400);
    EXPECT_EQ(game.hiscores.points[9], before.points[8]);
    EXPECT_EQ(game.hiscores.names[10], before.names[9]);
    EXPECT_EQ(game.hiscores.points[7], before.points[7]);

    click(textcontrol(f, "Exit"), QPoint(10, 10));
    EXPECT_FALSE(f.self.visible());
    const scorer saved = game.hiscores;
    game.hiscores = scorer{};
    loadscores();
    EXPECT_EQ(game.hiscores.names, saved.names);
    EXPECT_EQ(game.hiscores.points, saved.points);
}

// The pause box answers the keys of play for a player who cannot see it: S says the state
// of play, W the cursor's place, both in the window's news line, and P goes on.
TEST(play, pauseBoxAnswersTheKeysOfPlay)
{
    session s;
    player p;
    TForm1& f = *s.form;
    click(textcontrol(f, "Start"), QPoint(10, 10));
    ASSERT_TRUE(game.playing);
    p.timer.stop();  // the keys alone close this box
    const auto type = [](Qt::Key k) {
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : QApplication::activeModalWidget(), k);
    };
    std::string status, place;
    bool pausedafterw = false;
    QObject scope;
    QTimer::singleShot(100, &scope, [&] { type(Qt::Key_S); });
    QTimer::singleShot(300, &scope, [&] {
        status = vcl::accessible::lastnews(f.self);
        type(Qt::Key_W);
    });
    QTimer::singleShot(500, &scope, [&] {
        place = vcl::accessible::lastnews(f.self);
        pausedafterw = QApplication::activeModalWidget() != nullptr || vcl::inside::modalcontent() != nullptr;
        type(Qt::Key_P);
    });
    QTimer::singleShot(3000, &scope, [&] { p.act(); });  // not closed by P: closed here
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(f.self.widget(), Qt::Key_P);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(status.rfind("Score 0, level 1, 2 lives", 0), 0u) << status;
    EXPECT_EQ(place, "row 1, column 1.");
    EXPECT_TRUE(pausedafterw);
    EXPECT_TRUE(game.playing);
}
