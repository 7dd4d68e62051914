// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving between the idle window and a game: Start/End, Exit and the keys.
#include "game/startend.h"

#include "game/board.h"
#include "game/clock.h"
#include "game/deal.h"
#include "game/gamestate.h"
#include "game/hints.h"
#include "game/labels.h"
#include "game/levels.h"
#include "game/translate.h"

namespace {

constexpr char escape = 27;

void startgame(gamewindow& w)
{
    w.settimer(timerid::Timer2, false);
    // Without a chosen difficulty there is no time limit to play against: stay idle.
    if (!w.choosedifficulty()) {
        w.settimer(timerid::Timer2, true);
        return;
    }
    for (ctl c : {ctl::timlab, ctl::StaticText1, ctl::Shape1, ctl::scorlab, ctl::levlab, ctl::livlab})
        w.setvisible(c, true);
    w.settext(ctl::scorlab, translate("status", "Score"));
    w.settext(ctl::levlab, filltext(translate("status", "Level %1"), {"1"}));
    w.settext(ctl::livlab, filltext(translate("status", "Lives %1"), {"2"}));
    w.settext(ctl::Boith, filltext(translate("status", "Hints %1"), {"2"}));
    w.setvisible(ctl::Boith, true);
    w.setvisible(ctl::palix, false);
    w.setvisible(ctl::ozu, false);
    w.settext(ctl::but1, translate("menu", "End"));
    fullbar(w);

    game.level = 1;
    game.picbase = 0;
    game.nextlife = 50000;
    game.pairvalue = 200;
    game.hints = 2;
    game.lives = 2;
    game.score = 0;
    game.cellopen.fill(false);
    game.barpos = 28;
    setlevel(w);
    w.settext(ctl::timlab, statustext("%1", game.timelimit, 2, 2));
    getready(w);

    // The preview, with the clock started before its two seconds: the tick that
    // falls due meanwhile counts the first second as soon as play begins.
    wait(w, 10);
    game.timeleft = game.timelimit;
    deal(w);
    w.settimer(timerid::Timer1, true);
    game.firstcell = 0;
    game.upcount = 0;
    game.found = 0;
    wait(w, 2000);
    coverall(w);
    game.playing = true;
}

// The clock stands still while the question is open.
void askend(gamewindow& w)
{
    w.settimer(timerid::Timer1, false);
    if (w.confirm(translate("boxes", "End this game?")))
        endgame(w);
    else
        w.settimer(timerid::Timer1, true);
}

}  // namespace

void but1Click(gamewindow& w)
{
    if (game.playing)
        askend(w);
    else
        startgame(w);
}

void but5Click(gamewindow& w)
{
    if (!game.playing) {
        w.closewindow();
        return;
    }
    w.settimer(timerid::Timer1, false);
    if (w.confirm(translate("boxes", "Really quit ?")))
        w.closewindow();
    else
        w.settimer(timerid::Timer1, true);
}

void FormKeyPress(gamewindow& w, char key)
{
    // Any key stops the logo animation, and does nothing else.
    if (game.logorun) {
        game.logorun = false;
        return;
    }
    if (key == escape) {
        if (game.playing)
            askend(w);
        else
            w.closewindow();
        return;
    }
    if (!game.playing)
        return;
    switch (key) {
    case 'C':
    case 'c':
        // A quiet cheat: the label catches up at the next hint or level.
        game.hints += 10;
        break;
    case 'H':
    case 'h':
        BoithClick(w);
        break;
    case 'P':
    case 'p':
        pausebox(w);
        break;
    default:
        break;
    }
}
