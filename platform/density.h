// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for high-density screens. Beside each picture file the game may find the same
// picture at 2 or 3 times the pixels, named by Qt's convention ("mm@2x.jpg" beside "mm.jpg").
// A bitmap loaded that way keeps its logical size (width(), height(), coordinates) and carries
// its density, so drawing it on a surface of the same density puts down its own pixels.
#pragma once

#include "platform/bitmap.h"

#include <string>
#include <vector>

namespace vcl {

// The set that suits a device pixel ratio: 1, 2 or 3. A fractional ratio takes the next set
// up (drawn smoothly down to the screen), anything above 3 the 3x set.
int densityfor(double ratio);

// densityfor the primary screen's device pixel ratio.
int screendensity();

// "mm.jpg", 2 -> "mm@2x.jpg"; density 1 leaves the name as it is.
std::string densityname(const std::string& name, int density);

// plain, the picture already loaded from name, at density times its pixels. The sharper file
// densityname(name, density) is used only when it is a regular file that decodes whole, is
// exactly density times plain's size and, averaged back to plain's size, shows the same
// picture; otherwise, without a word, plain is enlarged smoothly (a transparent one pixel by
// pixel, so its key colour stays exact). So a player's own pictures
// are never paired with the shipped sharper ones of different pictures. Never throws.
// name may be a resource path (":/ozu.bmp").
bitmap atdensity(const bitmap& plain, const std::string& name, int density);

// The file atdensity takes the pixels of plain from, read whole: empty when it enlarges plain.
std::vector<unsigned char> sharperbytes(const bitmap& plain, const std::string& name, int density);

// The density a bitmap carries (1 for one made or loaded plainly).
int densityof(const bitmap& b);

}  // namespace vcl
