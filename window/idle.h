// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The idle screen: the attract sweep of the fifty pictures and the logo animation.
#pragma once

#include "game/gamewindow.h"

void Timer2Timer(gamewindow& w);
void FormActivate(gamewindow& w);
void palixClick(gamewindow& w);
