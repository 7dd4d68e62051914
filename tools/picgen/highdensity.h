// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures for high-density screens: every picture file again at scale times the pixels,
// named by Qt's convention beside the plain one (mm@2x.jpg beside mm.jpg), in the same format.
#pragma once

#include <QDir>

// scale is 2 or 3. The faces come from the vector emoji, so they are sharp, not enlarged.
void writehighdensity(const QDir& data, int scale, int quality);
