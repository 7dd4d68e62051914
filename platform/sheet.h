// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet of pictures kept as its JPEG file, each square decoded only when it is wanted:
// decoded whole, the card sheets would take 2.6 MB at 1x and 31 MB at 3x, all game long,
// for the few cards on screen at a time.
#pragma once

#include "platform/bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace vcl {

struct jpegsheet {
    std::shared_ptr<const std::vector<unsigned char>> file;  // known to decode whole
    int filescale = 1;  // the file's pixels per logical pixel: 1, or density for a sharper file
    int density = 1;    // the pixels per logical pixel of the squares cut from it
    int width = 0, height = 0;  // logical pixels
};

// The JPEG picture name, decoded whole once, so that a missing or damaged file throws
// loaderror here as loadjpeg would. At a density of 2 or 3 the squares come from its
// sharper file where atdensity would take that, or are enlarged from the plain one.
jpegsheet loadjpegsheet(const std::string& name, int density);

// The w x h square at (x, y), in the sheet's logical pixels, at its density, four bytes a
// pixel; black where the sheet cannot give it.
bitmap cutsquare(const jpegsheet& sheet, int x, int y, int w, int h);

// columns x rows such squares side by side from (x, y), row by row, decoded in one pass: a
// JPEG is read through from its top to the bottom of what is wanted, so the squares around
// one cost little more than it alone. All black where the sheet cannot give the whole grid.
std::vector<bitmap> cutgrid(const jpegsheet& sheet, int x, int y, int w, int h, int columns, int rows);

}  // namespace vcl
