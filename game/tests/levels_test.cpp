// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

#include <set>

using levelstest = gametest;

// The game's balance: every preset narrows to 10 seconds at level 20 and stays there.
TEST_F(levelstest, timeLimitAndPairValuePerLevel)
{
    struct row {
        preset p;
        int limits[22];                                  // levels 1..22
        int pair1, pair2, pair19, pair20, pair22;        // pairvalue at those levels
    };
    const row table[] = {
        {easy,
         {70, 64, 64, 58, 58, 52, 52, 46, 46, 40, 40, 34, 34, 28, 28, 22, 22, 16, 16, 10, 10, 10},
         200, 220, 380, 400, 400},
        {medium,
         {55, 51, 51, 47, 44, 40, 40, 36, 36, 32, 32, 28, 28, 24, 22, 18, 18, 14, 14, 10, 10, 10},
         200, 230, 470, 500, 500},
        {difficult,
         {40, 37, 37, 34, 34, 31, 31, 28, 28, 25, 25, 22, 22, 19, 19, 16, 16, 13, 13, 10, 10, 10},
         200, 240, 560, 600, 600},
    };
    for (const auto& r : table) {
        game = gamestate{};
        choosepreset(r.p);
        game.pairvalue = 200;
        std::vector<int> pairs{0};  // pairvalue by level
        for (int level = 1; level <= 22; ++level) {
            game.level = level;
            setlevel(w);
            EXPECT_EQ(game.timelimit, r.limits[level - 1]) << "timedec " << int(r.p.timedec) << " level " << level;
            pairs.push_back(game.pairvalue);
        }
        EXPECT_EQ(pairs[1], r.pair1);
        EXPECT_EQ(pairs[2], r.pair2);
        EXPECT_EQ(pairs[3], r.pair2);  // odd levels keep it
        EXPECT_EQ(pairs[19], r.pair19);
        EXPECT_EQ(pairs[20], r.pair20);
        EXPECT_EQ(pairs[22], r.pair22);
    }
    EXPECT_EQ(w.count("message"), 0);
}

// The seconds left are worth pairvalue div 14 each, added at the level clear.
TEST_F(levelstest, timeBonusPerSecondLeft)
{
    struct row {
        int pairvalue, timeleft, bonus;
    };
    const row table[] = {{200, 30, 420}, {200, 1, 14}, {220, 1, 15}, {240, 1, 17}, {260, 1, 18},
                         {300, 1, 21},   {400, 2, 56}, {500, 1, 35}, {600, 10, 420}};
    for (const auto& r : table) {
        game = gamestate{};
        choosepreset(easy);
        game.level = 1;
        game.nextlife = 50000;
        game.pairvalue = r.pairvalue;
        game.timeleft = r.timeleft;
        game.score = 1000;
        levelclear(w, 6, 12);
        EXPECT_EQ(game.score, 1000 + r.bonus) << r.pairvalue << " x " << r.timeleft;
        EXPECT_EQ(w.texts[ctl::scorlab], "Score " + std::to_string(1000 + r.bonus));
    }
}

// From level 6 on the set is random, any offset 0..40, but never overlapping the last one.
TEST_F(levelstest, randomPictureSetNeverReusesTheLastOne)
{
    struct row {
        int old, lowest, highest;  // the old offset; the extremes a new one can reach
    };
    for (const row r : {row{40, 0, 29}, row{20, 0, 40}, row{5, 15, 40}, row{35, 0, 24}, row{0, 10, 40}}) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            game.level = 6 + i;
            game.picbase = r.old;
            setlevel(w);
            const int p = game.picbase;
            ASSERT_TRUE(p >= 0 && p <= 40) << p;
            ASSERT_TRUE(p < r.old - 10 || p >= r.old + 10) << "old " << r.old << " new " << p;
            seen.insert(p);
        }
        EXPECT_EQ(*seen.begin(), r.lowest) << "old " << r.old;
        EXPECT_EQ(*seen.rbegin(), r.highest) << "old " << r.old;
        EXPECT_GT(seen.size(), 15u) << "old " << r.old;  // not stuck on multiples of 10
    }
}

// Levels 1 to 5 walk through the fifty pictures in order.
TEST_F(levelstest, firstFiveLevelsUseTheSetsInOrder)
{
    game.picbase = 30;  // left from a previous game
    for (int level = 1; level <= 5; ++level) {
        game.level = level;
        setlevel(w);
        EXPECT_EQ(game.picbase, 10 * (level - 1));
    }
}

// Level 50 is greeted once, with the clock held while the box is up.
TEST_F(levelstest, levelFiftyGreetsThePlayer)
{
    choosepreset(easy);
    game.level = 49;
    setlevel(w);
    EXPECT_EQ(w.count("message"), 0);
    game.level = 50;
    setlevel(w);
    EXPECT_EQ((std::vector<std::string>{"randomize", "timer Timer1 0", "message Wow, you are a great player !",
                                        "timer Timer1 1"}),
              logfrom(w.log.size() - 4));
}

// The level clear in its order: the bar full, labels, the new level announced, then the preview.
TEST_F(levelstest, levelClearSetsUpTheNextLevel)
{
    choosepreset(easy);
    game.level = 1;
    game.picbase = 0;
    game.pairvalue = 200;
    game.nextlife = 50000;
    game.hints = 2;
    game.timeleft = 12;
    game.found = 10;
    game.cellopen.fill(true);
    game.barpos = 300;
    w.texts[ctl::timlab] = "12";
    std::string timlabduringbox;
    bool playingduringbox = true;
    w.onmessage = [&](const std::string&) {
        timlabduringbox = w.texts[ctl::timlab];
        playingduringbox = game.playing;
    };
    levelclear(w, 10, 16);

    EXPECT_EQ(w.log[0], "repaint Shape1");
    EXPECT_EQ(w.log[1], "rect 660 28 685 520 " + std::to_string(clViolet));
    EXPECT_EQ(find("message Get ready !\rLevel 2\rTime 64"), find("text timlab 64") - 1);
    EXPECT_EQ(timlabduringbox, "12");
    EXPECT_FALSE(playingduringbox);
    EXPECT_EQ(w.texts[ctl::Boith], "Hints 3");
    EXPECT_EQ(w.texts[ctl::levlab], "Level 2");
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.timelimit, 64);
    EXPECT_EQ(game.timeleft, 64);
    EXPECT_EQ(game.pairvalue, 220);
    EXPECT_EQ(game.picbase, 10);
    EXPECT_EQ(game.barpos, 28);
    EXPECT_EQ(game.found, 0);
    EXPECT_EQ(game.upcount, 0);
    EXPECT_EQ(game.firstcell, 0);
    for (int cell = 1; cell <= 20; ++cell) {
        EXPECT_FALSE(game.cellopen[cell]);
        EXPECT_EQ(w.cellshows(cell), pic_back);
    }
    EXPECT_TRUE(game.playing);
}

// A threshold passed by the bonus alone earns its life at the level clear itself.
TEST_F(levelstest, bonusPastTheThresholdEarnsTheLifeAtOnce)
{
    choosepreset(easy);
    game.level = 1;
    game.pairvalue = 200;
    game.nextlife = 50000;
    game.lives = 2;
    game.score = 49990;
    game.timeleft = 1;
    levelclear(w, 6, 12);
    EXPECT_EQ(game.score, 50004);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.nextlife, 100000);
    EXPECT_EQ(w.texts[ctl::livlab], "Lives 3");
    EXPECT_EQ(w.texts[ctl::scorlab], "Score 50004");
}
