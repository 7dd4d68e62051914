// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The signature mark shown beneath the logo and bounced across the window by the logo animation.
#pragma once

#include <QImage>

constexpr int signaturewidth = 131;
constexpr int signatureheight = 104;

// 131 x 104, 256 colours; index 0 is the transparent key and fills the bottom-left pixel.
// At scale 2 or 3, scale times the pixels each way.
QImage drawsignature(int scale = 1);
