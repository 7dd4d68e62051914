// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/speech.h"

#include "game/cardnames.h"
#include "game/cursor.h"
#include "game/gamestate.h"

namespace {

std::string picturename(int cell) { return cardname(game.cellpic[cell] + game.picbase); }

void add(std::string& line, const std::string& part)
{
    if (!line.empty())
        line += ". ";
    line += part;
}

}  // namespace

std::string cellname(int cell)
{
    std::string name = "row " + std::to_string((cell - 1) / 5 + 1) + ", column " + std::to_string((cell - 1) % 5 + 1);
    if (!game.playing)
        return name;
    if (game.cellopen[cell])
        return name + ": " + picturename(cell) + ", matched";
    if (faceshown(cell) != 0)
        return name + ": " + picturename(cell);
    return name + ": face down";
}

snapshot takesnapshot()
{
    return {game.playing, game.level, game.found, game.upcount, game.firstcell, game.timeleft, game.cellopen};
}

std::string news(const snapshot& before)
{
    std::string line;
    if (game.playing && (!before.playing || game.level != before.level)) {
        add(line, (before.playing ? "All pairs found. Level " : "Level ") + std::to_string(game.level));
    } else if (game.playing && game.found > before.found) {
        int cell = 1;
        while (cell < 20 && !(game.cellopen[cell] && !before.open[cell]))
            ++cell;
        add(line, "Pair found: " + picturename(cell));
    } else if (game.playing && before.upcount == 1 && game.upcount == 0) {
        add(line, picturename(game.clickcell) + ", no match with " + picturename(before.firstcell));
    } else if (game.playing && before.upcount == 0 && game.upcount == 1) {
        add(line, picturename(game.firstcell));
    }
    if (game.playing && game.timeleft != before.timeleft && game.timeleft >= 1 && game.timeleft <= 10)
        add(line, std::to_string(game.timeleft) + (game.timeleft == 1 ? " second left" : " seconds left"));
    return line;
}
