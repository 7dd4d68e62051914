// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the main window keeps for the whole run: the two card backs and the background
// tile, loaded at start-up, and fifty card faces, cut from their sheets as they are drawn.
#pragma once

#include "platform/bitmap.h"
#include "platform/sheet.h"

#include <array>
#include <future>
#include <vector>

inline constexpr int cardsize = 130;
inline constexpr int facecount = 50;

struct pictureset {
    vcl::bitmap back, backhi, bgtile;
    std::array<vcl::jpegsheet, 3> sheets;  // "mm.jpg", "mm2.jpg", "mm3.jpg"
    // Faces 1..50 as far as decoded: the last few drawn, enough for a level's ten and the idle
    // sweep's two, the least lately drawn first in recent.
    std::array<vcl::bitmap, facecount + 1> faces;
    std::vector<int> recent;
};

// Card face pic (1..50), decoded from its sheet unless drawn lately; std::out_of_range for
// any other number.
vcl::bitmap face(pictureset& set, int pic);

// Faces first..last (within 1..50) decoded now where not kept, in one pass over each sheet
// they lie on: a level's ten, all dealt at once, cost about what its slowest one would alone.
// Those beyond the last dozen drawn go again.
void decodefaces(pictureset& set, int first, int last);

// One of the five picture files ("kal.bmp", "kal2.bmp", "mm.jpg", "mm2.jpg", "mm3.jpg")
// loaded: a back, or a sheet of faces.
struct picturefile {
    vcl::bitmap picture;
    vcl::jpegsheet sheet;
};

// The five files at a density, decoding or to be decoded.
struct startedpictures {
    std::array<std::future<picturefile>, 5> files;
};

// Starts decoding the files now, on threads of their own, while the program goes on;
// loadpictures takes them from there.
startedpictures startloadingpictures(int density);

// Loads "kal.bmp", "kal2.bmp", "mm.jpg", "mm2.jpg", "mm3.jpg" (each decoded whole once) and
// cuts the tile. A file that cannot be decoded, a sheet smaller than its grid or a back of
// another size throws vcl::loaderror with a text that names the file. At a density of 2 or 3
// every picture comes at that many times the pixels (see vcl::atdensity), at the same logical
// sizes; only these plain files are checked, a missing or unusable sharper one never fails
// the start.
pictureset loadpictures(int density = 1);
pictureset loadpictures(startedpictures& started);

// Whether the five plain files in the working directory are byte for byte the ones the game
// ships: those decode and fit their grids, so their decoding need not come before the first
// frame. Any other file (a player's own, a damaged copy) says no.
bool shippedpictures();
