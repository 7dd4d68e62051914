// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table and its file "scores".
#pragma once

#include "game/gamestate.h"
#include "scores/scoreformat.h"

inline constexpr const char* scoresfile = "scores";

bool firstrun();    // no "scores" yet: loading will create it
void loadscores();  // read "scores", or create it with the default table
// Writes it back if the table changed in this run: this game's new entries go into the
// file as it is now, which another game of the same player may have saved meanwhile. A
// failure's text says the system's reason and that the new score was not kept.
void savescores();
