// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cursor.h"
#include "game/tests/gametest.h"

#include <string>

namespace {

std::string drawat(int pic, int cell)
{
    return "draw " + std::to_string(pic) + " " + std::to_string(130 * ((cell - 1) % 5)) + " " +
           std::to_string(130 * ((cell - 1) / 5));
}

}  // namespace

struct cursortest : gametest {
    // Walks the cursor to a cell by arrow keys only.
    void walkto(int cell)
    {
        while ((game.cursorcell - 1) % 5 < (cell - 1) % 5) movecursor(w, cursormove::right);
        while ((game.cursorcell - 1) % 5 > (cell - 1) % 5) movecursor(w, cursormove::left);
        while ((game.cursorcell - 1) / 5 < (cell - 1) / 5) movecursor(w, cursormove::down);
        while ((game.cursorcell - 1) / 5 > (cell - 1) / 5) movecursor(w, cursormove::up);
        ASSERT_EQ(game.cursorcell, cell);
    }
    void presson(int cell)
    {
        walkto(cell);
        cursorpress(w);
    }
};

// The cursor starts on cell 1 and stops at every edge of the 5 x 4 board, never wrapping.
TEST_F(cursortest, MovesStopAtTheEdges)
{
    start();
    EXPECT_EQ(game.cursorcell, 1);
    struct {
        int from;
        cursormove m;
        int to;
    } const cases[] = {
        {1, cursormove::left, 1},   {1, cursormove::up, 1},     {1, cursormove::right, 2},
        {1, cursormove::down, 6},   {5, cursormove::right, 5},  {5, cursormove::left, 4},
        {6, cursormove::left, 6},   {10, cursormove::right, 10}, {16, cursormove::down, 16},
        {20, cursormove::right, 20}, {20, cursormove::down, 20}, {20, cursormove::up, 15},
        {13, cursormove::up, 8},    {13, cursormove::down, 18},
    };
    for (const auto& c : cases) {
        game.cursorcell = c.from;
        movecursor(w, c.m);
        EXPECT_EQ(game.cursorcell, c.to) << "from " << c.from;
    }
}

// Outside a game the arrows touch nothing: the idle sweep owns the board.
TEST_F(cursortest, IdleBoardIgnoresTheCursor)
{
    movecursor(w, cursormove::right);
    cursorpress(w);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(game.cursorcell, 1);
}

// Pressing by keyboard goes through the click handler: same faces, same waits, same score
// as the mouse, pair by pair, and a mismatch keeps both cards up for the same 400 ms.
TEST_F(cursortest, PressActsLikeAClickOnTheSameCell)
{
    start();
    const int a = 1, b = partner(1), c = stranger(1);
    const gamestate before = game;

    click(c);
    click(a);  // a mismatch
    click(a);
    click(b);
    const gamestate bymouse = game;

    game = before;
    presson(c);
    const std::uint32_t t0 = w.now;
    presson(a);
    EXPECT_GE(w.now - t0, 400u) << "the mismatch was not shown for its time";
    presson(a);
    presson(b);
    EXPECT_EQ(game.score, bymouse.score);
    EXPECT_EQ(game.found, bymouse.found);
    EXPECT_EQ(game.cellopen, bymouse.cellopen);
    EXPECT_EQ(game.upcount, 0);
    EXPECT_EQ(w.cellshows(a), game.cellpic[a] + game.picbase);
    EXPECT_EQ(w.cellshows(b), game.cellpic[b] + game.picbase);
    // The mismatched pair went back to its backs; the cursor's cell shows its highlight.
    EXPECT_EQ(w.cellshows(c), pic_back);
}

// Arrows and Space alone clear all ten pairs, and the next level opens with the cursor home.
TEST_F(cursortest, KeyboardClearsALevel)
{
    start();
    for (int cell = 1; cell <= 20 && game.level == 1; ++cell) {
        if (game.cellopen[cell])
            continue;
        const int other = partner(cell);
        presson(cell);
        presson(other);
    }
    EXPECT_EQ(game.level, 2);
    EXPECT_TRUE(game.playing);
    EXPECT_GE(find("message Get ready !\rLevel 2\rTime 64"), 0);
    EXPECT_EQ(game.cursorcell, 1);
    EXPECT_FALSE(game.cursorshown);
}

// One highlight: the cursor takes it from the pointer's cell and the pointer takes it back.
// A face-up card gets a frame instead, which goes when the highlight moves on.
TEST_F(cursortest, SharesTheHighlightWithThePointer)
{
    start();
    game.hovercell = game.lasthover = 8;  // the pointer's last cell
    pointerhighlight(w, 8);
    std::size_t mark = w.log.size();
    movecursor(w, cursormove::right);
    EXPECT_EQ(game.cursorcell, 9);
    EXPECT_EQ(logfrom(mark), (std::vector<std::string>{drawat(pic_backhi, 9), drawat(pic_back, 8)}));

    // Turn cell 9 up: the cursor frames it, and only the frame's four bars are drawn over it.
    cursorpress(w);
    EXPECT_EQ(game.framedcell, 9);
    EXPECT_EQ(w.cellshows(9), game.cellpic[9] + game.picbase);
    int bars = 0;
    for (const std::string& e : w.log)
        bars += e.starts_with("rect ") && e.ends_with(" 65535");
    EXPECT_EQ(bars, 4);

    // Moving on draws the face again over the frame and highlights the next back.
    mark = w.log.size();
    movecursor(w, cursormove::left);
    EXPECT_EQ(logfrom(mark),
              (std::vector<std::string>{drawat(game.cellpic[9] + game.picbase, 9), drawat(pic_backhi, 8)}));

    // The pointer moving to cell 14 takes the highlight; the arrows go on from there.
    game.hovercell = 14;
    pointerhighlight(w, 14);
    game.lasthover = 14;
    movecursor(w, cursormove::down);
    EXPECT_EQ(game.cursorcell, 19);
}

// A framed card is redrawn when the pointer takes the highlight, so no frame is left behind.
TEST_F(cursortest, PointerRemovesTheFrame)
{
    start();
    cursorpress(w);  // cell 1 up and framed
    ASSERT_EQ(game.framedcell, 1);
    const std::size_t mark = w.log.size();
    pointerhighlight(w, 7);
    EXPECT_EQ(logfrom(mark), std::vector<std::string>{drawat(game.cellpic[1] + game.picbase, 1)});
    EXPECT_EQ(game.framedcell, 0);
    EXPECT_EQ(game.cursorcell, 7);
}
