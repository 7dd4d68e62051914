// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board: 20 cells of 130 x 130 pixels, 5 columns by 4 rows, numbered 1..20 row by row.
#pragma once

#include "game/gamewindow.h"

// The cells cover the board from the top left without a gap: 650 x 520 pixels.
inline constexpr int boardwidth = 5 * 130, boardheight = 4 * 130;

// The pixel origin of a cell; any other number leaves x and y as they were.
void cellpos(int cell, int& x, int& y);
// The cell under a point, by the board's own column and row ranges; sets game.hitok.
void findcell(int x, int y, int& cell);
// The card back on all 20 cells.
void coverall(gamewindow& w);
