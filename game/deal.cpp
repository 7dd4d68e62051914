// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh board for every level, shown face up for two seconds before play.
#include "game/deal.h"

#include "game/board.h"
#include "game/cursor.h"
#include "game/gamestate.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Scratch lists, one entry per pair; 0 marks an entry not yet chosen.
struct dealscratch {
    std::array<std::uint8_t, 10> ids{};
    std::array<std::uint8_t, 10> firsts{};
    std::array<std::uint8_t, 10> seconds{};

    bool idused(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    bool cellused(int cell) const
    {
        return std::find(firsts.begin(), firsts.end(), cell) != firsts.end() ||
               std::find(seconds.begin(), seconds.end(), cell) != seconds.end();
    }
};

// Draws in 0..n-1 until the value is neither 0 nor rejected.
template <typename taken>
std::uint8_t drawfree(gamewindow& w, int n, taken rejected)
{
    int v;
    do
        v = w.random(n);
    while (v == 0 || rejected(v));
    return static_cast<std::uint8_t>(v);
}

}  // namespace

void deal(gamewindow& w)
{
    dealscratch s;
    w.randomize();
    for (std::size_t k = 0; k < 10; ++k) {
        s.ids[k] = drawfree(w, 11, [&](int id) { return s.idused(id); });
        s.firsts[k] = drawfree(w, 21, [&](int cell) { return s.cellused(cell); });
        s.seconds[k] = drawfree(w, 21, [&](int cell) { return s.cellused(cell); });
        game.cellpic[s.seconds[k]] = s.ids[k];
        game.cellpic[s.firsts[k]] = s.ids[k];
    }
    w.willdraw(game.picbase + 1, game.picbase + 10);
    for (int cell = 1; cell <= 20; ++cell) {
        int x = 0, y = 0;
        cellpos(cell, x, y);
        w.drawpic(game.cellpic[cell] + game.picbase, x, y);
    }
    homecursor();
}

void wait(gamewindow& w, int ms)
{
    // Seen throughout: nothing is shown while the game waits.
    w.present();
    const std::uint32_t t0 = w.tickcount();
    // The counter wraps; the signed difference stays right across the wrap. A program
    // closed meanwhile (a signal while "Get ready" was open) ends without the wait.
    // The screen reader is answered meanwhile: what the preview shows can be asked.
    while (!w.closing() && static_cast<std::int32_t>(w.tickcount() - t0) < ms)
        w.answerscreenreader();
    // Nothing pressed meanwhile was handled: it acts now, in order, on what follows. Only a
    // key held down all along is not taken as pressed again and again.
    w.forgetheldkeys();
}

void preview(gamewindow& w)
{
    wait(w, 10);
    deal(w);
    wait(w, 2000);
    coverall(w);
    game.playing = true;
}
