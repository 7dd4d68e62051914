// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and ending a game, and the keyboard.
#pragma once

#include "game/gamewindow.h"

void but1Click(gamewindow& w);
void but5Click(gamewindow& w);
void FormKeyPress(gamewindow& w, char key);
