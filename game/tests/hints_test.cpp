// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

struct hintstest : gametest {
    void SetUp() override
    {
        gametest::SetUp();
        start();
        w.log.clear();
    }
    static int lowestclosed()
    {
        for (int c = 1; c <= 20; ++c)
            if (!game.cellopen[c])
                return c;
        return 0;
    }
};

// A hint always gives away the lowest-numbered unmatched cell and its partner, and scores them.
TEST_F(hintstest, revealsTheLowestUnmatchedPair)
{
    for (int round = 0; round < 2; ++round) {
        w.log.clear();
        const int i = lowestclosed(), j = partner(i);
        BoithClick(w);
        EXPECT_TRUE(game.cellopen[i] && game.cellopen[j]);
        EXPECT_EQ(w.cellshows(i), game.cellpic[i]);
        EXPECT_EQ(w.cellshows(j), game.cellpic[j]);
        EXPECT_EQ(w.count("draw "), 2);
    }
    EXPECT_EQ(game.found, 2);
    EXPECT_EQ(game.hints, 0);
    EXPECT_EQ(game.score, 400);
    EXPECT_EQ(w.texts[ctl::Boith], "Hints 0");
    EXPECT_EQ(w.texts[ctl::scorlab], "Score 400");
}

// Without hints left the button does nothing at all.
TEST_F(hintstest, noHintsLeftDoesNothing)
{
    game.hints = 0;
    const gamestate before = game;
    BoithClick(w);
    FormKeyPress(w, 'h');
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(game.found, before.found);
    EXPECT_EQ(game.score, before.score);
    EXPECT_EQ(game.cellopen, before.cellopen);
}

// A hint on the last pair clears the level in the same call, with the hint's wider labels.
TEST_F(hintstest, lastPairClearsTheLevel)
{
    game.hints = 10;
    for (int n = 0; n < 9; ++n)
        BoithClick(w);
    ASSERT_EQ(game.found, 9);
    ASSERT_EQ(game.hints, 1);
    game.score = 1234567 - 200 - 14 * game.timeleft;
    game.nextlife = 1 << 30;
    BoithClick(w);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.found, 0);
    EXPECT_TRUE(game.playing);
    EXPECT_EQ(game.hints, 1);  // spent one, the level gave one back
    EXPECT_EQ(w.texts[ctl::Boith], "Hints 1");
    EXPECT_EQ(w.texts[ctl::scorlab], "Score 1234567");  // ten digits fit here, six after a click
    EXPECT_GE(find("message Get ready !\rLevel 2\rTime 64"), 0);
}

// A pending card that the hint matches must stop being pending, or the next press would
// be compared with a matched card.
TEST_F(hintstest, pendingCardInTheRevealedPairIsReleased)
{
    for (bool lower : {true, false}) {
        game = gamestate{};
        start();
        const int i = lowestclosed();
        const int pending = lower ? i : partner(i);
        click(pending);
        ASSERT_EQ(game.upcount, 1);
        BoithClick(w);
        EXPECT_EQ(game.upcount, 0);
        EXPECT_EQ(game.firstcell, 0);
        EXPECT_TRUE(game.cellopen[pending]);
        // The next press starts a fresh pair.
        const int next = lowestclosed();
        click(next);
        EXPECT_EQ(game.upcount, 1);
        EXPECT_EQ(game.firstcell, next);
        click(partner(next));
        EXPECT_EQ(game.found, 2);
        EXPECT_EQ(w.cellshows(pending), game.cellpic[pending]);
    }
}

// A pending card outside the revealed pair stays up and still waits for its partner.
TEST_F(hintstest, pendingCardOutsideThePairStaysPending)
{
    const int i = lowestclosed(), j = partner(i);
    int pending = 0;
    for (int c = 1; c <= 20 && !pending; ++c)
        if (c != i && c != j)
            pending = c;
    click(pending);
    BoithClick(w);
    EXPECT_EQ(game.upcount, 1);
    EXPECT_EQ(game.firstcell, pending);
    EXPECT_FALSE(game.cellopen[pending]);
    click(partner(pending));
    EXPECT_EQ(game.found, 2);
    EXPECT_TRUE(game.cellopen[pending]);
}
