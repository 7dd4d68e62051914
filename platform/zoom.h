// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of the full-screen windows: the desktop's, or larger up to the size that fits
// the screen, chosen by the player and remembered for the next start.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vcl::zoom {

// The player's choice: the desktop's scale, twice that, or as large as the screen allows.
enum class mode { one, two, fit };

inline constexpr int scenewidth = 800, sceneheight = 600;  // what must fit on the screen

std::optional<mode> parse(const std::string& text);  // "1", "2" or "fit"
std::string name(mode m);

// The value of --zoom=X or --zoom X in a program's arguments, when it is there and valid.
std::optional<mode> fromarguments(const std::vector<std::string>& arguments);

// Game pixels to the desktop's logical pixels on a screen of that logical size and device
// pixel ratio. Never larger than fits; lowered below 1 when the desktop's scale would leave
// too small a screen while its device pixels would hold the scene.
double factor(mode m, double screenwidth, double screenheight, double pixelratio);

mode larger(mode m);   // Ctrl+Plus
mode smaller(mode m);  // Ctrl+Minus

// The program's choice: the option if given, else the remembered one, else the desktop's scale.
void start(const std::vector<std::string>& arguments);
mode current();
void choose(mode m);  // and remember it
double currentfactor();  // for the primary screen

}  // namespace vcl::zoom
