// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/scene.h"

#include "game/gamestate.h"
#include "game/tests/fakewindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using board = std::array<int, 21>;  // the picture each cell 1..20 shows; [0] unused

board shown(const fakewindow& w)
{
    board b{};
    for (int cell = 1; cell <= 20; ++cell)
        b[cell] = w.cellshows(cell);
    return b;
}

// Cells 1..split show `front`, the others `rest`.
board sweep(int split, int front, int rest)
{
    board b{};
    for (int cell = 1; cell <= 20; ++cell)
        b[cell] = cell <= split ? front : rest;
    return b;
}

struct idlecase {
    const char* name;
    int democell, demopic;
    bool demofirst;
    board expected;
};

class scene : public ::testing::Test {
protected:
    void SetUp() override { game = gamestate{}; }
};

// The attract layout a repaint restores while idle, from the first paint on.
TEST_F(scene, IdleBoardShowsTheSweepAsFarAsItGot)
{
    const std::vector<idlecase> cases = {
        {"first paint after start-up", 1, 1, true, sweep(1, 1, pic_back)},
        {"a whole board of one picture", 20, 7, false, sweep(20, 7, 0)},
        {"picture 1 replacing picture 50", 5, 1, false, sweep(5, 1, 50)},
        {"picture 8 replacing picture 7", 12, 8, false, sweep(12, 8, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game = gamestate{};
        game.democell = static_cast<std::uint8_t>(c.democell);
        game.demopic = static_cast<std::uint8_t>(c.demopic);
        game.demofirst = c.demofirst;
        fakewindow fresh;
        paintscene(fresh);
        EXPECT_EQ(shown(fresh), c.expected);
    }
}

// During a game a repaint shows found pairs and a waiting first card, never anything else.
TEST_F(scene, GameBoardShowsFoundPairsAndTheWaitingFirstCard)
{
    struct gamecase {
        const char* name;
        int upcount;
        std::vector<int> faceup;
    };
    const std::vector<gamecase> cases = {
        {"first card of a pair up", 1, {3, 8, 17}},
        {"after a match, firstcell stale", 0, {3, 17}},
        {"second card of a mismatch lost", 2, {3, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game = gamestate{};
        game.playing = true;
        game.picbase = 20;
        for (int cell = 1; cell <= 20; ++cell)
            game.cellpic[cell] = static_cast<std::uint8_t>((cell - 1) % 10 + 1);
        game.cellopen[3] = game.cellopen[17] = true;  // cells 3 and 17 both hold picture 3
        game.firstcell = 8;
        game.clickcell = 9;
        game.upcount = c.upcount;
        game.demofirst = true;  // idle fields must not leak into the game board
        game.democell = 20;
        game.demopic = 44;

        fakewindow fresh;
        paintscene(fresh);
        board expected{};
        for (int cell = 1; cell <= 20; ++cell) {
            bool up = std::find(c.faceup.begin(), c.faceup.end(), cell) != c.faceup.end();
            expected[cell] = up ? game.cellpic[cell] + 20 : pic_back;
        }
        EXPECT_EQ(shown(fresh), expected);
    }
}

// The screen (not the window) is covered in whole squares of 130: tiles around the board,
// cards on it. Each square is drawn once, as a repaint of a large window costs each drawn pixel.
TEST_F(scene, EverySquareOfTheScreenIsDrawnOnceTilesAroundTheBoard)
{
    struct sizecase {
        int width, height, columns, rows;
    };
    for (const auto& s : {sizecase{800, 600, 7, 5}, sizecase{1024, 768, 8, 6}, sizecase{1300, 520, 10, 4}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        for (const bool playing : {false, true}) {
            game = gamestate{};
            game.playing = playing;
            game.demopic = game.democell = 1;
            fakewindow fresh;
            fresh.screenw = s.width;
            fresh.screenh = s.height;
            paintscene(fresh);

            // What was drawn at each square's corner, in order.
            std::map<std::pair<int, int>, std::vector<int>> drawn;
            for (const auto& e : fresh.log) {
                int pic = 0, x = 0, y = 0;
                if (std::sscanf(e.c_str(), "draw %d %d %d", &pic, &x, &y) == 3) drawn[{x, y}].push_back(pic);
            }
            for (int y = 0; y < s.rows * 130; y += 130)
                for (int x = 0; x < s.columns * 130; x += 130) {
                    SCOPED_TRACE("square at " + std::to_string(x) + "," + std::to_string(y));
                    const auto& pics = drawn[{x, y}];
                    ASSERT_EQ(pics.size(), 1u);
                    const bool onboard = x < 650 && y < 520;
                    EXPECT_EQ(pics[0] == pic_tile, !onboard) << pics[0];
                }
            EXPECT_EQ(fresh.count("draw "), s.columns * s.rows);
        }
    }
}

}  // namespace
