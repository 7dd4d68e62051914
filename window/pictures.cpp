// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"
#include "game/translate.h"

#include "platform/density.h"
#include "platform/fingerprint.h"
#include "platform/gamefolders.h"
#include "shippedsums.h"

#include <functional>
#include <exception>
#include <future>
#include <memory>
#include <string>

namespace {

vcl::bitmap loadback(const std::string& name)
{
    vcl::bitmap b = vcl::loadbmp(name);
    if (b.width() != cardsize || b.height() != cardsize)
        throw vcl::loaderror(filltext(translate("errors", "The card back %1 is not 130 x 130 pixels"), {name}));
    return b;
}

vcl::bitmap loadsheet(const std::string& name, int columns, int rows)
{
    vcl::bitmap sheet = vcl::loadjpeg(name);
    if (sheet.width() < columns * cardsize || sheet.height() < rows * cardsize)
        throw vcl::loaderror(filltext(translate("errors", "The picture file %1 is smaller than its %2 x %3 grid"),
                                      {name, std::to_string(columns), std::to_string(rows)}));
    return sheet;
}

vcl::bitmap cut(const vcl::bitmap& sheet, int sx, int sy)
{
    return vcl::cutout(sheet, sx, sy, cardsize, cardsize);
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

using loader = vcl::bitmap (*)(const std::string&);
struct picturefile {
    loader load;
    const char* name;
};
// In the order the files were always checked: a failure names the first bad one.
constexpr std::array<picturefile, 5> files{{{loadback, "kal.bmp"},
                                            {loadback, "kal2.bmp"},
                                            {gridsheet, "mm.jpg"},
                                            {gridsheet, "mm2.jpg"},
                                            {lastsheet, "mm3.jpg"}}};

// A plain picture and its sharper version for the screen's density.
vcl::bitmap sharp(const picturefile& file, int density)
{
    return vcl::atdensity(file.load(file.name), file.name, density);
}

}  // namespace

startedpictures startloadingpictures(int density)
{
    startedpictures started;
    if (density > 1) {
        // Sharper pictures take four or nine times as long: a thread for each file.
        for (std::size_t i = 0; i < files.size(); ++i)
            started.files[i] = std::async(std::launch::async, sharp, files[i], density);
        return started;
    }
    // Plain ones take a few milliseconds: one thread for the lot, in order. Beside the
    // thread making the windows, more would only contend for the same cores.
    auto all = std::make_shared<std::array<std::promise<vcl::bitmap>, files.size()>>();
    for (std::size_t i = 0; i < files.size(); ++i) started.files[i] = (*all)[i].get_future();
    started.files.back() = std::async(std::launch::async, [all] {
        for (std::size_t i = 0; i + 1 < files.size(); ++i) {
            try {
                (*all)[i].set_value(files[i].load(files[i].name));
            } catch (...) {
                (*all)[i].set_exception(std::current_exception());
            }
        }
        return files.back().load(files.back().name);
    });
    return started;
}

pictureset loadpictures(int density)
{
    // Nothing started before: sharper pictures are decoded on threads of their own now,
    // plain ones one by one as they are taken.
    startedpictures started;
    const auto launch = density > 1 ? std::launch::async : std::launch::deferred;
    for (std::size_t i = 0; i < files.size(); ++i) started.files[i] = std::async(launch, sharp, files[i], density);
    return loadpictures(started);
}

pictureset loadpictures(startedpictures& started)
{
    // Taken in the order the files were always checked, so a failure names the same file
    // as before.
    auto& taken = started.files;
    pictureset set;
    set.back = taken[0].get();
    set.backhi = taken[1].get();
    cutgrid(taken[2].get(), set, 1);
    cutgrid(taken[3].get(), set, 25);
    {
        vcl::bitmap sheet = taken[4].get();
        set.pics[49] = cut(sheet, 0, 0);
        set.pics[50] = cut(sheet, cardsize, 0);
        set.bgtile = vcl::fastcopy(cut(sheet, 2 * cardsize, 0));
    }
    return set;
}

bool shippedpictures()
{
    for (const auto& [name, sum] : shippedsums)
        if (vcl::fingerprint(vcl::picturepath(name)) != sum) return false;
    return true;
}
