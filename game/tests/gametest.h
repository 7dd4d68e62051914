// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up for the rules tests: a clean game record and a fresh fake window per test.
#pragma once

#include "game/board.h"
#include "game/clock.h"
#include "game/deal.h"
#include "game/gamestate.h"
#include "game/hints.h"
#include "game/labels.h"
#include "game/levels.h"
#include "game/play.h"
#include "game/startend.h"
#include "game/tests/fakewindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The fake window that also notes the tick counter at every draw, to measure how long a
// picture stayed up.
struct timedfake : fakewindow {
    std::vector<std::uint32_t> drawtimes;  // one per "draw" entry of the log, in order
    void drawpic(int pic, int x, int y) override
    {
        fakewindow::drawpic(pic, x, y);
        drawtimes.push_back(now);
    }
};

struct gametest : ::testing::Test {
    timedfake w;

    void SetUp() override { game = gamestate{}; }

    // Click Start with the given difficulty; returns once level 1 is covered and playing.
    void start(const preset& p = easy)
    {
        w.ondifficulty = [p] { choosepreset(p); };
        but1Click(w);
    }

    // The other cell holding the same picture.
    static int partner(int cell)
    {
        for (int j = 1; j <= 20; ++j)
            if (j != cell && game.cellpic[j] == game.cellpic[cell])
                return j;
        return 0;
    }

    // A cell that does not hold the same picture (and is not the cell itself).
    static int stranger(int cell)
    {
        for (int j = 1; j <= 20; ++j)
            if (game.cellpic[j] != game.cellpic[cell])
                return j;
        return 0;
    }

    // The centre of a drawn cell.
    void click(int cell, mousebutton b = mousebutton::left)
    {
        FormMouseDown(w, b, 130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65);
    }

    std::vector<std::string> logfrom(std::size_t from) const
    {
        return {w.log.begin() + static_cast<std::ptrdiff_t>(from), w.log.end()};
    }

    // Index of the first log entry equal to text at or after from, or -1.
    int find(const std::string& text, std::size_t from = 0) const
    {
        auto it = std::find(w.log.begin() + static_cast<std::ptrdiff_t>(from), w.log.end(), text);
        return it == w.log.end() ? -1 : static_cast<int>(it - w.log.begin());
    }
};
