// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hint reveals the lowest-numbered unmatched pair.
#pragma once

#include "game/gamewindow.h"

void BoithClick(gamewindow& w);
