// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/scene.h"

#include "game/gamestate.h"
#include "game/tests/fakewindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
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

// The background covers the screen (not the window) in whole tiles, before the board.
TEST_F(scene, BackgroundTilesTheWholeScreenFirst)
{
    struct sizecase {
        int width, height, columns, rows;
    };
    for (const auto& s : {sizecase{800, 600, 7, 5}, sizecase{1024, 768, 8, 6}, sizecase{1300, 520, 10, 4}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        game = gamestate{};
        game.demopic = game.democell = 1;
        fakewindow fresh;
        fresh.screenw = s.width;
        fresh.screenh = s.height;
        paintscene(fresh);

        std::vector<std::string> tiles;
        for (int y = 0; y < s.rows * 130; y += 130)
            for (int x = 0; x < s.columns * 130; x += 130)
                tiles.push_back("draw 53 " + std::to_string(x) + " " + std::to_string(y));
        ASSERT_GE(fresh.log.size(), tiles.size());
        EXPECT_EQ(std::vector<std::string>(fresh.log.begin(), fresh.log.begin() + tiles.size()), tiles);
        EXPECT_EQ(fresh.count("draw 53 "), static_cast<int>(tiles.size()));
    }
}

}  // namespace
