// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sharper pictures beside the plain ones, trusted only when they are whole and the same picture.
#include "platform/density.h"

#include "platform/files.h"
#include "platform/gamefolders.h"
#include "platform/qtbridge.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vcl {

namespace {

struct sharpfile {
    std::vector<unsigned char> bytes;
    QImage image;
};

// The sharper picture's file and pixels: no pixels when the file is missing, not a regular
// file (a FIFO would block), larger than any picture, cut short, damaged or not of the wanted
// size, which its header tells before any pixel is decoded. The same checks as the plain
// pictures get.
sharpfile sharpimage(const std::string& path, QSize wanted)
{
    sharpfile file;
    try {
        if (path.starts_with(":/")) {
            QFile resource(QString::fromStdString(path));
            if (!resource.open(QIODevice::ReadOnly)) return {};
            const QByteArray data = resource.readAll();
            file.bytes.assign(data.begin(), data.end());
        } else {
            file.bytes = readbytes(picturepath(path), maxpicturebytes);
        }
        const bool jpeg = path.ends_with(".jpg");
        if ((jpeg ? jpegsize(file.bytes) : bmpsize(file.bytes)) != wanted) return {};
        const bitmap b = jpeg ? decodejpeg(file.bytes, path, jpegpixels::fast) : decodebmp(file.bytes, path);
        file.image = b.d->image.convertToFormat(QImage::Format_RGB32);
    } catch (const std::runtime_error&) {
        return {};
    }
    return file;
}

// Averages over blocks of 26 x 26 plain pixels (the last ones smaller) of the plain picture
// and of the sharp one brought back to plain's size: no block may differ by more than a shade
// in any colour. Sharper edges and JPEG noise wash out in the averages; another picture, or
// the same one moved, does not.
bool samepicture(const QImage& plain, const QImage& sharp, int density)
{
    constexpr int block = 26;  // a fifth of a card
    // Measured: the shipped pairs differ by at most 6.3 in a block, a sheet with one card
    // redrawn as its neighbour by 125 or more.
    constexpr int shade = 16;
    const int columns = (plain.width() + block - 1) / block;
    const int rows = (plain.height() + block - 1) / block;
    std::vector<long> plainsums(std::size_t(columns * rows) * 3), sharpsums(plainsums.size());
    std::vector<long> counts(std::size_t(columns * rows));
    // Adds each row of picture into the sums of the blocks of span pixels it crosses.
    const auto addup = [&](const QImage& anyformat, int span, std::vector<long>& sums, bool count) {
        // Three bytes a pixel as a JPEG decodes, or four.
        const bool packed = anyformat.format() == QImage::Format_RGB888;
        const QImage picture = packed ? anyformat : anyformat.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* line = picture.constScanLine(y);
            long* row = &sums[std::size_t((y / span) * columns) * 3];
            for (int column = 0; column < columns; ++column) {
                const int from = column * span, to = std::min(from + span, picture.width());
                int r = 0, g = 0, b = 0;
                for (int x = from; x < to; ++x) {
                    const QRgb pixel = packed ? qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2])
                                              : reinterpret_cast<const QRgb*>(line)[x];
                    r += qRed(pixel);
                    g += qGreen(pixel);
                    b += qBlue(pixel);
                }
                row[3 * column] += r;
                row[3 * column + 1] += g;
                row[3 * column + 2] += b;
                if (count) counts[std::size_t((y / span) * columns + column)] += to - from;
            }
        }
    };
    addup(plain, block, plainsums, true);
    addup(sharp, block * density, sharpsums, false);
    const long pixels = long(density) * density;
    for (std::size_t at = 0; at < counts.size(); ++at)
        for (int c = 0; c < 3; ++c) {
            const long n = counts[at];
            const long difference = std::labs(plainsums[3 * at + c] * pixels - sharpsums[3 * at + c]);
            if (difference > shade * n * pixels) return false;
        }
    return true;
}

// The sharper file beside name when it is the same picture as small at density times the
// pixels; otherwise no pixels.
sharpfile trustedsharp(const QImage& small, const std::string& name, int density)
{
    sharpfile file = sharpimage(densityname(name, density), small.size() * density);
    if (file.image.isNull() || !samepicture(small, file.image, density)) return {};
    return file;
}

bitmap withimage(QImage image, bool transparent)
{
    bitmap b;
    b.d->image = std::move(image);
    b.d->transparent = transparent;
    return b;
}

}  // namespace

int densityfor(double ratio)
{
    if (!(ratio > 1.0)) return 1;
    if (ratio <= 2.0) return 2;
    return 3;
}

int screendensity()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return densityfor(screen ? screen->devicePixelRatio() : 1.0);
}

std::string densityname(const std::string& name, int density)
{
    if (density <= 1) return name;
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    const std::size_t at = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name.size() : dot;
    return name.substr(0, at) + "@" + std::to_string(density) + "x" + name.substr(at);
}

// Each pixel's centre stays where it was (QImage::scaled would shift the picture by half a
// pixel).
QImage enlarged(const QImage& small, int density, bool smooth)
{
    QImage big(small.size() * density, QImage::Format_RGB32);
    big.setDevicePixelRatio(density);
    QPainter p(&big);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(QRect(QPoint(0, 0), small.size()), small);
    return big;
}

bitmap atdensity(const bitmap& plain, const std::string& name, int density)
{
    if (density <= 1 || plain.empty() || densityof(plain) != 1) return plain;
    const QImage& small = plain.d->image;
    QImage image = trustedsharp(small, name, density).image;
    if (image.isNull()) image = enlarged(small, density, !plain.transparent());
    image.setDevicePixelRatio(density);
    return withimage(std::move(image), plain.transparent());
}

std::vector<unsigned char> sharperbytes(const bitmap& plain, const std::string& name, int density)
{
    if (density <= 1 || plain.empty() || densityof(plain) != 1) return {};
    return trustedsharp(plain.d->image, name, density).bytes;
}

int densityof(const bitmap& b)
{
    return b.d ? std::max(1, int(std::lround(b.d->image.devicePixelRatio()))) : 1;
}

}  // namespace vcl
