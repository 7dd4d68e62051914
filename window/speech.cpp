// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/speech.h"

#include "game/cardnames.h"
#include "game/cursor.h"
#include "game/gamestate.h"
#include "game/translate.h"

namespace {

std::string picturename(int cell, int picbase = game.picbase)
{
    return translate("cards", cardname(game.cellpic[cell] + picbase));
}

void add(std::string& line, const std::string& part)
{
    if (part.empty()) return;
    if (!line.empty())
        line += " ";
    line += part;
}

// The pair a hint has just opened: the two cells newly open without a press of the player's.
std::string hintline(const snapshot& before)
{
    int first = 0, second = 0;
    for (int cell = 1; cell <= 20; ++cell)
        if (game.cellopen[cell] && !before.open[cell])
            (first == 0 ? first : second) = cell;
    if (second == 0) return "";
    return filltext(translate("speech", "Hint, %1, %2 and %3."), {picturename(first), cellplace(first), cellplace(second)});
}

}  // namespace

std::string cellplace(int cell)
{
    return filltext(translate("speech", "row %1, column %2"),
                    {std::to_string((cell - 1) / 5 + 1), std::to_string((cell - 1) % 5 + 1)});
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
        return filltext(translate("speech", "%1, matched"), {picturename(cell)});
    if (faceshown(cell) != 0)
        return picturename(cell);
    return translate("speech", "face down");
}

snapshot takesnapshot()
{
    return {game.playing, game.level, game.found,     game.upcount,   game.firstcell, game.timeleft,
            game.lives,   game.hints, game.pairvalue, game.picbase, game.cellopen};
}

std::string beforebox(const snapshot& before, bool sounds)
{
    // A level is cleared by its second card: the box comes before the level's first news.
    if (sounds || !before.playing || game.level <= before.level || before.upcount != 1) return "";
    return filltext(translate("speech", "%1, pair."), {picturename(game.clickcell, before.picbase)});
}

std::string levelnews()
{
    return filltext(translate("speech", "Level %1, %n seconds.", "Level %1, %n second.", game.timeleft),
                    {std::to_string(game.level)});
}

news newssince(const snapshot& before, bool sounds, bool leveltold)
{
    news n;
    std::string& line = n.notice;
    if (game.playing && (!before.playing || game.level != before.level)) {
        // Short, and said during the preview where it can be: the clock runs once play
        // begins. The bonus is in the score (S).
        if (!leveltold) add(line, levelnews());
    } else if (game.playing && game.hints < before.hints) {
        add(line, hintline(before));
    } else if (game.playing && before.upcount == 1 && game.upcount == 0 && sounds) {
        // The second card: its sound tells pair or mismatch, the card itself its face.
        n.cardturned = game.clickcell == game.cursorcell;
        if (!n.cardturned)
            add(line, filltext(translate("speech", "%1."), {picturename(game.clickcell)}));
    } else if (game.playing && game.found > before.found) {
        add(line, filltext(translate("speech", "%1, pair."), {picturename(game.clickcell)}));
    } else if (game.playing && before.upcount == 1 && game.upcount == 0) {
        add(line, filltext(translate("speech", "%1, no match with %2."),
                           {picturename(game.clickcell), picturename(before.firstcell)}));
    } else if (game.playing && before.upcount == 0 && game.upcount == 1) {
        n.cardturned = game.firstcell == game.cursorcell;
        if (!n.cardturned)  // turned by the mouse elsewhere than the cursor
            add(line, filltext(translate("speech", "%1."), {picturename(game.firstcell)}));
    }
    if (game.playing && game.timeleft != before.timeleft && (game.timeleft == 10 || game.timeleft == 5))
        add(line, translate("speech", "%n seconds left.", "%n second left.", game.timeleft));
    if (game.lives > before.lives && before.playing)
        add(line, translate("speech", "Extra life, %n lives.", "Extra life, %n life.", game.lives));
    else if (game.lives < before.lives && game.lives >= 0)
        add(line, translate("speech", "%n lives left.", "%n life left.", game.lives));
    return n;
}

std::string statusline()
{
    return filltext(translate("speech", "Score %1, level %2, %3, %4, %5."),
                    {std::to_string(game.score), std::to_string(game.level),
                     translate("speech", "%n lives", "%n life", game.lives),
                     translate("speech", "%n seconds left", "%n second left", game.timeleft),
                     translate("speech", "%n hints", "%n hint", game.hints)});
}
