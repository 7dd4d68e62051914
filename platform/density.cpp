// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sharper pictures beside the plain ones, trusted only when they are whole and the same picture.
#include "platform/density.h"

#include "platform/qtbridge.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vcl {

namespace {

constexpr qint64 largestfile = 64 << 20;

// The bytes of a regular file. A missing file, a FIFO (which would block), a folder or a
// device gives nothing.
std::optional<QByteArray> readregular(const std::string& path)
{
    if (path.starts_with(":/")) {
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly)) return std::nullopt;
        return resource.readAll();
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= largestfile) {
        QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, std::size_t(data.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
        if (done == data.size()) bytes = std::move(data);
    }
    ::close(fd);
    return bytes;
}

std::uint32_t le(const QByteArray& b, int at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + i]);
    return v;
}

// An uncompressed BMP whose pixel rows all lie inside the file: Qt's reader would accept one
// cut short and leave the missing rows as they happened to be in memory.
bool wholebmp(const QByteArray& b)
{
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const std::uint32_t offset = le(b, 10, 4), info = le(b, 14, 4), compression = le(b, 30, 4);
    const std::int64_t width = std::int32_t(le(b, 18, 4)), height = std::int32_t(le(b, 22, 4));
    const std::uint32_t bits = le(b, 28, 2);
    if (info < 40 || width <= 0 || height == 0 || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    const std::int64_t rowbytes = (width * bits + 31) / 32 * 4;
    return std::int64_t(offset) + rowbytes * std::llabs(height) <= b.size();
}

QImage decode(const std::string& name, const QByteArray& bytes)
{
    if (name.ends_with(".jpg")) return decodejpeg(bytes);
    if (name.ends_with(".bmp") && wholebmp(bytes)) return QImage::fromData(bytes, "BMP");
    return {};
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
    const auto addup = [&](const QImage& picture, int span, std::vector<long>& sums, bool count) {
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            long* row = &sums[std::size_t((y / span) * columns) * 3];
            for (int column = 0; column < columns; ++column) {
                const int from = column * span, to = std::min(from + span, picture.width());
                int r = 0, g = 0, b = 0;
                for (int x = from; x < to; ++x) {
                    r += qRed(line[x]);
                    g += qGreen(line[x]);
                    b += qBlue(line[x]);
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

// Each pixel's centre stays where it was (QImage::scaled would shift the picture by half a
// pixel). A keyed picture is enlarged pixel by pixel: blended edges would no longer be the key.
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

bitmap atdensity(const bitmap& plain, const std::string& name, int density)
{
    if (density <= 1 || plain.empty() || densityof(plain) != 1) return plain;
    const QImage& small = plain.d->image;
    const QSize wanted = small.size() * density;
    QImage image;
    if (const std::optional<QByteArray> bytes = readregular(densityname(name, density))) {
        image = decode(name, *bytes);
        if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
        if (image.size() != wanted || !samepicture(small, image, density)) image = QImage();
    }
    if (image.isNull()) image = enlarged(small, density, !plain.transparent());
    image.setDevicePixelRatio(density);
    return withimage(std::move(image), plain.transparent());
}

bitmap cutout(const bitmap& src, int x, int y, int w, int h)
{
    if (src.empty() || w <= 0 || h <= 0) return bitmap(w, h);
    const int density = densityof(src);
    QImage part = src.d->image.copy(x * density, y * density, w * density, h * density);
    part.setDevicePixelRatio(density);
    return withimage(std::move(part), false);
}

int densityof(const bitmap& b)
{
    return b.d ? std::max(1, int(std::lround(b.d->image.devicePixelRatio()))) : 1;
}

}  // namespace vcl
