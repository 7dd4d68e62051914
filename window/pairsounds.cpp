// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the game's sounds tell pairs and mismatches, so that the screen reader need not.
#include "window/speech.h"

// The pair and mismatch sounds are always on for now. Once the M key can mute them, this is
// !vcl::sound::muted(): muted, the pairs and mismatches are said in words again.
bool soundsforpairs() { return true; }
