// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The background tile laid over the whole screen behind the board.
#pragma once

#include <QImage>

// 130 x 130 and seamless: every motif that crosses an edge comes back in on the other side.
// At scale 2 or 3 the same tile with scale times the pixels.
QImage drawtile(int scale = 1);
