// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a card back (BMP) and as a picture sheet (JPEG, in either pixel layout, and
// a card decoded alone from it): a loader must either refuse them with its error or give a
// picture of a usable size whose every pixel can be read; never crash, hang, read memory
// never set or take memory without bound.
#include "platform/bitmap.h"
#include "platform/sheet.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void check(const vcl::bitmap& b)
{
    if (b.width() <= 0 || b.height() <= 0 || b.width() > vcl::maxpictureside || b.height() > vcl::maxpictureside)
        std::abort();
    // Every pixel must lie in memory the picture owns.
    volatile vcl::tcolor sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) sum = sum + b.pixel(x, y);
}

template <typename Decode>
void tryload(Decode decode, const std::vector<unsigned char>& bytes)
{
    try {
        check(decode(bytes, "fuzz"));
    } catch (const vcl::loaderror&) {
        // refused, as a damaged file should be
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    tryload([](const auto& b, const char* name) { return vcl::decodebmp(b, name); }, bytes);
    // Both ways a JPEG can be kept in memory: three bytes a pixel and four.
    for (const auto pixels : {vcl::jpegpixels::compact, vcl::jpegpixels::fast})
        tryload([pixels](const auto& b, const char* name) { return vcl::decodejpeg(b, name, pixels); }, bytes);
    // A card decoded alone from a sheet: black when the bytes cannot give it.
    const vcl::jpegsheet sheet{std::make_shared<const std::vector<unsigned char>>(bytes), 1, 1, 0, 0};
    check(vcl::cutsquare(sheet, 9, 17, 40, 30));
    return 0;
}
