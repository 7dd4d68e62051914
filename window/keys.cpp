// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys for the player without a mouse. During a game the arrows move the board cursor and
// Space or Return turns its card; while idle Up and Down walk the menu and Space or Return
// presses the red button.
#include "window/keys.h"

#include "game/cursor.h"
#include "game/gamestate.h"
#include "platform/keys.h"
#include "window/hover.h"

namespace {

constexpr int start = 1, help = 2, exitbutton = 5;

// The red menu button one step up or down, stopping at Start and Exit.
void walkmenu(gamewindow& w, int step)
{
    int n = game.curbut == 0 ? start : game.curbut + step;
    n = n < start ? start : n > exitbutton ? exitbutton : n;
    butMouseMove(w, n);
}

bool boardkey(gamewindow& w, int key)
{
    using namespace vcl;
    switch (key) {
    case vk::left: movecursor(w, cursormove::left); return true;
    case vk::right: movecursor(w, cursormove::right); return true;
    case vk::up: movecursor(w, cursormove::up); return true;
    case vk::down: movecursor(w, cursormove::down); return true;
    case vk::space:
    case vk::enter: cursorpress(w); return true;
    default: return false;
    }
}

bool menukey(gamewindow& w, int key, bool shift, const buttonpress& press)
{
    using namespace vcl;
    switch (key) {
    case vk::up: walkmenu(w, -1); return true;
    case vk::down: walkmenu(w, 1); return true;
    case vk::tab: walkmenu(w, shift ? -1 : 1); return true;
    case vk::space:
    case vk::enter: press(game.curbut != 0 ? game.curbut : start); return true;
    case vk::f2: press(start); return true;
    default: return false;
    }
}

}  // namespace

bool FormKeyDown(gamewindow& w, int key, bool ctrl, bool shift, const buttonpress& press)
{
    // Any key stops the logo animation, and does nothing else.
    if (game.logorun) {
        game.logorun = false;
        return true;
    }
    if (ctrl) {
        if (key == 'Q') {
            press(exitbutton);
            return true;
        }
        if (key == 'N' && !game.playing) {
            press(start);
            return true;
        }
        return false;
    }
    if (key == vcl::vk::f1) {
        press(help);
        return true;
    }
    return game.playing ? boardkey(w, key) : menukey(w, key, shift, press);
}
