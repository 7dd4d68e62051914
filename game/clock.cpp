// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one-second game clock, the time bar beside the board, pauses and game over.
#include "game/clock.h"

#include "game/board.h"
#include "game/gamestate.h"
#include "game/labels.h"
#include "game/translate.h"

namespace {

// The bar's rectangle; right and bottom edges are not drawn.
constexpr int barleft = 660, bartop = 28, barright = 685, barbottom = 520;
constexpr int barheight = barbottom - bartop;  // 492 pixels for a whole level

void gameover(gamewindow& w)
{
    game.playing = false;
    w.sound(cue::gameover);
    w.message(translate("boxes", "You lost all lives,") + "\n\r" + translate("boxes", "Game Over"));
    w.addscore();
    endgame(w);
}

void timeout(gamewindow& w)
{
    w.settimer(timerid::Timer1, false);
    w.sound(cue::lifelost);
    w.message(translate("boxes", "End of time,") + "\n\r" + translate("boxes", "You lose 1 life"));
    game.timeleft = game.timelimit;
    fullbar(w);
    --game.lives;
    w.settext(ctl::livlab, statustext(PALIX_NOOP("status", "Lives %1"), game.lives, 3, 9));
    if (game.lives >= 0)
        w.settimer(timerid::Timer1, true);
    else
        gameover(w);
}

}  // namespace

void Timer1Timer(gamewindow& w)
{
    // The player went elsewhere: hold the clock until they are back.
    if (game.playing && !w.isactive()) {
        pausebox(w);
        redrawbar(w);
    }
    if (!game.playing || !w.isactive())
        return;
    --game.timeleft;
    w.settext(ctl::timlab, statustext("%1", game.timeleft, 3, 3));
    game.barpos += barheight / game.timelimit;
    w.rectangle(barleft, bartop, barright, game.barpos, clBlack);
    // A soft tick at ten seconds left and at each of the last five.
    if (game.timeleft == 10 || (game.timeleft >= 1 && game.timeleft <= 5))
        w.sound(cue::tick);
    if (game.timeleft == 0)
        timeout(w);
}

void fullbar(gamewindow& w)
{
    // Shape1's own paint blacks out the used part before the violet goes on.
    w.repaintcontrol(ctl::Shape1);
    w.rectangle(barleft, bartop, barright, barbottom, clViolet);
    game.barpos = bartop;
}

void redrawbar(gamewindow& w)
{
    w.rectangle(barleft, game.barpos, barright, barbottom, clViolet);
}

void pausebox(gamewindow& w)
{
    // No second may pass while the box is up; enabling again restarts the second.
    w.settimer(timerid::Timer1, false);
    w.message(translate("boxes", "Pause"));
    w.settimer(timerid::Timer1, true);
}

void endgame(gamewindow& w)
{
    game.playing = false;
    w.settext(ctl::but1, translate("menu", "Start"));
    for (ctl c : {ctl::timlab, ctl::StaticText1, ctl::Shape1, ctl::scorlab, ctl::levlab})
        w.setvisible(c, false);
    w.settimer(timerid::Timer1, false);
    w.setvisible(ctl::livlab, false);
    w.setvisible(ctl::Boith, false);
    w.setvisible(ctl::palix, true);
    w.setvisible(ctl::ozu, true);
    coverall(w);
    w.settimer(timerid::Timer2, true);
}
