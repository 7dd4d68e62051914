// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale the player may ask Qt for with QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, kept
// to one the game can be drawn at.
#pragma once

namespace vcl::scale {

// Below 1 Qt draws a window's changed rectangles in the wrong places: the game's direct
// draws land on screen in cut pieces. Above 8 the smallest screen the game takes, 800 x 600,
// would leave fewer than 100 x 75 pixels to lay the board out in, and the buttons' frames
// and texts fall apart. Qt takes whatever number it is given, but with 0, a negative factor,
// nan, inf or one that leaves no pixel of the screen (1e9) no window ever comes up.
inline constexpr double smallest = 1, largest = 8;

// Whether a QT_SCALE_FACTOR value, read the way Qt reads it, is a scale within those bounds.
bool usable(const char* value);

// Before app::init: a QT_SCALE_FACTOR outside those bounds is dropped, with a word on
// stderr, so the game starts at the scale it has without it.
void checkenvironment();

}  // namespace vcl::scale
