// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The red menu button under the pointer and the highlighted card back during a game.
#include "window/hover.h"

#include "game/board.h"
#include "game/cursor.h"
#include "game/gamestate.h"

namespace {

ctl button(int n) { return static_cast<ctl>(static_cast<int>(ctl::but1) + n - 1); }

void drawcell(gamewindow& w, int cell, int pic)
{
    int x = 0, y = 0;
    cellpos(cell, x, y);
    w.drawpic(pic, x, y);
}

}  // namespace

void chbut(gamewindow& w, int n)
{
    if (n < 1 || n > 5)
        return;
    w.setcolor(button(n), clBlue);
    game.curbut = 0;
}

void butMouseMove(gamewindow& w, int n)
{
    w.setcolor(button(n), clRed);
    if (game.curbut != 0 && game.curbut != n)
        chbut(w, game.curbut);
    game.curbut = static_cast<std::uint8_t>(n);
}

void FormMouseMove(gamewindow& w, int x, int y)
{
    // Any move over the window's own surface stops the logo animation.
    if (game.logorun)
        game.logorun = false;
    if (x >= 650 || y >= 520 || !game.playing)
        return;

    findcell(x, y, game.hovercell);
    if (facedown(game.hovercell))
        drawcell(w, game.hovercell, pic_backhi);
    if (game.lasthover != game.hovercell && game.lasthover >= 1 && facedown(game.lasthover))
        drawcell(w, game.lasthover, pic_back);
    game.lasthover = game.hovercell;
    pointerhighlight(w, game.hovercell);
    chbut(w, game.curbut);
}
