// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures through libjpeg-turbo. A damaged file must throw instead of ending the
// program (libjpeg's default), and a warning (data cut short) counts as damage too.
#include "platform/qtbridge.h"
#include "game/translate.h"
#include "platform/files.h"
#include "platform/largeimage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vcl {

namespace {


struct errorjump {
    jpeg_error_mgr base;  // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
};

[[noreturn]] void jumpback(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<errorjump*>(info->err)->jump, 1);
}

void warningsaredamage(j_common_ptr info, int level)
{
    if (level < 0) jumpback(info);  // trace messages (level >= 0) are ignored
}

enum class outcome { ok, damaged, toolarge };

struct decoding {
    jpeg_decompress_struct info;
    errorjump error;
    const std::vector<unsigned char>* bytes = nullptr;
    jpegpixels pixels = jpegpixels::compact;
    bool headeronly = false;  // the size is all that is wanted
    QRect part;               // when valid, only this rectangle is wanted
    int partleft = 0;         // where the decoded columns begin, widened to whole blocks
    QImage image;
    outcome result = outcome::damaged;
};

// The rows above the part are only skipped and those below never read. The columns decoded
// reach a block beyond the part on either side (libjpeg moves the left edge to a block's too):
// at the edges of what it decodes libjpeg smooths the colour against itself, not against the
// columns beyond. Called from decode, so within its long jump's reach too.
void readpart(decoding& job)
{
    const QRect whole(0, 0, int(job.info.output_width), int(job.info.output_height));
    if (!whole.contains(job.part)) return;
    const int margin = job.info.max_h_samp_factor * DCTSIZE;
    const int from = std::max(0, job.part.left() - margin);
    const int to = std::min(whole.right(), job.part.right() + margin);
    auto left = JDIMENSION(from);
    auto width = JDIMENSION(to - from + 1);
    jpeg_crop_scanline(&job.info, &left, &width);
    job.partleft = int(left);
    if (job.part.y() > 0) jpeg_skip_scanlines(&job.info, JDIMENSION(job.part.y()));
    job.image = newlargeimage(QSize(int(width), job.part.height()), QImage::Format_RGB32);
    if (job.image.isNull()) return;
    for (int y = 0; y < job.part.height(); ++y) {
        JSAMPROW row = job.image.scanLine(y);
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    job.result = outcome::ok;
}

// No C++ object with a destructor lives in this frame, so the long jump skips nothing.
void decode(decoding& job)
{
    if (setjmp(job.error.jump)) return;
    // Empty input is an error too, so the source is set up inside the jump's reach.
    jpeg_mem_src(&job.info, job.bytes->data(), static_cast<unsigned long>(job.bytes->size()));
    jpeg_read_header(&job.info, TRUE);
    if (job.info.image_width > unsigned(maxpictureside) || job.info.image_height > unsigned(maxpictureside)) {
        job.result = outcome::toolarge;
        return;
    }
    if (job.headeronly) {
        job.result = outcome::ok;
        return;
    }
    // The byte orders of QImage::Format_RGB888 and Format_RGB32.
    const bool compact = job.pixels == jpegpixels::compact;
    job.info.out_color_space = compact ? JCS_RGB : JCS_EXT_BGRX;
    jpeg_start_decompress(&job.info);
    if (job.part.isValid()) {
        readpart(job);
        return;
    }
    job.image = newlargeimage(QSize(int(job.info.output_width), int(job.info.output_height)),
                              compact ? QImage::Format_RGB888 : QImage::Format_RGB32);
    if (job.image.isNull()) return;
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW row = job.image.scanLine(int(job.info.output_scanline));
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_decompress(&job.info);
    job.result = outcome::ok;
}

struct encoding {
    jpeg_compress_struct info;
    errorjump error;
    std::FILE* file = nullptr;
    const QImage* image = nullptr;
    int quality = 90;
    bool done = false;
};

void encode(encoding& job)
{
    if (setjmp(job.error.jump)) return;
    jpeg_stdio_dest(&job.info, job.file);
    job.info.image_width = JDIMENSION(job.image->width());
    job.info.image_height = JDIMENSION(job.image->height());
    job.info.input_components = 4;
    job.info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&job.info);
    jpeg_set_quality(&job.info, job.quality, TRUE);
    jpeg_start_compress(&job.info, TRUE);
    while (job.info.next_scanline < job.info.image_height) {
        auto row = const_cast<JSAMPROW>(job.image->constScanLine(int(job.info.next_scanline)));
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    job.done = true;
}

}  // namespace

bitmap loadjpeg(const std::string& path) { return decodejpeg(picturebytes(path), path); }

namespace {

void run(decoding& job, const std::vector<unsigned char>& bytes)
{
    job.info.err = jpeg_std_error(&job.error.base);
    job.error.base.error_exit = jumpback;
    job.error.base.emit_message = warningsaredamage;
    job.bytes = &bytes;
    jpeg_create_decompress(&job.info);
    decode(job);
    jpeg_destroy_decompress(&job.info);
}

}  // namespace

QSize jpegsize(const std::vector<unsigned char>& bytes)
{
    decoding job;
    job.headeronly = true;
    run(job, bytes);
    if (job.result != outcome::ok) return {};
    return QSize(int(job.info.image_width), int(job.info.image_height));
}

bitmap decodejpeg(const std::vector<unsigned char>& bytes, const std::string& name, jpegpixels pixels)
{
    decoding job;
    job.pixels = pixels;
    run(job, bytes);

    if (job.result == outcome::toolarge)
        throw loaderror(filltext(translate("errors", "The picture file %1 is too large"), {name}));
    if (job.result != outcome::ok) throw loaderror(filltext(translate("errors", "The picture file %1 is damaged"), {name}));
    bitmap b;
    b.d->image = std::move(job.image);
    return b;
}

QImage decodejpegpart(const std::vector<unsigned char>& bytes, const QRect& part)
{
    decoding job;
    job.pixels = jpegpixels::fast;
    job.part = part;
    run(job, bytes);
    if (job.result != outcome::ok) return {};
    return job.image.copy(part.x() - job.partleft, 0, part.width(), part.height());
}

void savejpeg(const bitmap& b, const std::string& path, int quality)
{
    if (b.empty()) throw ioerror(filltext(translate("errors", "Cannot write an empty picture to %1"), {path}));
    const QImage image = b.d->image.convertToFormat(QImage::Format_RGB32);
    encoding job;
    job.image = &image;
    job.quality = quality;
    job.file = std::fopen(path.c_str(), "wb");
    if (!job.file) throw ioerror(filltext(translate("errors", "Cannot write file %1"), {path}));
    job.info.err = jpeg_std_error(&job.error.base);
    job.error.base.error_exit = jumpback;
    jpeg_create_compress(&job.info);
    encode(job);
    jpeg_destroy_compress(&job.info);
    const bool closed = std::fclose(job.file) == 0;
    if (!job.done || !closed) throw ioerror(filltext(translate("errors", "Cannot write file %1"), {path}));
}

}  // namespace vcl
