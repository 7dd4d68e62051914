// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help, About and Scores: the info screen, pausing a running game around it.
#pragma once

#include "game/gamewindow.h"

void infoclick(gamewindow& w, int page);  // page 1 help, 2 about, 3 scores
