// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files in data/: sizes, formats, and fifty faces a player can tell apart.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string datadir = PALIX_DATA_DIR;
constexpr int side = 130;

std::string datafile(const std::string& name)
{
    return datadir + "/" + name;
}

std::vector<std::uint8_t> filebytes(const std::string& name)
{
    std::ifstream in(datafile(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | b.at(at + i);
    return v;
}

// The fields of a BMP's file and info headers that decide how the game reads it.
struct bmpheader {
    std::uint32_t dataoffset, infosize, width, height, planes, bits, compression;
};

bmpheader readbmpheader(const std::string& name)
{
    const std::vector<std::uint8_t> b = filebytes(name);
    EXPECT_GE(b.size(), 54u) << name;
    if (b.size() < 54)
        return {};
    EXPECT_EQ(b[0], 'B') << name;
    EXPECT_EQ(b[1], 'M') << name;
    return {le(b, 10, 4), le(b, 14, 4), le(b, 18, 4), le(b, 22, 4), le(b, 26, 2), le(b, 28, 2), le(b, 30, 4)};
}

// A 130 x 130 square as red, green, blue bytes, row by row.
using square = std::vector<std::uint8_t>;

square cut(const vcl::bitmap& sheet, int sx, int sy)
{
    square out;
    out.reserve(side * side * 3);
    for (int y = sy; y < sy + side; ++y)
        for (int x = sx; x < sx + side; ++x) {
            const vcl::tcolor c = sheet.pixel(x, y);
            out.push_back(c & 0xff);
            out.push_back(c >> 8 & 0xff);
            out.push_back(c >> 16 & 0xff);
        }
    return out;
}

double meandifference(const square& a, const square& b)
{
    long sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return double(sum) / double(a.size());
}

// Pictures 1..50 cut from the sheets by the same coordinates the game uses; index 0 is picture 1.
std::vector<square> cutfaces()
{
    std::vector<square> faces;
    for (const char* name : {"mm.jpg", "mm2.jpg"}) {
        const vcl::bitmap sheet = vcl::loadjpeg(datafile(name));
        for (int k = 0; k < 24; ++k)
            faces.push_back(cut(sheet, side * (k % 6), side * (k / 6)));
    }
    const vcl::bitmap last = vcl::loadjpeg(datafile("mm3.jpg"));
    faces.push_back(cut(last, 0, 0));
    faces.push_back(cut(last, side, 0));
    return faces;
}

}  // namespace

// The game cuts its cards and tile at fixed coordinates and places the splash at a fixed point.
TEST(Pictures, FilesHaveTheSizesTheGameExpects)
{
    struct expected {
        const char* name;
        bool jpeg;
        int width, height;
    };
    const expected files[] = {
        {"mm.jpg", true, 780, 520},  {"mm2.jpg", true, 780, 520}, {"mm3.jpg", true, 390, 130},
        {"intro.jpg", true, 600, 290}, {"kal.bmp", false, 130, 130}, {"kal2.bmp", false, 130, 130},
        {"ozu.bmp", false, 131, 104},
    };
    for (const expected& f : files) {
        const vcl::bitmap b = f.jpeg ? vcl::loadjpeg(datafile(f.name)) : vcl::loadbmp(datafile(f.name));
        EXPECT_EQ(b.width(), f.width) << f.name;
        EXPECT_EQ(b.height(), f.height) << f.name;
    }
}

// The card backs must be plain 24-bit bottom-up BMPs, the form every BMP reader takes.
TEST(Pictures, CardBacksArePlain24BitBmps)
{
    for (const char* name : {"kal.bmp", "kal2.bmp"}) {
        const bmpheader h = readbmpheader(name);
        EXPECT_EQ(h.infosize, 40u) << name;
        EXPECT_EQ(h.width, 130u) << name;
        EXPECT_EQ(h.height, 130u) << name;  // positive: rows stored bottom-up
        EXPECT_EQ(h.planes, 1u) << name;
        EXPECT_EQ(h.bits, 24u) << name;
        EXPECT_EQ(h.compression, 0u) << name;
    }
}

// The signature is a 256-colour picture drawn with its bottom-left pixel's colour left out,
// so it must be palettised and mostly, but not wholly, that colour.
TEST(Pictures, SignatureIsA256ColourMarkOnATransparentGround)
{
    const bmpheader h = readbmpheader("ozu.bmp");
    EXPECT_EQ(h.width, 131u);
    EXPECT_EQ(h.height, 104u);
    EXPECT_EQ(h.bits, 8u);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.dataoffset, 14u + 40u + 256u * 4u);  // a full palette of 256 colours

    const vcl::bitmap mark = vcl::loadbmp(datafile("ozu.bmp"));
    const vcl::tcolor key = mark.pixel(0, mark.height() - 1);
    int keyed = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            keyed += mark.pixel(x, y) == key;
    const double ground = double(keyed) / (mark.width() * mark.height());
    EXPECT_GT(ground, 0.3) << "the mark would hide what lies under it";
    EXPECT_LT(ground, 0.95) << "the mark is nearly empty";
}

// A broken regeneration (an emoji missing from the font, a repeated entry, a sheet laid out
// twice) gives cards a player cannot tell apart. All faces share the card's frame and their
// set's card colour, so two faces differ only where their pictures do. Measured on the current
// set: JPEG noise between a face as drawn and as stored is at most 1.3 per channel; the closest
// two distinct faces (banana and ice cream) differ by 9.8. A bar of 4 sits three times above the
// noise and more than twice below the closest pair.
TEST(Pictures, NoTwoFacesAreNearlyAlike)
{
    const std::vector<square> faces = cutfaces();
    ASSERT_EQ(faces.size(), 50u);
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_GT(meandifference(faces[i], faces[j]), 4.0) << "pictures " << i + 1 << " and " << j + 1;
}

// The card under the pointer must stand out plainly from the covered cards around it.
TEST(Pictures, HighlightedBackDiffersPlainlyFromTheBack)
{
    const square back = cut(vcl::loadbmp(datafile("kal.bmp")), 0, 0);
    const square lit = cut(vcl::loadbmp(datafile("kal2.bmp")), 0, 0);
    EXPECT_GT(meandifference(back, lit), 20.0);
}

// The tile repeats over the whole screen: across its edges it must change no more than it
// does between any two neighbouring columns or rows inside it, or the grid of tiles shows.
TEST(Pictures, BackgroundTileHasNoSeam)
{
    const vcl::bitmap sheet = vcl::loadjpeg(datafile("mm3.jpg"));
    const auto at = [&](int x, int y) { return sheet.pixel(2 * side + x, y); };
    const auto step = [](vcl::tcolor a, vcl::tcolor b) {
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8)
            d += std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff));
        return d;
    };
    double inside = 0, seam = 0;
    for (int i = 0; i < side; ++i) {
        seam += step(at(side - 1, i), at(0, i)) + step(at(i, side - 1), at(i, 0));
        for (int k = 0; k + 1 < side; ++k)
            inside += step(at(k, i), at(k + 1, i)) + step(at(i, k), at(i, k + 1));
    }
    inside /= 2.0 * side * (side - 1);
    seam /= 2.0 * side;
    EXPECT_LT(seam, 2 * inside + 3) << "inside " << inside << ", across the edge " << seam;
}
