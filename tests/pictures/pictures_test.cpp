// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files in data/: sizes, formats, and fifty faces a player can tell apart.
#include "platform/bitmap.h"
#include "platform/density.h"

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

namespace {

// The same picture at scale times the pixels, brought back to its plain size by averaging each
// scale x scale block: what a player would see of it on a plain screen.
vcl::bitmap averageddown(const vcl::bitmap& big, int scale)
{
    vcl::bitmap small(big.width() / scale, big.height() / scale);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const vcl::tcolor c = big.pixel(x * scale + dx, y * scale + dy);
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += c >> (8 * ch) & 0xff;
                }
            const int n = scale * scale;
            small.fill(x, y, 1, 1, vcl::tcolor(sum[0] / n | (sum[1] / n) << 8 | (sum[2] / n) << 16));
        }
    return small;
}

vcl::bitmap loadany(const std::string& name)
{
    return name.ends_with(".jpg") ? vcl::loadjpeg(datafile(name)) : vcl::loadbmp(datafile(name));
}

std::string scaledname(const std::string& name, int scale)
{
    const std::size_t dot = name.rfind('.');
    return name.substr(0, dot) + "@" + std::to_string(scale) + "x" + name.substr(dot);
}

}  // namespace

// Every picture is shipped again at two and three times the pixels for high-density screens, in
// the same format as the plain file: the game pairs them by name and by exact size.
TEST(Pictures, HighDensityFilesAreExactMultiplesInTheSameFormat)
{
    for (const char* name : {"mm.jpg", "mm2.jpg", "mm3.jpg", "intro.jpg", "kal.bmp", "kal2.bmp", "ozu.bmp"})
        for (int scale : {2, 3}) {
            const std::string big = scaledname(name, scale);
            const vcl::bitmap plain = loadany(name);
            const vcl::bitmap sharp = loadany(big);
            EXPECT_EQ(sharp.width(), plain.width() * scale) << big;
            EXPECT_EQ(sharp.height(), plain.height() * scale) << big;
            if (big.ends_with(".bmp")) {
                const bmpheader h = readbmpheader(big);
                const bmpheader p = readbmpheader(name);
                EXPECT_EQ(h.bits, p.bits) << big;
                EXPECT_EQ(h.compression, 0u) << big;
                EXPECT_EQ(h.dataoffset, p.dataoffset) << big;
            }
        }
}

// The sharper pictures must show the very same thing in the very same place: averaged back to
// the plain size, each card is close to its own plain face and closer to it than to any other
// face; the tile, the backs, the splash and the signature are close to their plain pictures.
// Measured on the current set: at most 3.6 per channel (sharper edges, JPEG noise), while two
// distinct faces differ by 9.8 or more and faces drawn from another release of the emoji, with
// a redrawn rocket or butterfly, by 10 to 21. A bar of 6 lies between.
TEST(Pictures, HighDensityPicturesMatchThePlainOnes)
{
    const double bar = 6.0;
    const std::vector<square> plainfaces = cutfaces();
    const square plaintile = cut(loadany("mm3.jpg"), 2 * side, 0);
    for (int scale : {2, 3}) {
        std::vector<square> sharpfaces;
        for (const char* name : {"mm.jpg", "mm2.jpg", "mm3.jpg"}) {
            const vcl::bitmap sheet = averageddown(loadany(scaledname(name, scale)), scale);
            const int count = std::string(name) == "mm3.jpg" ? 3 : 24;
            for (int k = 0; k < count; ++k)
                sharpfaces.push_back(cut(sheet, side * (k % 6), side * (k / 6)));
        }
        EXPECT_LT(meandifference(sharpfaces.back(), plaintile), bar) << "tile at " << scale << "x";
        sharpfaces.pop_back();
        for (std::size_t i = 0; i < plainfaces.size(); ++i) {
            const double own = meandifference(sharpfaces[i], plainfaces[i]);
            EXPECT_LT(own, bar) << "picture " << i + 1 << " at " << scale << "x";
            for (std::size_t j = 0; j < plainfaces.size(); ++j) {
                if (j == i) continue;
                EXPECT_GT(meandifference(sharpfaces[i], plainfaces[j]), own)
                    << "picture " << i + 1 << " at " << scale << "x looks more like " << j + 1;
            }
        }
        for (const char* name : {"kal.bmp", "kal2.bmp", "intro.jpg", "ozu.bmp"}) {
            const vcl::bitmap plain = loadany(name);
            const vcl::bitmap sharp = averageddown(loadany(scaledname(name, scale)), scale);
            const auto whole = [](const vcl::bitmap& b) {
                square out;
                for (int y = 0; y < b.height(); ++y)
                    for (int x = 0; x < b.width(); ++x)
                        for (int ch = 0; ch < 3; ++ch)
                            out.push_back(b.pixel(x, y) >> (8 * ch) & 0xff);
                return out;
            };
            EXPECT_LT(meandifference(whole(sharp), whole(plain)), bar) << name << " at " << scale << "x";
        }
    }
}

// The game trusts a sharper file only when it is the same picture as the plain one beside it:
// every shipped one must pass that test, or players would get enlarged plain pictures instead.
TEST(Pictures, GameTakesEveryShippedHighDensityFile)
{
    for (const char* name : {"mm.jpg", "mm2.jpg", "mm3.jpg", "intro.jpg", "kal.bmp", "kal2.bmp", "ozu.bmp"})
        for (int scale : {2, 3}) {
            const std::string big = scaledname(name, scale);
            const vcl::bitmap taken = vcl::atdensity(loadany(name), datafile(name), scale);
            const vcl::bitmap file = loadany(big);
            ASSERT_EQ(vcl::densityof(taken), scale) << big;
            int differing = 0;
            for (int y = 0; y < taken.height(); y += 3)
                for (int x = 0; x < taken.width(); x += 3)
                    differing += taken.pixel(x, y) != file.pixel(x * scale, y * scale);
            EXPECT_EQ(differing, 0) << big << " was not taken as it stands";
        }
}

// A player who redraws one card of a sheet must see that card, not the shipped sharper one:
// the game then enlarges the plain sheet instead. Cards of one level's set share their card
// colour, so a neighbour from the same set is the hardest case; the other sheet's pictures
// at the same size the plainest.
TEST(Pictures, GameRefusesShippedHighDensityFilesBesideOtherPictures)
{
    const vcl::bitmap sheet = loadany("mm.jpg");
    const auto takenasitstands = [](const vcl::bitmap& plain) {
        const vcl::bitmap taken = vcl::atdensity(plain, datafile("mm.jpg"), 2);
        const vcl::bitmap file = loadany("mm@2x.jpg");
        for (int y = 0; y < taken.height(); y += 5)
            for (int x = 0; x < taken.width(); x += 5)
                if (taken.pixel(x, y) != file.pixel(2 * x, 2 * y)) return false;
        return true;
    };
    ASSERT_TRUE(takenasitstands(sheet));
    EXPECT_FALSE(takenasitstands(loadany("mm2.jpg")));
    for (auto [card, from] : {std::pair{0, 1}, {13, 14}, {20, 22}}) {
        vcl::bitmap patched = sheet;
        const int dx = side * (card % 6), dy = side * (card / 6);
        const int sx = side * (from % 6), sy = side * (from / 6);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                patched.fill(dx + x, dy + y, 1, 1, sheet.pixel(sx + x, sy + y));
        EXPECT_FALSE(takenasitstands(patched)) << "picture " << card + 1 << " redrawn as " << from + 1;
    }
}
