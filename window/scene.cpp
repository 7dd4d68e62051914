// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent scene: everything a repaint restores. Turned cards, the time bar,
// highlights and the logo trail are drawn by their own handlers and are lost here.
#include "window/scene.h"

#include "game/board.h"
#include "game/gamestate.h"

namespace {

constexpr int tilesize = 130;

// Tiles cover the whole screen, not just the window; the window's edge cuts the last ones.
// Under the board they lie on the cells' grid and the cells cover them, so they are left out:
// every pixel is drawn once.
void tilebackground(gamewindow& w)
{
    const int width = w.screenwidth();
    const int height = w.screenheight();
    for (int y = 0; y < height; y += tilesize)
        for (int x = 0; x < width; x += tilesize)
            if (x >= boardwidth || y >= boardheight)
                w.drawpic(pic_tile, x, y);
}

// During a game: found pairs and the one card turned up and waiting for its partner.
// Idle: the attract sweep as far as it got, the current picture up to democell and behind it
// the picture it is replacing (or the backs, before the very first sweep has begun).
int cellpicture(int cell)
{
    if (game.playing) {
        const bool up = game.cellopen[cell] || (game.upcount == 1 && cell == game.firstcell);
        return up ? game.cellpic[cell] + game.picbase : pic_back;
    }
    const int current = game.demopic;
    if (cell <= game.democell) return current;
    if (game.demofirst) return pic_back;
    return current == 1 ? 50 : current - 1;
}

}  // namespace

void paintscene(gamewindow& w)
{
    tilebackground(w);
    for (int cell = 1; cell <= 20; ++cell) {
        int x = 0, y = 0;
        cellpos(cell, x, y);
        w.drawpic(cellpicture(cell), x, y);
    }
}
