// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning cards, matching pairs and scoring them.
#pragma once

#include "game/gamewindow.h"

void FormMouseDown(gamewindow& w, mousebutton button, int x, int y);
void lifecheck(gamewindow& w);
