// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps: created at a size, loaded from BMP or JPEG, copied between by rectangles.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vcl {

using tcolor = std::uint32_t;  // 0x00BBGGRR

// A picture file that is missing, damaged or of an unusable size; the text names the file.
struct loaderror : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class bitmap {
public:
    bitmap();                        // empty, 0 x 0
    bitmap(int width, int height);   // black
    int width() const;
    int height() const;
    bool empty() const;

    // Copy the w x h rectangle at (sx, sy) of src to (0, 0) of this bitmap, unscaled.
    void copyfrom(const bitmap& src, int sx, int sy, int w, int h);
    bitmap stretched(int w, int h) const;
    void fill(int x, int y, int w, int h, tcolor colour);
    tcolor pixel(int x, int y) const;

    // Drawn with the colour of its bottom-left pixel left out.
    void settransparent(bool on);
    bool transparent() const;

    struct impl;
    std::shared_ptr<impl> d;  // shared and copy-on-write, so copies are cheap
};

// Pictures larger than this on either side are refused before any pixel memory is taken.
inline constexpr int maxpictureside = 8192;
// Picture files larger than this are refused before they are read (the largest the game
// ships is under 1 MB).
inline constexpr std::size_t maxpicturebytes = std::size_t(64) << 20;

bitmap loadbmp(const std::string& path);    // throws loaderror
bitmap loadjpeg(const std::string& path);   // full size, 24-bit; throws loaderror
// The same from bytes already read; name is the file named in the error.
bitmap decodebmp(const std::vector<unsigned char>& bytes, const std::string& name);
// A JPEG decoded to be checked or compared keeps three bytes a pixel, or four, which draw
// faster.
enum class jpegpixels { compact, fast };
bitmap decodejpeg(const std::vector<unsigned char>& bytes, const std::string& name,
                  jpegpixels pixels = jpegpixels::compact);
bitmap loadresource(const std::string& name);  // a picture built into the program
void savebmp(const bitmap& b, const std::string& path);               // 24-bit
void savejpeg(const bitmap& b, const std::string& path, int quality);

}  // namespace vcl
