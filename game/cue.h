// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The moments of play that have a sound. The rules say which moment it is; the window
// decides how (or whether) it is heard.
#pragma once

enum class cue { turn, pair, mismatch, hint, levelclear, lifelost, extralife, gameover, highscore, tick };
inline constexpr int cuecount = static_cast<int>(cue::tick) + 1;

// The sound's name, which is also its file's: "turn" is sounds/turn.wav.
constexpr const char* cuename(cue c)
{
    constexpr const char* names[] = {"turn",     "pair",      "mismatch", "hint",      "levelclear",
                                     "lifelost", "extralife", "gameover", "highscore", "tick"};
    return names[static_cast<int>(c)];
}
