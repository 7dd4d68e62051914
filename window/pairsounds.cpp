// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game's sounds tell pairs and mismatches, so that the screen reader need not.
#include "window/speech.h"

// The pair and mismatch sounds play unless the player mutes them with M. Until they are in
// this build, this answers as if they played; with them it is !vcl::sound::muted(), and
// muted, pairs and mismatches are said in words again.
bool soundsforpairs() { return true; }
