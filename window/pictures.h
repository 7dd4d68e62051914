// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the main window keeps for the whole run: fifty card faces, the two card
// backs and the background tile, loaded once at start-up.
#pragma once

#include "platform/bitmap.h"

#include <array>
#include <future>

inline constexpr int cardsize = 130;

struct pictureset {
    std::array<vcl::bitmap, 51> pics;  // 1..50
    vcl::bitmap back, backhi, bgtile;
};

// The five picture files ("kal.bmp", "kal2.bmp", "mm.jpg", "mm2.jpg", "mm3.jpg") at a
// density, decoding or to be decoded.
struct startedpictures {
    std::array<std::future<vcl::bitmap>, 5> files;
};

// Starts decoding the files now, on threads of their own, while the program goes on;
// loadpictures takes them from there.
startedpictures startloadingpictures(int density);

// Loads "kal.bmp", "kal2.bmp" and cuts "mm.jpg", "mm2.jpg", "mm3.jpg". A file that cannot
// be decoded, a sheet smaller than its grid or a back of another size throws
// vcl::loaderror with a text that names the file. At a density of 2 or 3 every picture comes
// at that many times the pixels (see vcl::atdensity), at the same logical sizes; only these
// plain files are checked, a missing or unusable sharper one never fails the start.
pictureset loadpictures(int density = 1);
pictureset loadpictures(startedpictures& started);

// Whether the five plain files in the working directory are byte for byte the ones the game
// ships: those decode and fit their grids, so their decoding need not come before the first
// frame. Any other file (a player's own, a damaged copy) says no.
bool shippedpictures();
