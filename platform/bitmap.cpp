// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps as shared QImages: cheap to copy, copied on the first change.
#include "platform/qtbridge.h"
#include "game/translate.h"
#include "platform/files.h"
#include "platform/gamefolders.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cstdint>

namespace vcl {

namespace {

std::shared_ptr<bitmap::impl> ownedcopy(const std::shared_ptr<bitmap::impl>& d)
{
    return std::make_shared<bitmap::impl>(d ? *d : bitmap::impl{});
}

// Makes b the only owner of its pixels before a change.
bitmap::impl& writable(bitmap& b)
{
    if (!b.d || b.d.use_count() > 1) b.d = ownedcopy(b.d);
    b.d->keyed = QImage();
    b.d->atratio = QImage();
    return *b.d;
}

bitmap fromimage(const QImage& image)
{
    bitmap b;
    b.d->image = image.convertToFormat(QImage::Format_RGB32);
    // Qt reads a density from a name like "kal@2x.bmp"; a file loaded by name is taken
    // pixel for pixel, as a JPEG is: only vcl::atdensity gives a picture its density.
    b.d->image.setDevicePixelRatio(1);
    return b;
}

std::uint32_t little(const std::vector<unsigned char>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
    return v;
}

enum class bmpcheck { ok, damaged, toolarge };

// Qt's reader takes a file cut short for whole and leaves the missing rows as they were
// in memory: the pixels the header promises must all be in the file.
bmpcheck checkbmp(const std::vector<unsigned char>& b, QSize* size = nullptr)
{
    constexpr std::size_t fileheader = 14;
    if (b.size() < fileheader + 16 || b[0] != 'B' || b[1] != 'M') return bmpcheck::damaged;
    const std::uint32_t pixelsat = little(b, 10, 4);
    const std::uint32_t infosize = little(b, 14, 4);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0, imagesize = 0;
    if (infosize == 12) {  // the old OS/2 header
        width = std::int16_t(little(b, 18, 2));
        height = std::int16_t(little(b, 20, 2));
        bits = little(b, 24, 2);
    } else {
        if (b.size() < fileheader + 40 || infosize < 40) return bmpcheck::damaged;
        width = std::int32_t(little(b, 18, 4));
        height = std::int32_t(little(b, 22, 4));
        bits = little(b, 28, 2);
        compression = little(b, 30, 4);
        imagesize = little(b, 34, 4);
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0) return bmpcheck::damaged;
    if (width > maxpictureside || height > maxpictureside) return bmpcheck::toolarge;
    if (size) *size = QSize(int(width), int(height));
    if (bits == 0 || bits > 32) return bmpcheck::damaged;
    std::uint64_t needed = 0;
    constexpr std::uint32_t rgb = 0, bitfields = 3;
    if (compression == rgb || compression == bitfields) {
        const std::uint64_t rowbytes = (std::uint64_t(width) * bits + 31) / 32 * 4;
        needed = rowbytes * std::uint64_t(height);
    } else if (compression == 1 || compression == 2) {
        // Run-length data has no fixed size; the header's own count of its bytes must hold.
        if (imagesize == 0) return bmpcheck::damaged;
        needed = imagesize;
    } else {
        return bmpcheck::damaged;
    }
    return std::uint64_t(pixelsat) + needed <= b.size() ? bmpcheck::ok : bmpcheck::damaged;
}

bitmap frombmp(const std::vector<unsigned char>& bytes, const std::string& name)
{
    switch (checkbmp(bytes)) {
    case bmpcheck::toolarge: throw loaderror(filltext(translate("errors", "The picture file %1 is too large"), {name}));
    case bmpcheck::damaged: throw loaderror(filltext(translate("errors", "The picture file %1 is damaged"), {name}));
    case bmpcheck::ok: break;
    }
    const QImage image = readbuiltin(
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), "bmp");
    if (image.isNull()) throw loaderror(filltext(translate("errors", "The picture file %1 is damaged"), {name}));
    return fromimage(image);
}

}  // namespace

