// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/largeimage.h"

#include <algorithm>
#include <cstdlib>

#include <sys/mman.h>

namespace vcl {

namespace {

constexpr std::size_t hugepage = 2 * 1024 * 1024;
constexpr std::size_t populated = 64 * 1024;  // below, malloc's memory is as good

void freeimage(void* memory) { std::free(memory); }

struct mapping {
    void* start;
    std::size_t bytes;
};

void unmapimage(void* block)
{
    auto* m = static_cast<mapping*>(block);
    munmap(m->start, m->bytes);
    delete m;
}

}  // namespace

QImage newlargeimage(const QSize& size, QImage::Format format)
{
    // Qt's own line length for the format (rows start on four-byte boundaries).
    const qsizetype line = (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(line) * std::size_t(std::max(size.height(), 0));
    if (size.isEmpty() || bytes < populated) return QImage(size, format);
    if (bytes < hugepage) {
        // Mapped with all its pages at once: one call where each page would fault alone.
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED) return QImage(size, format);
        return QImage(static_cast<uchar*>(memory), size.width(), size.height(), line, format, unmapimage,
                      new mapping{memory, bytes});
    }
    const std::size_t rounded = (bytes + hugepage - 1) / hugepage * hugepage;
    void* memory = std::aligned_alloc(hugepage, rounded);
    if (!memory) return QImage(size, format);
    // A hint only (ordinary pages if refused), and for whole huge pages: the tail stays in
    // ordinary pages, so that nothing past the picture's end becomes resident.
    madvise(memory, bytes / hugepage * hugepage, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), size.width(), size.height(), line, format, freeimage, memory);
}

}  // namespace vcl
