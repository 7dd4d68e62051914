// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

#include <string>

namespace {

vcl::bitmap loadback(const std::string& name)
{
    vcl::bitmap b = vcl::loadbmp(name);
    if (b.width() != cardsize || b.height() != cardsize)
        throw vcl::loaderror("The card back " + name + " is not 130 x 130 pixels");
    return b;
}

vcl::bitmap loadsheet(const std::string& name, int columns, int rows)
{
    vcl::bitmap sheet = vcl::loadjpeg(name);
    if (sheet.width() < columns * cardsize || sheet.height() < rows * cardsize)
        throw vcl::loaderror("The picture file " + name + " is smaller than its " +
                             std::to_string(columns) + " x " + std::to_string(rows) + " grid");
    return sheet;
}

vcl::bitmap cut(const vcl::bitmap& sheet, int sx, int sy)
{
    vcl::bitmap square(cardsize, cardsize);
    square.copyfrom(sheet, sx, sy, cardsize, cardsize);
    return square;
}

// Squares of a 6 x 4 sheet row by row: a row ends once x has passed the fifth square.
void cutgrid(const vcl::bitmap& sheet, pictureset& set, int first)
{
    int sx = 0, sy = 0;
    for (int k = first; k < first + 24; ++k) {
        set.pics[k] = cut(sheet, sx, sy);
        if (sx >= 524) {
            sx = 0;
            sy += cardsize;
        } else {
            sx += cardsize;
        }
    }
}

}  // namespace

pictureset loadpictures()
{
    pictureset set;
    set.back = loadback("kal.bmp");
    set.backhi = loadback("kal2.bmp");
    // One sheet at a time: each is released before the next is decoded.
    cutgrid(loadsheet("mm.jpg", 6, 4), set, 1);
    cutgrid(loadsheet("mm2.jpg", 6, 4), set, 25);
    {
        vcl::bitmap sheet = loadsheet("mm3.jpg", 3, 1);
        set.pics[49] = cut(sheet, 0, 0);
        set.pics[50] = cut(sheet, cardsize, 0);
        set.bgtile = cut(sheet, 2 * cardsize, 0);
    }
    return set;
}
