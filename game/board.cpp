// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cell numbers to pixels and back.
#include "game/board.h"

#include "game/gamestate.h"

namespace {

constexpr int cellsize = 130;

// Click ranges of the columns and rows, closed at both ends. They run a few pixels
// past the drawn cells (129, 259, ...), so a click on a card's left or top edge
// belongs to the card before it: players know the board that way.
struct span {
    int first, last;
};
constexpr span columns[] = {{0, 130}, {131, 262}, {263, 393}, {394, 524}, {525, 655}};
constexpr span rows[] = {{0, 130}, {131, 260}, {261, 390}, {391, 520}};

// 1-based index of the span holding v, 0 for none.
template <std::size_t n>
int spanof(const span (&spans)[n], int v)
{
    for (std::size_t i = 0; i < n; ++i)
        if (v >= spans[i].first && v <= spans[i].last)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

void cellpos(int cell, int& x, int& y)
{
    if (cell < 1 || cell > 20)
        return;
    y = cellsize * ((cell - 1) / 5);
    x = cellsize * ((cell - 1) % 5);
}

void findcell(int x, int y, int& cell)
{
    const int column = spanof(columns, x);
    const int row = spanof(rows, y);
    // A point above or below the board is no hit either, so no caller acts on a stale cell.
    game.hitok = column != 0 && row != 0;
    if (game.hitok)
        cell = 5 * (row - 1) + column;
}

void coverall(gamewindow& w)
{
    for (int cell = 1; cell <= 20; ++cell) {
        int x = 0, y = 0;
        cellpos(cell, x, y);
        w.drawpic(pic_back, x, y);
    }
}
