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
void tilebackground(gamewindow& w)
{
    const int width = w.screenwidth();
    const int height = w.screenheight();
    for (int y = 0; y < height; y += tilesize)
        for (int x = 0; x < width; x += tilesize)
            w.drawpic(pic_tile, x, y);
}

void drawcell(gamewindow& w, int cell, int pic)
{
    int x = 0, y = 0;
    cellpos(cell, x, y);
    w.drawpic(pic, x, y);
}

// Found pairs and the one card turned up and waiting for its partner.
void drawgame(gamewindow& w)
{
    for (int cell = 1; cell <= 20; ++cell)
        if (game.cellopen[cell])
            drawcell(w, cell, game.cellpic[cell] + game.picbase);
    if (game.upcount == 1)
        drawcell(w, game.firstcell, game.cellpic[game.firstcell] + game.picbase);
}

// The attract sweep as far as it got: the current picture up to democell, and behind it
// the picture it is replacing (or the backs, before the very first sweep has begun).
void drawattract(gamewindow& w)
{
    const int current = game.demopic;
    const int previous = current == 1 ? 50 : current - 1;
    for (int cell = 1; cell <= game.democell; ++cell)
        drawcell(w, cell, current);
    for (int cell = game.democell + 1; cell <= 20; ++cell)
        drawcell(w, cell, game.demofirst ? pic_back : previous);
}

}  // namespace

void paintscene(gamewindow& w)
{
    tilebackground(w);
    coverall(w);
    if (game.playing)
        drawgame(w);
    else
        drawattract(w);
}
