// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard cursor on the board. It and the pointer share one highlight: the
// highlighted back on a face-down card, a frame on a face-up one; the last one moved wins.
#pragma once

#include "game/gamewindow.h"

enum class cursormove { left, right, up, down };

// A card that shows its back now: not matched and not one of the cards turned up.
bool facedown(int cell);

// Cell 1 again, not shown until it moves: a new level begins.
void homecursor();
// One cell over, stopping at the board's edges, and highlighted there.
void movecursor(gamewindow& w, cursormove m);
// Turns the card under the cursor exactly as a left click on it would, then shows the
// cursor on whatever the cell shows after the press.
void cursorpress(gamewindow& w);
// The pointer has highlighted a cell: the cursor follows it and drops its frame.
void pointerhighlight(gamewindow& w, int cell);

// The picture number (1..50) a cell shows face up now, 0 for a card showing its back.
int faceshown(int cell);
