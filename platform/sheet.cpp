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
    if (std::vector<unsigned char> sharp = sharperbytes(plain, name, density); !sharp.empty()) {
        sheet.file = std::make_shared<const std::vector<unsigned char>>(std::move(sharp));
        sheet.filescale = density;
    }
    return sheet;
}

bitmap cutsquare(const jpegsheet& sheet, int x, int y, int w, int h)
{
    const int scale = sheet.filescale;
    QImage image;
    if (sheet.file && w > 0 && h > 0) image = decodejpegpart(*sheet.file, QRect(x * scale, y * scale, w * scale, h * scale));
    if (image.isNull()) {
        image = QImage(QSize(std::max(w, 0), std::max(h, 0)) * sheet.density, QImage::Format_RGB32);
        image.fill(Qt::black);
    } else if (scale < sheet.density) {
        image = enlarged(image, sheet.density / scale, true);
    }
    image.setDevicePixelRatio(sheet.density);
    bitmap b;
    b.d->image = std::move(image);
    return b;
}

}  // namespace vcl
