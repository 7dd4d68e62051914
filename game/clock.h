// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock, its time bar, pauses, lives and game over.
#pragma once

#include "game/gamewindow.h"

void Timer1Timer(gamewindow& w);
void fullbar(gamewindow& w);
void redrawbar(gamewindow& w);
void pausebox(gamewindow& w);
void endgame(gamewindow& w);
