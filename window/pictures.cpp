// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"
#include "game/translate.h"

#include "platform/density.h"
#include "platform/fingerprint.h"
#include "platform/gamefolders.h"
#include "shippedsums.h"

#include <algorithm>
#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A level shows ten faces, the idle sweep two at a time.
constexpr std::size_t keptfaces = 12;

// The first two sheets hold 24 faces each in a 6 x 4 grid; the last, two faces and the tile.
constexpr int sheetcolumns = 6, sheetrows = 4, facesasheet = sheetcolumns * sheetrows;

vcl::bitmap loadback(const std::string& name)
{
    vcl::bitmap b = vcl::loadbmp(name);
    if (b.width() != cardsize || b.height() != cardsize)
        throw vcl::loaderror(filltext(translate("errors", "The card back %1 is not 130 x 130 pixels"), {name}));
    return b;
}

vcl::jpegsheet loadsheet(const std::string& name, int columns, int rows, int density)
{
    vcl::jpegsheet sheet = vcl::loadjpegsheet(name, density);
    if (sheet.width < columns * cardsize || sheet.height < rows * cardsize)
        throw vcl::loaderror(filltext(translate("errors", "The picture file %1 is smaller than its %2 x %3 grid"),
                                      {name, std::to_string(columns), std::to_string(rows)}));
    return sheet;
}

picturefile back(const std::string& name, int density)
{
    return {vcl::atdensity(loadback(name), name, density), {}};
}
picturefile gridsheet(const std::string& name, int density)
{
    return {{}, loadsheet(name, sheetcolumns, sheetrows, density)};
}
picturefile lastsheet(const std::string& name, int density) { return {{}, loadsheet(name, 3, 1, density)}; }

using loader = picturefile (*)(const std::string&, int);
struct file {
    loader load;
    const char* name;
};
// In the order the files were always checked: a failure names the first bad one.
constexpr std::array<file, 5> files{{{back, "kal.bmp"},
                                     {back, "kal2.bmp"},
                                     {gridsheet, "mm.jpg"},
                                     {gridsheet, "mm2.jpg"},
                                     {lastsheet, "mm3.jpg"}}};

// Where face pic (1..50) lies: row by row on the grid sheets, and two more on the last.
struct place {
    int sheet, x, y;
};
place faceplace(int pic)
{
    const int sheet = (pic - 1) / facesasheet, k = (pic - 1) % facesasheet;
    return {sheet, k % sheetcolumns * cardsize, k / sheetcolumns * cardsize};
}

// Faces first..last, all on one sheet, where not kept: the rows from the first missing to the
// last, decoded in one pass.
void decodeonsheet(pictureset& set, int first, int last)
{
    const auto missing = [&set](int k) { return set.faces[std::size_t(k)].empty(); };
    while (first <= last && !missing(first)) ++first;
    while (last >= first && !missing(last)) --last;
    if (first > last) return;
    const place from = faceplace(first), to = faceplace(last);
    const int rows = (to.y - from.y) / cardsize + 1;
    // Within one row only the squares between; over several, whole rows (the last sheet's
    // third square, the tile, is never among them).
    const int left = rows == 1 ? from.x : 0;
    const int columns = rows == 1 ? (to.x - from.x) / cardsize + 1 : sheetcolumns;
    const std::vector<vcl::bitmap> grid =
        vcl::cutgrid(set.sheets[std::size_t(from.sheet)], left, from.y, cardsize, cardsize, columns, rows);
    for (int k = first; k <= last; ++k) {
        const place at = faceplace(k);
        if (missing(k))
            set.faces[std::size_t(k)] = grid[std::size_t((at.y - from.y) / cardsize * columns + (at.x - left) / cardsize)];
    }
}

}  // namespace

void decodefaces(pictureset& set, int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, facecount);
    for (int k = first; k <= last;) {
        const int sheetend = std::min(facecount, facesasheet * (faceplace(k).sheet + 1));
        decodeonsheet(set, k, std::min(last, sheetend));
        k = sheetend + 1;
    }
    // All of them are now the latest drawn, so none goes to make room for another.
    for (int k = first; k <= last; ++k) {
        std::erase(set.recent, k);
        set.recent.push_back(k);
    }
    while (set.recent.size() > keptfaces) {
        set.faces[std::size_t(set.recent.front())] = {};
        set.recent.erase(set.recent.begin());
    }
}

vcl::bitmap face(pictureset& set, int pic)
{
    if (pic < 1 || pic > facecount) throw std::out_of_range("no card face " + std::to_string(pic));
    decodefaces(set, pic, pic);
    return set.faces[std::size_t(pic)];
}

startedpictures startloadingpictures(int density)
{
    startedpictures started;
    if (density > 1) {
        // Sharper pictures take four or nine times as long: a thread for each file.
        for (std::size_t i = 0; i < files.size(); ++i)
            started.files[i] = std::async(std::launch::async, files[i].load, files[i].name, density);
        return started;
    }
    // Plain ones take a few milliseconds: one thread for the lot, in order. Beside the
    // thread making the windows, more would only contend for the same cores.
    auto all = std::make_shared<std::array<std::promise<picturefile>, files.size()>>();
    for (std::size_t i = 0; i < files.size(); ++i) started.files[i] = (*all)[i].get_future();
    started.files.back() = std::async(std::launch::async, [all] {
        for (std::size_t i = 0; i + 1 < files.size(); ++i) {
            try {
                (*all)[i].set_value(files[i].load(files[i].name, 1));
            } catch (...) {
                (*all)[i].set_exception(std::current_exception());
            }
        }
        return files.back().load(files.back().name, 1);
    });
    return started;
}

pictureset loadpictures(int density)
{
    // Nothing started before: sharper pictures are decoded on threads of their own now,
    // plain ones one by one as they are taken.
    startedpictures started;
    const auto launch = density > 1 ? std::launch::async : std::launch::deferred;
    for (std::size_t i = 0; i < files.size(); ++i)
        started.files[i] = std::async(launch, files[i].load, files[i].name, density);
    return loadpictures(started);
}

pictureset loadpictures(startedpictures& started)
{
    // Taken in the order the files were always checked, so a failure names the same file
    // as before.
    auto& taken = started.files;
    pictureset set;
    set.back = taken[0].get().picture;
    set.backhi = taken[1].get().picture;
    for (std::size_t i = 0; i < set.sheets.size(); ++i) set.sheets[i] = taken[i + 2].get().sheet;
    set.bgtile = vcl::cutsquare(set.sheets[2], 2 * cardsize, 0, cardsize, cardsize);
    return set;
}

bool shippedpictures()
{
    for (const auto& [name, sum] : shippedsums)
        if (vcl::fingerprint(vcl::picturepath(name)) != sum) return false;
    return true;
}
