// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh game folder for one test: the working directory, with picture files whose every
// square is a flat colour of its own, so that a wrong cut shows.
#pragma once

#include "platform/bitmap.h"
#include "platform/tests/scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace palixtest {

// The colour of picture k (1..50); 51 is the tile. Far apart, so JPEG noise cannot confuse them.
inline vcl::tcolor squarecolour(int k)
{
    return vcl::tcolor((k * 47) % 256) | vcl::tcolor((255 - k * 5) % 256) << 8 |
           vcl::tcolor((k * 97 + 60) % 256) << 16;
}
inline constexpr vcl::tcolor backcolour = 0x203040, backhicolour = 0x4080C0;

inline bool near(vcl::tcolor a, vcl::tcolor b, int tolerance = 12)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

inline vcl::bitmap sheet(int width, int height, int first, int count, int columns)
{
    vcl::bitmap b(width, height);
    b.fill(0, 0, width, height, 0x808080);
    for (int i = 0; i < count; ++i)
        b.fill(130 * (i % columns), 130 * (i / columns), 130, 130, squarecolour(first + i));
    return b;
}

inline vcl::bitmap flat(int size, vcl::tcolor colour)
{
    vcl::bitmap b(size, size);
    b.fill(0, 0, size, size, colour);
    return b;
}

struct gamefolder : workingfolder {

    void writepictures() const
    {
        vcl::savebmp(flat(130, backcolour), "kal.bmp");
        vcl::savebmp(flat(130, backhicolour), "kal2.bmp");
        vcl::savejpeg(sheet(780, 520, 1, 24, 6), "mm.jpg", 95);
        vcl::savejpeg(sheet(780, 520, 25, 24, 6), "mm2.jpg", 95);
        vcl::savejpeg(sheet(390, 130, 49, 3, 3), "mm3.jpg", 95);
    }
    // The plain picture files as the game ships them.
    void copyshipped() const
    {
        for (const char* name : {"kal.bmp", "kal2.bmp", "mm.jpg", "mm2.jpg", "mm3.jpg"})
            std::filesystem::copy_file(std::filesystem::path(PALIX_DATA_DIR) / name, folder / name);
    }
    bool has(const std::string& name) const { return std::filesystem::exists(folder / name); }
};

}  // namespace palixtest
