// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card back and the lit card back shown under the mouse pointer.
#pragma once

#include <QImage>

// 130 x 130 logical pixels, drawn at scale 1, 2 or 3.
QImage drawback(bool highlighted, int scale = 1);
