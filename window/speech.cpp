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
    if (part.empty()) return;
    if (!line.empty())
        line += " ";
    line += part;
}

std::string count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// The pair a hint has just opened: the two cells newly open without a press of the player's.
std::string hintline(const snapshot& before)
{
    int first = 0, second = 0;
    for (int cell = 1; cell <= 20; ++cell)
        if (game.cellopen[cell] && !before.open[cell])
            (first == 0 ? first : second) = cell;
    if (second == 0) return "";
    return "Hint: " + picturename(first) + ", " + cellplace(first) + " and " + cellplace(second) + ".";
}

}  // namespace

std::string cellplace(int cell)
{
    return "row " + std::to_string((cell - 1) / 5 + 1) + ", column " + std::to_string((cell - 1) % 5 + 1);
}

namespace {
bool previewing = false;
}  // namespace

void setpreviewing(bool on) { previewing = on; }

std::string cellname(int cell)
{
    if (!game.playing)
        return previewing ? picturename(cell) : cellplace(cell);
    if (game.cellopen[cell])
        return picturename(cell) + ", matched";
    if (faceshown(cell) != 0)
        return picturename(cell);
    return "face down";
}

snapshot takesnapshot()
{
    return {game.playing, game.level,  game.found,     game.upcount, game.firstcell,
            game.timeleft, game.lives, game.hints, game.pairvalue, game.cellopen};
}

news newssince(const snapshot& before)
{
    news n;
    std::string& line = n.notice;
    if (game.playing && (!before.playing || game.level != before.level)) {
        if (before.playing)
            add(line, "All pairs found, bonus " + std::to_string(before.pairvalue / 14 * before.timeleft) + ".");
        add(line, "Level " + std::to_string(game.level) + ", " + count(game.timeleft, "second.", "seconds."));
    } else if (game.playing && game.hints < before.hints) {
        add(line, hintline(before));
    } else if (game.playing && game.found > before.found) {
        add(line, picturename(game.clickcell) + ", pair.");
    } else if (game.playing && before.upcount == 1 && game.upcount == 0) {
        add(line, picturename(game.clickcell) + ", no match with " + picturename(before.firstcell) + ".");
    } else if (game.playing && before.upcount == 0 && game.upcount == 1) {
        n.cardturned = game.firstcell == game.cursorcell;
        if (!n.cardturned)  // turned by the mouse elsewhere than the cursor
            add(line, picturename(game.firstcell) + ".");
    }
    if (game.playing && game.timeleft != before.timeleft && (game.timeleft == 10 || game.timeleft == 5))
        add(line, std::to_string(game.timeleft) + " seconds left.");
    if (game.lives > before.lives && before.playing)
        add(line, "Extra life, " + count(game.lives, "life.", "lives."));
    else if (game.lives < before.lives && game.lives >= 0)
        add(line, count(game.lives, "life left.", "lives left."));
    return n;
}

std::string statusline()
{
    return "Score " + std::to_string(game.score) + ", level " + std::to_string(game.level) + ", " +
           count(game.lives, "life", "lives") + ", " + count(game.timeleft, "second left", "seconds left") + ", " +
           count(game.hints, "hint.", "hints.");
}
