// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/largeimage.h"

#include <algorithm>
#include <cstdlib>

#include <sys/mman.h>

namespace vcl {

namespace {

constexpr std::size_t hugepage = 2 * 1024 * 1024;

void freeimage(void* memory) { std::free(memory); }

}  // namespace

QImage newlargeimage(const QSize& size, QImage::Format format)
{
    // Qt's own line length for the format (rows start on four-byte boundaries).
    const qsizetype line = (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(line) * std::size_t(std::max(size.height(), 0));
    // Small pictures gain nothing from huge pages.
    if (size.isEmpty() || bytes < hugepage) return QImage(size, format);
    const std::size_t rounded = (bytes + hugepage - 1) / hugepage * hugepage;
    void* memory = std::aligned_alloc(hugepage, rounded);
    if (!memory) return QImage(size, format);
    // A hint only (ordinary pages if refused), and for whole huge pages: the tail stays in
    // ordinary pages, so that nothing past the picture's end becomes resident.
    madvise(memory, bytes / hugepage * hugepage, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), line, format, freeimage, memory);
}

}  // namespace vcl
