// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing a board and showing it face up for two seconds.
#pragma once

#include "game/gamewindow.h"

void deal(gamewindow& w);
void wait(gamewindow& w, int ms);  // busy wait on the tick counter, no events handled
void preview(gamewindow& w);
