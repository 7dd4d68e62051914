// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that play without a mouse: the board cursor, the menu and the usual shortcuts.
#pragma once

#include "game/gamewindow.h"

#include <functional>

// Menu button n (1..5) clicked, through the button's own click handler.
using buttonpress = std::function<void(int n)>;

// A key going down, by virtual key code; true when it is used up here, false to let its
// character go on to FormKeyPress (Escape, C, H, P ...).
bool FormKeyDown(gamewindow& w, int key, bool ctrl, bool shift, const buttonpress& press);
