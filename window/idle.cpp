// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The idle screen: the attract sweep over the board and the logo animation.
#include "window/idle.h"

#include "game/board.h"
#include "game/gamestate.h"

#include <cstdint>

void Timer2Timer(gamewindow& w)
{
    if (game.playing)
        return;
    int x = 0, y = 0;
    cellpos(game.democell, x, y);
    w.drawpic(game.demopic, x, y);

    if (game.democell < 20) {
        ++game.democell;
    } else {
        game.democell = 1;
        game.demopic = game.demopic < 50 ? game.demopic + 1 : 1;
    }
    if (game.demofirst && game.demopic == 1)
        game.demofirst = false;
}

void FormActivate(gamewindow& w)
{
    if (game.introdone)
        w.settimer(timerid::Timer2, true);
}

namespace {

// One step of the bouncing logo: turn round only once outside the range, then move.
void bounce(int& x, int& y, std::int8_t& dx, std::int8_t& dy)
{
    if (x < 0 || x > 670)
        dx = static_cast<std::int8_t>(-dx);
    if (y < 0 || y > 495)
        dy = static_cast<std::int8_t>(-dy);
    x += dx;
    y += dy;
}

}  // namespace

void palixClick(gamewindow& w)
{
    // A click on the logo while it runs only stops it; the running loop does the rest.
    if (game.logorun) {
        game.logorun = false;
        return;
    }
    game.logorun = true;
    w.settimer(timerid::Timer2, false);

    int x = 662, y = 392;
    std::int8_t dx = 10, dy = 10;
    // Anything handled in processevents may end the run: a move, a key, a second click,
    // or the window's close handler. Only the window object is used once it has ended.
    do {
        if (game.logobounce) {
            bounce(x, y, dx, dy);
        } else {
            x = w.random(670);
            y = w.random(495);
        }
        w.drawpic(pic_ozu, x, y);
        w.processevents();
    } while (game.logorun);

    game.logobounce = !game.logobounce;
    w.repaintwindow();
    w.settimer(timerid::Timer2, true);
}
