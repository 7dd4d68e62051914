// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers.h"

#include <cstdio>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Low byte first, as BMP requires, whatever the machine's own order: 0x1234 is written as 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xff);
}

// File header and BITMAPINFOHEADER for an uncompressed picture.
std::vector<std::uint8_t> bmpheaders(int width, int height, int bits, int palettesize, int rowbytes)
{
    // The pixels follow the two headers and the palette of four bytes an entry: 54 without a
    // palette, 1078 with 256 entries.
    const std::uint32_t offset = 14 + 40 + 4 * palettesize;
    const std::uint32_t datasize = rowbytes * height;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + datasize);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, width);
    // A positive height means the rows are stored bottom up, which is why both BMP writers walk
    // from the last line to the first.
    put32(out, height);
    put16(out, 1);
    put16(out, bits);
    put32(out, 0);            // BI_RGB
    put32(out, datasize);
    put32(out, 2835);         // 72 dpi
    put32(out, 2835);
    put32(out, palettesize);
    put32(out, 0);
    return out;
}

void writefile(const std::vector<std::uint8_t>& bytes, const QString& path)
{
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path.toStdString());
    // Buffered bytes may fail to reach the disk until fclose, so its result counts too. It stands
    // first in the test so that the file is closed after a short write as well.
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok)
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void writebmp24(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Rows are padded to a multiple of four bytes: 130 pixels take 390 bytes, rounded up to 392.
    const int rowbytes = (rgb.width() * 3 + 3) & ~3;
    std::vector<std::uint8_t> out = bmpheaders(rgb.width(), rgb.height(), 24, 0, rowbytes);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            out.push_back(qBlue(line[x]));
            out.push_back(qGreen(line[x]));
            out.push_back(qRed(line[x]));
        }
        out.resize(out.size() + rowbytes - rgb.width() * 3, 0);
    }
    writefile(out, path);
}

// Takes the indices as they are and does no colour reduction, so another format is refused with an
// exception.
void writebmp8(const QImage& image, const QString& path)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 256)
        throw std::runtime_error("not a 256-colour picture: " + path.toStdString());
    const int rowbytes = (image.width() + 3) & ~3;
    std::vector<std::uint8_t> out = bmpheaders(image.width(), image.height(), 8, 256, rowbytes);
    const QList<QRgb> palette = image.colorTable();
    // The headers promise 256 entries, so a shorter table is filled up with black; fewer would
    // shift the pixels away from the stated offset.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.push_back(qBlue(c));
        out.push_back(qGreen(c));
        out.push_back(qRed(c));
        out.push_back(0);
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* line = image.constScanLine(y);
        out.insert(out.end(), line, line + image.width());
        out.resize(out.size() + rowbytes - image.width(), 0);
    }
    writefile(out, path);
}

// Compresses into memory and leaves the file to writefile, so a failed write throws as it does for
// the BMP files.
void writejpeg(const QImage& image, const QString& path, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // Must be set before jpeg_create_compress, which already reports errors through it.
    cinfo.err = jpeg_std_error(&jerr);  // our own pictures: a libjpeg failure here is a bug, exit is fine
    jpeg_create_compress(&cinfo);
    // Given a null buffer, libjpeg allocates one and enlarges it as needed; buffer and size are
    // final after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = rgb.width();
    cinfo.image_height = rgb.height();
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and overwrites quality and sampling, so those
    // settings come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Sampling of 1 x 1 throughout keeps colour at full resolution; the default halves it and
    // would smear the edges between flat colours.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The cast is for libjpeg's non-const row type; the line is just read. Writing a row
        // advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    // jpeg_destroy_compress does not release the output buffer, so it is copied and then freed
    // here.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    writefile(bytes, path);
}

void writepng(const QImage& image, const QString& path)
{
    // QImage::save reports failure by its return value alone, turned here into the exception main
    // catches.
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}
