// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

struct playtest : gametest {
    void SetUp() override
    {
        gametest::SetUp();
        start();
        w.log.clear();
        w.drawtimes.clear();
    }
};

// A match scores the pair, keeps both faces up and leaves the board ready for a new pair.
TEST_F(playtest, matchScoresAndStaysUp)
{
    const int a = 1, b = partner(1);
    click(a);
    click(b);
    EXPECT_EQ(game.score, 200);
    EXPECT_EQ(w.texts[ctl::scorlab], "Score 200");
    EXPECT_EQ(game.found, 1);
    EXPECT_TRUE(game.cellopen[a] && game.cellopen[b]);
    EXPECT_EQ(game.upcount, 0);
    EXPECT_EQ(w.cellshows(a), game.cellpic[a]);
    EXPECT_EQ(w.cellshows(b), game.cellpic[b]);
    EXPECT_EQ(w.count("draw "), 2);
}

// A mismatch only shows the two faces for a look, then covers them: no score, no penalty.
TEST_F(playtest, mismatchShowsBothFacesThenCoversThem)
{
    const int a = 1, b = stranger(1);
    click(a);
    click(b);
    ASSERT_EQ(w.count("draw "), 4);
    EXPECT_EQ(w.log[0], "draw " + std::to_string(game.cellpic[a]) + " 0 0");
    EXPECT_EQ(w.log[2], "draw 51 0 0");
    EXPECT_GE(w.drawtimes[2] - w.drawtimes[1], 400u);  // both faces up at least 400 ms
    EXPECT_EQ(w.cellshows(a), pic_back);
    EXPECT_EQ(w.cellshows(b), pic_back);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.found, 0);
    EXPECT_EQ(game.upcount, 0);
    EXPECT_EQ(game.firstcell, 0);
    EXPECT_EQ(w.count("text "), 0);
}

// Presses off the board, on an up or matched card, or outside a game must change nothing.
TEST_F(playtest, pressesThatAreIgnored)
{
    const int m = 1, mp = partner(1);
    click(m);
    click(mp);
    const int up = stranger(1);
    click(up);  // pending first card
    w.log.clear();
    const gamestate before = game;

    struct row {
        const char* why;
        int x, y;
    };
    const int upx = 130 * ((up - 1) % 5) + 5, upy = 130 * ((up - 1) / 5) + 5;
    const int mx = 130 * ((m - 1) % 5) + 5, my = 130 * ((m - 1) / 5) + 5;
    // Aim the off-board presses next to a covered cell, where a one-pixel slip would turn it.
    auto covered = [&](int cell) { return !game.cellopen[cell] && cell != up; };
    int edgerow = 1, edgecol = 1;
    while (!covered(5 * edgerow))
        ++edgerow;
    while (!covered(15 + edgecol))
        ++edgecol;
    const int offx = 650, offxy = 130 * (edgerow - 1) + 5;
    const int offyx = 130 * (edgecol - 1) + 5, offy = 520;
    for (const row r : {row{"x past the board", offx, offxy}, row{"y past the board", offyx, offy},
                        row{"face-up card", upx, upy}, row{"matched card", mx, my}}) {
        FormMouseDown(w, mousebutton::left, r.x, r.y);
        EXPECT_EQ(w.count("draw "), 0) << r.why;
        EXPECT_EQ(game.upcount, 1) << r.why;
        EXPECT_EQ(game.firstcell, before.firstcell) << r.why;
    }
    game.playing = false;
    click(partner(up));
    EXPECT_EQ(w.count("draw "), 0) << "not playing";
    EXPECT_EQ(game.score, before.score);
    EXPECT_EQ(game.found, before.found);
    EXPECT_EQ(game.cellopen, before.cellopen);
}

// The middle button turns cards too; the right one pauses the game instead.
TEST_F(playtest, middleTurnsRightPauses)
{
    click(1, mousebutton::middle);
    EXPECT_EQ(game.upcount, 1);
    EXPECT_EQ(game.firstcell, 1);
    w.log.clear();
    click(partner(1), mousebutton::right);
    EXPECT_EQ((std::vector<std::string>{"timer Timer1 0", "message Pause", "timer Timer1 1"}), w.log);
    EXPECT_EQ(game.upcount, 1);

    game.playing = false;
    w.log.clear();
    click(3, mousebutton::right);
    EXPECT_TRUE(w.log.empty());
}

// An extra life needs the score strictly past the threshold, and the label shows two digits.
TEST_F(playtest, lifecheckAwardsPastTheThresholdOnly)
{
    game.score = 50000;
    lifecheck(w);
    EXPECT_EQ(game.lives, 2);
    EXPECT_EQ(game.nextlife, 50000);
    EXPECT_EQ(w.count("text "), 0);

    game.score = 180000;  // far past: still one life per call
    lifecheck(w);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.nextlife, 100000);
    EXPECT_EQ(w.texts[ctl::livlab], "Lives 3");

    game.lives = 99;
    lifecheck(w);
    EXPECT_EQ(game.lives, 100);
    EXPECT_EQ(w.texts[ctl::livlab], "Lives 10");
}

// The match that reaches exactly 50000 earns nothing; the next one, past it, earns the life.
TEST_F(playtest, matchAtTheThresholdThenPastIt)
{
    game.score = 50000 - 200;
    click(1);
    click(partner(1));
    EXPECT_EQ(game.score, 50000);
    EXPECT_EQ(game.lives, 2);
    int next = 0;
    for (int c = 1; c <= 20 && !next; ++c)
        if (!game.cellopen[c])
            next = c;
    click(next);
    click(partner(next));
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.nextlife, 100000);
    EXPECT_EQ(w.texts[ctl::livlab], "Lives 3");
    EXPECT_EQ(w.texts[ctl::scorlab], "Score 50200");
}

// The tenth pair clears the level inside the same press: the next level is dealt and covered.
TEST_F(playtest, tenthPairClearsTheLevelInTheSamePress)
{
    for (int c = 1; c <= 20; ++c)
        if (!game.cellopen[c] && partner(c) > c && game.found < 9) {
            click(c);
            click(partner(c));
        }
    ASSERT_EQ(game.found, 9);
    int last = 0;
    for (int c = 1; c <= 20 && !last; ++c)
        if (!game.cellopen[c])
            last = c;
    game.timeleft = 30;
    game.score = 1234567 - 200 - 420;  // a seven-digit score shows six digits here
    click(last);
    click(partner(last));
    EXPECT_EQ(game.level, 2);
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(game.found, 0);
    EXPECT_EQ(game.score, 1234567);
    EXPECT_EQ(w.texts[ctl::scorlab], "Score 123456");
    EXPECT_EQ(w.texts[ctl::levlab], "Level 2");
    EXPECT_EQ(w.texts[ctl::Boith], "Hints 3");
    EXPECT_EQ(game.picbase, 10);
    for (int cell = 1; cell <= 20; ++cell)
        EXPECT_EQ(w.cellshows(cell), pic_back);
}
