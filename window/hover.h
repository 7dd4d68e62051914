// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Menu buttons that turn red under the pointer, and the highlighted card back during a game.
#pragma once

#include "game/gamewindow.h"

void chbut(gamewindow& w, int n);
void butMouseMove(gamewindow& w, int n);  // n = 1..5
void FormMouseMove(gamewindow& w, int x, int y);
