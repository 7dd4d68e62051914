// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

struct clocktest : gametest {
    void SetUp() override
    {
        gametest::SetUp();
        start();
        w.log.clear();
    }
    static std::string rect(int top, int bottom, tcolor c)
    {
        return "rect 660 " + std::to_string(top) + " 685 " + std::to_string(bottom) + " " + std::to_string(c);
    }
};

// Each second counts down the label and blackens 492 div limit more pixels of the bar;
// on Easy the 70th second leaves the bar at 518, then the time-out refills it.
TEST_F(clocktest, ticksLowerTheBarUntilTimeOut)
{
    std::string livesduringmessage;
    w.onmessage = [&](const std::string&) { livesduringmessage = w.texts[ctl::livlab]; };
    for (int s = 1; s <= 69; ++s) {
        Timer1Timer(w);
        EXPECT_EQ(w.log.back(), rect(28, 28 + 7 * s, clBlack));
        EXPECT_EQ(w.texts[ctl::timlab], std::to_string(70 - s));
    }
    w.log.clear();
    Timer1Timer(w);
    const std::vector<std::string> expected{
        "text timlab 0",
        rect(28, 518, clBlack),
        "timer Timer1 0",
        "message End of time,\n\rYou lose 1 life",
        "repaint Shape1",
        rect(28, 520, clViolet),
        "text livlab Lives 1",
        "timer Timer1 1",
    };
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(livesduringmessage, "Lives 2");  // the message comes before the label changes
    EXPECT_EQ(game.timeleft, 70);
    EXPECT_EQ(game.barpos, 28);
    EXPECT_EQ(game.lives, 1);
    EXPECT_TRUE(game.playing);
    Timer1Timer(w);
    EXPECT_EQ(w.texts[ctl::timlab], "69");
}

// The board stays as it was through a time-out: pairs found and a pending card included.
TEST_F(clocktest, timeOutKeepsTheBoard)
{
    click(1);
    click(partner(1));
    click(stranger(1));
    const gamestate before = game;
    game.timeleft = 1;
    Timer1Timer(w);
    EXPECT_EQ(game.cellopen, before.cellopen);
    EXPECT_EQ(game.found, 1);
    EXPECT_EQ(game.upcount, 1);
    EXPECT_EQ(game.firstcell, before.firstcell);
    EXPECT_EQ(game.score, before.score);
    EXPECT_EQ(game.level, 1);
}

// Two time-outs cost the two lives and the game goes on; the third ends it: label -1,
// the game-over box, then the high scores, then idle.
TEST_F(clocktest, thirdTimeOutEndsTheGame)
{
    bool playingatscore = true;
    w.onaddscore = [&] { playingatscore = game.playing; };
    for (int lives = 1; lives >= 0; --lives) {
        game.timeleft = 1;
        Timer1Timer(w);
        EXPECT_EQ(game.lives, lives);
        EXPECT_TRUE(game.playing);
        EXPECT_EQ(w.log.back(), "timer Timer1 1");
    }
    w.log.clear();
    game.timeleft = 1;
    Timer1Timer(w);
    const int over = find("message You lost all lives,\n\rGame Over");
    ASSERT_GE(over, 0);
    EXPECT_LT(find("text livlab Lives -1"), over);
    EXPECT_EQ(w.log[over + 1], "addscore");
    EXPECT_EQ(w.log[over + 2], "text but1 Start");
    EXPECT_EQ(w.log.back(), "timer Timer2 1");
    EXPECT_FALSE(playingatscore);
    EXPECT_FALSE(game.playing);
    EXPECT_FALSE(w.timers[timerid::Timer1]);
    EXPECT_EQ(w.count("timer Timer1 1"), 0);  // the clock never restarts after game over
}

// Switching to another program pauses the game at the next tick; back again, the tick counts.
TEST_F(clocktest, inactiveWindowPauses)
{
    game.barpos = 100;
    w.active = false;
    w.onmessage = [&](const std::string&) { w.active = true; };
    Timer1Timer(w);
    const std::vector<std::string> expected{
        "timer Timer1 0", "message Pause", "timer Timer1 1", rect(100, 520, clViolet),
        "text timlab 69", rect(28, 107, clBlack),
    };
    EXPECT_EQ(w.log, expected);

    // Still away after the box: paused once more, nothing counted.
    w.log.clear();
    w.active = false;
    w.onmessage = nullptr;
    Timer1Timer(w);
    EXPECT_EQ(game.timeleft, 69);
    EXPECT_EQ(w.count("text timlab"), 0);
    EXPECT_EQ(w.count("message Pause"), 1);
}

// Outside play a tick does nothing, active window or not.
TEST_F(clocktest, tickDoesNothingWhileNotPlaying)
{
    game.playing = false;
    for (bool active : {true, false}) {
        w.active = active;
        Timer1Timer(w);
    }
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(game.timeleft, 70);
}

// Back to idle: the game controls go, the logo comes back, the board is covered.
TEST_F(clocktest, endgameReturnsToIdle)
{
    endgame(w);
    std::vector<std::string> expected{
        "text but1 Start",     "visible timlab 0", "visible StaticText1 0", "visible Shape1 0",
        "visible scorlab 0",   "visible levlab 0", "timer Timer1 0",        "visible livlab 0",
        "visible Boith 0",     "visible palix 1",  "visible ozu 1",
    };
    for (int cell = 1; cell <= 20; ++cell) {
        int x = 0, y = 0;
        cellpos(cell, x, y);
        expected.push_back("draw 51 " + std::to_string(x) + " " + std::to_string(y));
    }
    expected.push_back("timer Timer2 1");
    EXPECT_EQ(w.log, expected);
    EXPECT_FALSE(game.playing);
}
