// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surfacememory.h"

#include <cstdlib>

#include <sys/mman.h>

namespace vcl {

namespace {

constexpr std::size_t hugepage = 2 * 1024 * 1024;

void freesurface(void* memory) { std::free(memory); }

}  // namespace

QImage newsurface(const QSize& device)
{
    const qsizetype line = qsizetype(device.width()) * 4;
    const std::size_t bytes = std::size_t(line) * std::size_t(device.height());
    // Small surfaces (dialogs) gain nothing from huge pages.
    if (device.isEmpty() || bytes < hugepage) return QImage(device, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + hugepage - 1) / hugepage * hugepage;
    void* memory = std::aligned_alloc(hugepage, rounded);
    if (!memory) return QImage(device, QImage::Format_RGB32);
    // A hint only (ordinary pages if refused), and for whole huge pages: the tail stays in
    // ordinary pages, so that nothing past the picture's end becomes resident.
    madvise(memory, bytes / hugepage * hugepage, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), device.width(), device.height(), line, QImage::Format_RGB32,
                  freesurface, memory);
}

}  // namespace vcl