QImage readbuiltin(const QByteArray& bytes, const char* format)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage readbuiltin(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage drawable(const bitmap& b)
{
    if (!b.d) return {};
    if (!b.d->transparent || b.d->image.isNull()) return b.d->image;
    // The logo animation draws the same picture thousands of times a second: key it once.
    if (!b.d->keyed.isNull()) return b.d->keyed;
    QImage& keyed = b.d->keyed;
    keyed = b.d->image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xFF000000;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] | 0xFF000000) == key) line[x] = 0;
    }
    return keyed;
}

bitmap::bitmap() : d(std::make_shared<impl>()) {}

bitmap::bitmap(int width, int height) : bitmap()
{
    if (width <= 0 || height <= 0) return;
    d->image = QImage(width, height, QImage::Format_RGB32);
    d->image.fill(Qt::black);
}

// Logical sizes: a picture for a high-density screen has more pixels than it covers.
int bitmap::width() const { return d ? qRound(d->image.deviceIndependentSize().width()) : 0; }
int bitmap::height() const { return d ? qRound(d->image.deviceIndependentSize().height()) : 0; }
bool bitmap::empty() const { return width() == 0 || height() == 0; }

void bitmap::copyfrom(const bitmap& src, int sx, int sy, int w, int h)
{
    if (src.empty() || empty()) return;
    const QImage from = src.d->image;  // shares the pixels, so copying from itself is safe
    // Only the part that lies inside the source is copied; the rest stays as it was.
    const QRect wanted(sx, sy, w, h);
    const QRect part = wanted & from.rect();
    if (part.isEmpty()) return;
    QPainter p(&writable(*this).image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(part.x() - sx, part.y() - sy), from, part);
}

bitmap bitmap::stretched(int w, int h) const
{
    bitmap out;
    if (empty() || w <= 0 || h <= 0) return out;
    const qreal density = d->image.devicePixelRatio();
    out.d->image = d->image.scaled(qRound(w * density), qRound(h * density), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    out.d->image.setDevicePixelRatio(density);
    out.d->transparent = d->transparent;
    return out;
}

void bitmap::fill(int x, int y, int w, int h, tcolor colour)
{
    if (empty()) return;
    QPainter p(&writable(*this).image);
    p.fillRect(QRect(x, y, w, h), qcolour(colour));
}

tcolor bitmap::pixel(int x, int y) const
{
    const qreal density = empty() ? 1 : d->image.devicePixelRatio();
    const QPoint at(int(x * density), int(y * density));
    if (empty() || !d->image.rect().contains(at)) return 0;
    return tcolourof(d->image.pixel(at));
}

void bitmap::settransparent(bool on)
{
    if (transparent() != on) writable(*this).transparent = on;
}

bool bitmap::transparent() const { return d && d->transparent; }

std::vector<unsigned char> picturebytes(const std::string& path)
{
    try {
        return readbytes(picturepath(path), maxpicturebytes);
    } catch (const toolarge&) {
        throw loaderror(filltext(translate("errors", "The picture file %1 is damaged"), {path}));
    } catch (const ioerror&) {
        throw loaderror(filltext(translate("errors", "Cannot open file %1"), {path}));
    }
}

QSize bmpsize(const std::vector<unsigned char>& bytes)
{
    QSize size;
    return checkbmp(bytes, &size) == bmpcheck::ok ? size : QSize();
}

bitmap loadbmp(const std::string& path) { return frombmp(picturebytes(path), path); }

bitmap decodebmp(const std::vector<unsigned char>& bytes, const std::string& name)
{
    return frombmp(bytes, name);
}

}  // namespace vcl

// Resources of a static library stay out of the program unless asked for by name.
static void initresources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vcl {

bitmap loadresource(const std::string& name)
{
    static const bool ready = (initresources(), true);
    (void)ready;
    const std::string format = name.substr(name.rfind('.') + 1);
    const QImage image = readbuiltin(QString::fromStdString(":/" + name), format.c_str());
    if (image.isNull()) throw loaderror(filltext(translate("errors", "The picture file %1 is damaged"), {name}));
    return fromimage(image);
}

void savebmp(const bitmap& b, const std::string& path)
{
    const QImage rgb = b.d ? b.d->image.convertToFormat(QImage::Format_RGB888) : QImage();
    if (rgb.isNull() || !rgb.save(QString::fromStdString(path), "BMP"))
        throw ioerror(filltext(translate("errors", "Cannot write file %1"), {path}));
}

}  // namespace vcl
