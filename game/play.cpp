// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Board presses: turn a card, judge the pair, score it.
#include "game/play.h"

#include "game/board.h"
#include "game/clock.h"
#include "game/deal.h"
#include "game/gamestate.h"
#include "game/labels.h"
#include "game/levels.h"
#include "game/translate.h"

namespace {

// Capacities of the labels this handler writes.
constexpr int numcap = 6;
constexpr int textcap = 12;

constexpr int lookms = 400;  // how long a mismatched pair stays visible

void mismatch(gamewindow& w)
{
    wait(w, lookms);
    w.drawpic(pic_back, game.firstx, game.firsty);
    w.drawpic(pic_back, game.cellx, game.celly);
    w.sound(cue::mismatch);
    game.upcount = 0;
    game.firstcell = 0;
}

void match(gamewindow& w)
{
    game.score += game.pairvalue;
    lifecheck(w);
    w.settext(ctl::scorlab, statustext(PALIX_NOOP("status", "Score %1"), game.score, numcap, textcap));
    ++game.found;
    game.cellopen[game.clickcell] = true;
    game.cellopen[game.firstcell] = true;
    game.upcount = 0;
    // The last pair is heard as the level's end.
    if (game.found == 10)
        levelclear(w, numcap, textcap);
    else
        w.sound(cue::pair);
}

}  // namespace

void FormMouseDown(gamewindow& w, mousebutton button, int x, int y)
{
    if (button == mousebutton::right) {
        if (game.playing)
            pausebox(w);
        return;
    }
    if (x >= 650 || y >= 520 || game.upcount == 2 || !game.playing)
        return;
    findcell(x, y, game.clickcell);
    if (!game.hitok)
        return;
    cellpos(game.clickcell, game.cellx, game.celly);
    if (game.clickcell == game.firstcell || game.cellopen[game.clickcell])
        return;

    w.drawpic(game.cellpic[game.clickcell] + game.picbase, game.cellx, game.celly);
    w.sound(cue::turn);
    ++game.upcount;
    if (game.upcount == 1) {
        game.firstx = game.cellx;
        game.firsty = game.celly;
        game.firstcell = game.clickcell;
        return;
    }
    if (game.cellpic[game.firstcell] == game.cellpic[game.clickcell])
        match(w);
    else
        mismatch(w);
}

void lifecheck(gamewindow& w)
{
    // Strictly past the threshold, and one life per call however far past.
    if (game.score <= game.nextlife)
        return;
    ++game.lives;
    w.sound(cue::extralife);
    w.settext(ctl::livlab, statustext(PALIX_NOOP("status", "Lives %1"), game.lives, 2, 8));
    game.nextlife += 50000;
}
