// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing a level and setting up the next one.
#include "game/levels.h"

#include "game/clock.h"
#include "game/deal.h"
#include "game/gamestate.h"
#include "game/labels.h"
#include "game/play.h"
#include "game/translate.h"

#include <string>

void levelclear(gamewindow& w, int numcap, int textcap)
{
    game.playing = false;
    w.sound(cue::levelclear);
    fullbar(w);

    ++game.hints;
    //: A status label: %1 is the number, kept whole.
    w.settext(ctl::Boith, statustext(PALIX_NOOP("status", "Hints %1"), game.hints, numcap, textcap));
    ++game.level;
    w.settext(ctl::levlab, statustext(PALIX_NOOP("status", "Level %1"), game.level, numcap, textcap));

    // The seconds left are worth a fourteenth of a pair each; the bonus counts
    // towards an extra life at once.
    game.score += (game.pairvalue / 14) * game.timeleft;
    lifecheck(w);
    w.settext(ctl::scorlab, statustext(PALIX_NOOP("status", "Score %1"), game.score, numcap, textcap));

    game.cellopen.fill(false);
    game.upcount = 0;
    game.firstcell = 0;
    game.found = 0;

    setlevel(w);
    game.timeleft = game.timelimit;
    getready(w);
    w.settext(ctl::timlab, statustext("%1", game.timelimit, 6, 12));
    preview(w);
}

void setlevel(gamewindow& w)
{
    if (game.level < 6) {
        // Levels 1 to 5 walk through the fifty pictures in order.
        game.picbase += 10;
        if (game.level == 1)
            game.picbase = 0;
    } else {
        // A random offset whose ten pictures share none with the previous level's.
        const int old = game.picbase;
        w.randomize();
        do
            game.picbase = w.random(41);
        while (!(game.picbase < old - 10 || game.picbase >= old + 10));
    }

    if (game.level < 21 && game.level % 2 == 0) {
        game.timelimit -= game.timedec;
        game.pairvalue += game.pairinc;
    }

    if (game.level == 50) {
        w.settimer(timerid::Timer1, false);
        w.message(translate("boxes", "Wow, you are a great player !"));
        w.settimer(timerid::Timer1, true);
    }

    // Medium, known by its timedec, gets two extra cuts to reach 10 seconds at level 20
    // like the others.
    if (game.timedec == medium.timedec && game.level == 5)
        game.timelimit -= 3;
    if (game.timedec == medium.timedec && game.level == 15)
        game.timelimit -= 2;
}

void getready(gamewindow& w)
{
    w.message(translate("boxes", "Get ready !") + "\r" +
              filltext(translate("boxes", "Level %1"), {std::to_string(game.level)}) + "\r" +
              filltext(translate("boxes", "Time %1"), {std::to_string(game.timelimit)}));
}
