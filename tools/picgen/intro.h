// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash picture shown on black at start-up.
#pragma once

#include <QImage>

constexpr int introwidth = 600;
constexpr int introheight = 290;

// 600 x 290 logical pixels, drawn at scale 1, 2 or 3.
QImage drawintro(int scale = 1);
