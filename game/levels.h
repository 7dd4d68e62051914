// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a level and the set-up of the next.
#pragma once

#include "game/gamewindow.h"

// numcap and textcap: the label capacities of the handler that found the last pair.
void levelclear(gamewindow& w, int numcap, int textcap);
void setlevel(gamewindow& w);
void getready(gamewindow& w);
