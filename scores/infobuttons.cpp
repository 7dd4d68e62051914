// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/infobuttons.h"

#include "game/clock.h"
#include "game/gamestate.h"
#include "game/translate.h"

void infoclick(gamewindow& w, int page)
{
    game.infomode = static_cast<std::uint8_t>(page);
    if (!game.playing) {
        w.showinfo();
        return;
    }
    w.settimer(timerid::Timer1, false);
    w.showinfo();
    w.message(translate("boxes", "Paused"));
    w.settimer(timerid::Timer1, true);
    // The info screen covered the window; its repaint left the whole bar black.
    redrawbar(w);
}
