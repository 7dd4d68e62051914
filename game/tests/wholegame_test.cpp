// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

#include <random>

// Plays one random game from a fixed seed and checks the board after every event. Each roll picks
// a clock tick, a hint, a click on an open card or a turn of a closed one, and boardholds then
// compares counters, open cells and shown pictures. Every choice draws from the same generator, so
// an added draw changes the rest of the game.
struct wholegametest : gametest {
    std::mt19937 player{2024};

    // n must be at least 1, so randomcell tests for an empty list first.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player); }

    int randomcell(bool wantopen)
    {
        std::vector<int> cells;
        for (int c = 1; c <= 20; ++c)
            if (game.cellopen[c] == wantopen)
                cells.push_back(c);
        return cells.empty() ? 0 : cells[pick(static_cast<int>(cells.size()))];
    }

    // The resting state of the board between any two events.
    ::testing::AssertionResult boardholds()
    {
        if (game.upcount != 0 && game.upcount != 1)
            return ::testing::AssertionFailure() << "upcount " << game.upcount;
        if (game.upcount == 1) {
            // A card waiting for its partner is face up but does not count as open yet.
            if (game.firstcell < 1 || game.firstcell > 20 || game.cellopen[game.firstcell])
                return ::testing::AssertionFailure() << "pending cell " << game.firstcell;
            if (w.cellshows(game.firstcell) != game.cellpic[game.firstcell] + game.picbase)
                return ::testing::AssertionFailure() << "pending cell " << game.firstcell << " face down";
        }
        int open = 0;
        for (int c = 1; c <= 20; ++c) {
            if (!game.cellopen[c])
                continue;
            ++open;
            if (!game.cellopen[partner(c)])
                return ::testing::AssertionFailure() << "cell " << c << " open without its partner";
            if (w.cellshows(c) != game.cellpic[c] + game.picbase)
                return ::testing::AssertionFailure() << "open cell " << c << " not showing its face";
        }
        // With 3 pairs found, exactly 6 cells must be open.
        if (open != 2 * game.found)
            return ::testing::AssertionFailure() << open << " open cells for " << int(game.found) << " pairs";
        return ::testing::AssertionSuccess();
    }
};

// A whole game played by a sloppy player: pairs, misses, stray clicks, hints and ticks in
// any order must keep the board consistent through several levels.
TEST_F(wholegametest, severalLevelsKeepTheBoardConsistent)
{
    start(medium);
    int events = 0, misses = 0, hintsused = 0, ticks = 0;
    // The cap ends a game that never reaches level 7, and the level check after the loop then
    // fails.
    while (game.level < 7 && events < 5000) {
        ASSERT_TRUE(game.playing) << "after " << events << " events";
        // The player dawdles on level 3 long enough for the time to run out.
        const int roll = pick(100);
        const int dawdle = game.level == 3 ? 50 : 0;
        // On level 3 ticks take rolls 0 to 69 instead of 0 to 19, leaving 78 to 99 for turning
        // cards.
        if (roll < 20 + dawdle) {
            Timer1Timer(w);
            ++ticks;
        } else if (roll < 24 + dawdle) {
            if (game.hints > 0)
                ++hintsused;
            BoithClick(w);
        } else if (roll < 28 + dawdle) {
            const int c = randomcell(true);
            if (c != 0)
                click(c);  // a matched card: ignored
        } else if (game.upcount == 0) {
            click(randomcell(false));
        } else if (pick(10) < 6) {
            click(partner(game.firstcell));
        } else {
            int c = randomcell(false);
            // Judged before the click, which may change the pending cell. The random cell can be
            // the pending one or its partner, and neither is a miss.
            if (c != game.firstcell && game.cellpic[c] != game.cellpic[game.firstcell])
                ++misses;
            click(c);
        }
        ++events;
        ASSERT_TRUE(boardholds()) << "after " << events << " events, level " << game.level;
    }
    EXPECT_EQ(game.level, 7);
    EXPECT_GT(misses, 10);
    EXPECT_GT(hintsused, 0);
    EXPECT_GT(ticks, 50);
    EXPECT_GE(w.count("message End of time"), 1);
    EXPECT_GE(w.count("message Get ready !"), 7);
    EXPECT_EQ(w.texts[ctl::levlab], "Level 7");
    EXPECT_GT(game.score, 0);
    EXPECT_EQ(w.texts[ctl::scorlab].rfind("Score ", 0), 0u);
}
