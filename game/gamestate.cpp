// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one game record; zero-initialised before anything else runs.
#include "game/gamestate.h"

gamestate game;
