// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hint reveals the lowest-numbered unmatched pair and scores it like a match.
#include "game/hints.h"

#include "game/board.h"
#include "game/gamestate.h"
#include "game/labels.h"
#include "game/levels.h"
#include "game/play.h"
#include "game/translate.h"

namespace {

// Capacities of the labels this handler writes.
constexpr int numcap = 10;
constexpr int textcap = 16;

void showface(gamewindow& w, int cell)
{
    cellpos(cell, game.cellx, game.celly);
    w.drawpic(game.cellpic[cell] + game.picbase, game.cellx, game.celly);
}

}  // namespace

void BoithClick(gamewindow& w)
{
    if (game.hints < 1)
        return;
    int first = 0;
    for (int i = 1; i <= 20 && first == 0; ++i)
        if (!game.cellopen[i])
            first = i;
    if (first == 0)
        return;
    int partner = 0;
    for (int j = 1; j <= 20 && partner == 0; ++j)
        if (j != first && game.cellpic[j] == game.cellpic[first])
            partner = j;
    if (partner == 0)
        return;

    showface(w, first);
    showface(w, partner);
    w.sound(cue::hint);
    game.cellopen[first] = true;
    game.cellopen[partner] = true;
    // A card the player turned and that the hint has just matched is no longer
    // waiting for its partner; the next press starts a new pair.
    if (game.upcount == 1 && (game.firstcell == first || game.firstcell == partner)) {
        game.upcount = 0;
        game.firstcell = 0;
    }
    ++game.found;

    --game.hints;
    w.settext(ctl::Boith, statustext(PALIX_NOOP("status", "Hints %1"), game.hints, numcap, textcap));
    game.score += game.pairvalue;
    lifecheck(w);
    w.settext(ctl::scorlab, statustext(PALIX_NOOP("status", "Score %1"), game.score, numcap, textcap));

    if (game.found == 10)
        levelclear(w, numcap, textcap);
}
