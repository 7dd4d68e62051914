// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"

#include <algorithm>
#include <map>

using dealtest = gametest;

// A deal must hold ten pairs, use only the level's ten pictures and draw them in cell order,
// the ten announced before the first is drawn.
TEST_F(dealtest, dealHoldsTenPairsOfTheLevelsPictures)
{
    for (int base : {0, 17, 40}) {
        w.log.clear();
        w.announced.clear();
        game.picbase = base;
        deal(w);
        std::map<int, int> ids;
        for (int cell = 1; cell <= 20; ++cell)
            ++ids[game.cellpic[cell]];
        ASSERT_EQ(ids.size(), 10u);
        for (const auto& [id, n] : ids) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 10);
            EXPECT_EQ(n, 2) << "id " << id;
        }
        ASSERT_EQ(w.log.front(), "randomize");  // a fresh arrangement every level
        std::vector<std::string> draws;
        for (const auto& e : w.log)
            if (e.rfind("draw ", 0) == 0)
                draws.push_back(e);
        ASSERT_EQ(draws.size(), 20u);
        ASSERT_EQ(w.announced.size(), 1u);
        EXPECT_EQ(w.announced[0].first, base + 1);
        EXPECT_EQ(w.announced[0].last, base + 10);
        const auto firstdraw = std::find(w.log.begin(), w.log.end(), draws[0]) - w.log.begin();
        EXPECT_LE(w.announced[0].at, std::size_t(firstdraw));
        for (int cell = 1; cell <= 20; ++cell) {
            int x = 0, y = 0;
            cellpos(cell, x, y);
            EXPECT_EQ(draws[cell - 1], "draw " + std::to_string(game.cellpic[cell] + base) + " " +
                                           std::to_string(x) + " " + std::to_string(y));
        }
    }
}

// The tick counter wraps after 49 days; a wait across the wrap must neither end early nor hang.
TEST_F(dealtest, waitSpansTheWrapOfTheCounter)
{
    struct row {
        std::uint32_t start;
        int ms;
    };
    for (const row r : {row{0xFFFFFF00u, 400}, row{0xFFFFFFFFu, 2000}, row{5, 400}}) {
        w.now = r.start;
        wait(w, r.ms);
        const std::uint32_t first = r.start, last = w.now - w.tickstep;  // the reads wait made
        EXPECT_EQ(last - first, static_cast<std::uint32_t>(r.ms)) << r.start;
    }
    w.now = 0xFFFFFFFFu;
    wait(w, 0);
    EXPECT_EQ(w.now - 0xFFFFFFFFu, 2u);  // two reads and back
}

// The preview shows the faces for two seconds, then covers them and lets play begin.
TEST_F(dealtest, previewShowsFacesForTwoSecondsThenCovers)
{
    const std::uint32_t t0 = w.now;
    preview(w);
    EXPECT_TRUE(game.playing);
    ASSERT_EQ(w.drawtimes.size(), 40u);
    EXPECT_GE(w.drawtimes[0] - t0, 10u);
    EXPECT_GE(w.drawtimes[20] - w.drawtimes[19], 2000u);
    for (int cell = 1; cell <= 20; ++cell)
        EXPECT_EQ(w.cellshows(cell), pic_back);
}
