// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound each moment of play asks for, and in what order: a sound out of step with
// the board (a mismatch heard before the cards go back, a pair heard at the level's end)
// tells the player something false.
#include "game/tests/gametest.h"

using sounds = std::vector<std::string>;

struct soundtest : gametest {
    void SetUp() override
    {
        gametest::SetUp();
        start();
        w.log.clear();
        w.drawtimes.clear();
    }
    static int firstclosed()
    {
        for (int c = 1; c <= 20; ++c)
            if (!game.cellopen[c])
                return c;
        return 0;
    }
    // Matches every pair but the last by clicks.
    void matchallbutone()
    {
        while (game.found < 9) {
            const int c = firstclosed();
            click(c);
            click(partner(c));
        }
    }
    void forget()
    {
        w.sounds.clear();
        w.soundsat.clear();
        w.log.clear();
    }
};

// Dealing and the preview are silent: the first sound is the player's first card.
TEST_F(soundtest, startIsSilent)
{
    game = gamestate{};
    fakewindow fresh;
    fresh.ondifficulty = [] { choosepreset(easy); };
    but1Click(fresh);
    EXPECT_TRUE(game.playing);
    EXPECT_TRUE(fresh.sounds.empty());
}

// A pair: a turn per card, then the pair. Presses that turn nothing make no sound.
TEST_F(soundtest, pairAndIgnoredPresses)
{
    const int a = 1;
    click(a);
    click(a);                                       // the same card again
    FormMouseDown(w, mousebutton::left, 700, 100);  // off the board
    click(partner(a));
    click(a);                                       // a matched card
    EXPECT_EQ(w.sounds, (sounds{"turn", "turn", "pair"}));
}

// A mismatch: the second card's turn is asked for before the look, the mismatch only
// once both cards are face down again.
TEST_F(soundtest, mismatchAfterTheLook)
{
    click(1);
    click(stranger(1));
    ASSERT_EQ(w.sounds, (sounds{"turn", "turn", "mismatch"}));
    const std::size_t secondface = 1, lastback = 3;  // indices of the draws in the log
    ASSERT_EQ(w.log.size(), 4u);
    ASSERT_EQ(w.log[lastback], "draw 51 " + std::to_string(game.cellx) + " " + std::to_string(game.celly));
    EXPECT_EQ(w.soundsat[1], secondface + 1);  // right after the face is drawn
    EXPECT_EQ(w.soundsat[2], lastback + 1);
}

// The last pair, found by hand or by a hint, is heard as the level cleared, before the
// "Get ready" box; the next level's preview is silent.
TEST_F(soundtest, levelClear)
{
    for (bool byhint : {false, true}) {
        SCOPED_TRACE(byhint ? "by hint" : "by hand");
        SetUp();
        game.nextlife = 1 << 30;
        matchallbutone();
        forget();
        if (byhint) {
            BoithClick(w);
        } else {
            const int c = firstclosed();
            click(c);
            click(partner(c));
        }
        EXPECT_EQ(game.level, 2);
        EXPECT_EQ(w.sounds, byhint ? (sounds{"hint", "levelclear"}) : (sounds{"turn", "turn", "levelclear"}));
        EXPECT_LE(static_cast<int>(w.soundsat.back()), find("message Get ready !\rLevel 2\rTime 64"));
    }
}

// A hint, here on the pending card's pair: the hint alone. None left: nothing is heard.
TEST_F(soundtest, hint)
{
    click(1);
    w.sounds.clear();
    BoithClick(w);
    game.hints = 0;
    BoithClick(w);
    EXPECT_EQ(w.sounds, (sounds{"hint"}));
}

// Passing the extra-life threshold is heard with the pair that passed it.
TEST_F(soundtest, extraLife)
{
    game.score = game.nextlife - 100;
    click(1);
    click(partner(1));
    EXPECT_EQ(w.sounds, (sounds{"turn", "turn", "extralife", "pair"}));
}

// The clock ticks at ten seconds left and at each of the last five; at nought the life is
// lost; the last life lost is game over, heard before its box and the high scores.
TEST_F(soundtest, lastSecondsLifeLostAndGameOver)
{
    game.timeleft = 12;
    std::vector<int> tickedat;
    for (int s = 0; s < 12; ++s) {
        const std::size_t before = w.sounds.size();
        Timer1Timer(w);
        if (w.sounds.size() > before && w.sounds.back() == "tick")
            tickedat.push_back(game.timeleft);
    }
    EXPECT_EQ(tickedat, (std::vector<int>{10, 5, 4, 3, 2, 1}));
    EXPECT_EQ(w.sounds.back(), "lifelost");
    EXPECT_EQ(w.sounds.size(), 7u);
    EXPECT_EQ(game.lives, 1);

    game.lives = 0;
    game.timeleft = 1;
    forget();
    Timer1Timer(w);
    ASSERT_EQ(w.sounds, (sounds{"lifelost", "gameover"}));
    const int lost = find("message End of time,\n\rYou lose 1 life");
    const int over = find("message You lost all lives,\n\rGame Over");
    EXPECT_LE(static_cast<int>(w.soundsat[0]), lost);  // logged before the box
    EXPECT_GT(static_cast<int>(w.soundsat[1]), lost);
    EXPECT_LE(static_cast<int>(w.soundsat[1]), over);

    // Idle: the clock and the board are silent.
    w.sounds.clear();
    Timer1Timer(w);
    click(1);
    EXPECT_TRUE(w.sounds.empty());
}
