// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

#include "platform/density.h"

#include <functional>
#include <future>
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
    return vcl::cutout(sheet, sx, sy, cardsize, cardsize);
}

// A plain picture and its sharper version for the screen's density.
vcl::bitmap sharp(vcl::bitmap (*load)(const std::string&), const std::string& name, int density)
{
    return vcl::atdensity(load(name), name, density);
}

vcl::bitmap gridsheet(const std::string& name) { return loadsheet(name, 6, 4); }
vcl::bitmap lastsheet(const std::string& name) { return loadsheet(name, 3, 1); }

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

pictureset loadpictures(int density)
{
    // Plain pictures decode in a few milliseconds: one at a time, each sheet released before
    // the next is decoded. Sharper ones take four or nine times that, so each file is decoded
    // with its sharper version on a thread of its own; the results are taken in the order the
    // plain files were always checked, so a failure names the same file as before.
    const auto launch = density > 1 ? std::launch::async : std::launch::deferred;
    const auto start = [&](vcl::bitmap (*load)(const std::string&), const char* name) {
        return std::async(launch, sharp, load, std::string(name), density);
    };
    auto back = start(loadback, "kal.bmp");
    auto backhi = start(loadback, "kal2.bmp");
    auto sheet1 = start(gridsheet, "mm.jpg");
    auto sheet2 = start(gridsheet, "mm2.jpg");
    auto sheet3 = start(lastsheet, "mm3.jpg");

    pictureset set;
    set.back = back.get();
    set.backhi = backhi.get();
    cutgrid(sheet1.get(), set, 1);
    cutgrid(sheet2.get(), set, 25);
    {
        vcl::bitmap sheet = sheet3.get();
        set.pics[49] = cut(sheet, 0, 0);
        set.pics[50] = cut(sheet, cardsize, 0);
        set.bgtile = cut(sheet, 2 * cardsize, 0);
    }
    return set;
}
