// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the keyboard cursor, drawing its highlight and pressing the card under it.
#include "game/cursor.h"

#include "game/board.h"
#include "game/gamestate.h"
#include "game/play.h"

namespace {

constexpr int columns = 5;
constexpr int rows = 4;
constexpr int cellsize = 130;
constexpr int framewidth = 6;
constexpr tcolor framecolour = 0x00FFFF;  // yellow, with the rectangles' black edges

void drawcell(gamewindow& w, int cell, int pic)
{
    int x = 0, y = 0;
    cellpos(cell, x, y);
    w.drawpic(pic, x, y);
}

// A frame of four bars along the inside of the cell, leaving the picture in the middle.
void drawframe(gamewindow& w, int cell)
{
    int x = 0, y = 0;
    cellpos(cell, x, y);
    const int r = x + cellsize, b = y + cellsize;
    w.rectangle(x, y, r, y + framewidth, framecolour);
    w.rectangle(x, b - framewidth, r, b, framecolour);
    w.rectangle(x, y, x + framewidth, b, framecolour);
    w.rectangle(r - framewidth, y, r, b, framecolour);
}

// Draws over the frame with what the cell shows.
void unframe(gamewindow& w)
{
    if (game.framedcell == 0)
        return;
    const int face = faceshown(game.framedcell);
    drawcell(w, game.framedcell, face != 0 ? face : pic_back);
    game.framedcell = 0;
}

void highlight(gamewindow& w, int cell)
{
    unframe(w);
    game.cursorcell = cell;
    game.cursorshown = true;
    game.hovercell = cell;
    if (facedown(cell)) {
        drawcell(w, cell, pic_backhi);
    } else {
        drawframe(w, cell);
        game.framedcell = cell;
    }
    if (game.lasthover != cell && game.lasthover >= 1 && facedown(game.lasthover))
        drawcell(w, game.lasthover, pic_back);
    game.lasthover = cell;
    // As with the pointer, the board takes the highlight from a red menu button.
    if (game.curbut >= 1 && game.curbut <= 5) {
        w.setcolor(static_cast<ctl>(static_cast<int>(ctl::but1) + game.curbut - 1), clBlue);
        game.curbut = 0;
    }
}

}  // namespace

bool facedown(int cell)
{
    if (game.cellopen[cell])
        return false;
    switch (game.upcount) {
    case 0:
        return true;
    case 1:
        return cell != game.firstcell;
    case 2:
        return cell != game.firstcell && cell != game.clickcell;
    default:
        return false;
    }
}

int faceshown(int cell)
{
    if (cell < 1 || cell > 20 || facedown(cell) || game.cellpic[cell] == 0)
        return 0;
    return game.cellpic[cell] + game.picbase;
}

void homecursor()
{
    game.cursorcell = 1;
    game.cursorshown = false;
    game.framedcell = 0;
}

void movecursor(gamewindow& w, cursormove m)
{
    if (!game.playing)
        return;
    int column = (game.cursorcell - 1) % columns;
    int row = (game.cursorcell - 1) / columns;
    switch (m) {
    case cursormove::left: column = column > 0 ? column - 1 : column; break;
    case cursormove::right: column = column < columns - 1 ? column + 1 : column; break;
    case cursormove::up: row = row > 0 ? row - 1 : row; break;
    case cursormove::down: row = row < rows - 1 ? row + 1 : row; break;
    }
    highlight(w, row * columns + column + 1);
}

void cursorpress(gamewindow& w)
{
    if (!game.playing)
        return;
    const int cell = game.cursorcell;
    const int level = game.level;
    int x = 0, y = 0;
    cellpos(cell, x, y);
    FormMouseDown(w, mousebutton::left, x + cellsize / 2, y + cellsize / 2);
    // A cleared level has put the cursor home; otherwise show it on what the cell shows now.
    if (game.playing && game.level == level)
        highlight(w, cell);
}

void pointerhighlight(gamewindow& w, int cell)
{
    unframe(w);
    game.cursorcell = cell;
    game.cursorshown = true;
}
