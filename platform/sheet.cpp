// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sheet.h"

#include "platform/density.h"
#include "platform/qtbridge.h"

#include <algorithm>
#include <utility>

namespace vcl {

jpegsheet loadjpegsheet(const std::string& name, int density)
{
    auto file = std::make_shared<const std::vector<unsigned char>>(picturebytes(name));
    const bitmap plain = decodejpeg(*file, name);  // its pixels go again at once
    jpegsheet sheet{std::move(file), 1, std::max(1, density), plain.width(), plain.height()};
    // An empty answer leaves filescale at 1, and cutgrid then enlarges the plain file's squares;
    // width and height stay the plain picture's either way.
    if (std::vector<unsigned char> sharp = sharperbytes(plain, name, density); !sharp.empty()) {
        sheet.file = std::make_shared<const std::vector<unsigned char>>(std::move(sharp));
        sheet.filescale = density;
    }
    return sheet;
}

// cutgrid raises columns and rows to at least 1, so front() has a square even when the decode
// fails.
bitmap cutsquare(const jpegsheet& sheet, int x, int y, int w, int h) { return cutgrid(sheet, x, y, w, h, 1, 1).front(); }

std::vector<bitmap> cutgrid(const jpegsheet& sheet, int x, int y, int w, int h, int columns, int rows)
{
    const int scale = sheet.filescale;
    w = std::max(w, 0);
    h = std::max(h, 0);
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    QImage grid;
    // From logical to file pixels: at filescale 2, three columns of w 10 from x 30 read 60 pixels
    // from 60.
    if (sheet.file && w > 0 && h > 0)
        grid = decodejpegpart(*sheet.file, QRect(x * scale, y * scale, columns * w * scale, rows * h * scale));
    std::vector<bitmap> squares;
    squares.reserve(std::size_t(columns * rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            QImage image;
            if (grid.isNull()) {
                // As many pixels as a decoded square would have, so callers get the same size
                // either way.
                image = QImage(QSize(w, h) * sheet.density, QImage::Format_RGB32);
                image.fill(Qt::black);
            } else {
                // copy() takes its own pixels, so a kept square does not hold the whole grid in
                // memory.
                image = grid.copy(column * w * scale, row * h * scale, w * scale, h * scale);
                // filescale is 1 or density, so the division is exact: 3 / 1 enlarges threefold, 3
                // / 3 is skipped.
                if (scale < sheet.density) image = enlarged(image, sheet.density / scale, true);
            }
            image.setDevicePixelRatio(sheet.density);
            bitmap square;
            square.d->image = std::move(image);
            squares.push_back(std::move(square));
        }
    return squares;
}

}  // namespace vcl
