// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a repaint of the main window shows: background tiles over the screen, then the board.
#pragma once

#include "game/gamewindow.h"

void paintscene(gamewindow& w);
