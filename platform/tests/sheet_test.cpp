// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet kept as its file: each square decoded alone is that square of the whole picture.
#include "platform/bitmap.h"
#include "platform/density.h"
#include "platform/sheet.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

using namespace vcl;
using palixtest::workingfolder;

namespace {

constexpr tcolor black = 0x000000, white = 0xFFFFFF;

int farthest(tcolor a, tcolor b)
{
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return most;
}

// Colours that change at every pixel, so a square cut one pixel off shows it everywhere,
// with blocks of flat colour a JPEG keeps sharply.
bitmap pattern(int w, int h)
{
    bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.fill(x, y, 1, 1, tcolor(((x * 7 + y * 3) & 0xFF) | (x / 10 * 40 & 0xFF) << 8 | (y / 10 * 40 & 0xFF) << 16));
    return b;
}

}  // namespace

// Squares at every corner and inside, a column off the JPEG's blocks included, give the
// pixels the whole decoded picture has there.
TEST(Sheet, EachSquareAloneIsThatSquareOfTheWholePicture)
{
    workingfolder folder;
    savejpeg(pattern(300, 200), "s.jpg", 95);
    const bitmap whole = loadjpeg("s.jpg");
    const jpegsheet sheet = loadjpegsheet("s.jpg", 1);
    EXPECT_EQ(sheet.width, 300);
    EXPECT_EQ(sheet.height, 200);
    struct square {
        int x, y, w, h;
    };
    for (const square s : {square{0, 0, 50, 50}, {250, 150, 50, 50}, {130, 70, 60, 40}, {17, 123, 33, 77}, {299, 199, 1, 1}}) {
        const bitmap part = cutsquare(sheet, s.x, s.y, s.w, s.h);
        ASSERT_EQ(part.width(), s.w);
        ASSERT_EQ(part.height(), s.h);
        EXPECT_EQ(densityof(part), 1);
        int worst = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) worst = std::max(worst, farthest(part.pixel(x, y), whole.pixel(s.x + x, s.y + y)));
        EXPECT_EQ(worst, 0) << "square at " << s.x << "," << s.y;
    }
    // A grid of squares decoded in one pass: each the same as alone.
    const std::vector<bitmap> grid = cutgrid(sheet, 0, 100, 50, 50, 6, 2);
    ASSERT_EQ(grid.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const bitmap alone = cutsquare(sheet, i % 6 * 50, 100 + i / 6 * 50, 50, 50);
        ASSERT_EQ(grid[std::size_t(i)].width(), 50);
        for (int y = 0; y < 50; y += 7)
            for (int x = 0; x < 50; x += 7) ASSERT_EQ(grid[std::size_t(i)].pixel(x, y), alone.pixel(x, y)) << i << ": " << x << "," << y;
    }
}

// What the sheet cannot give comes out black at the asked size: a square reaching outside
// it, or bytes that are no picture.
TEST(Sheet, WhatCannotBeDecodedIsBlack)
{
    workingfolder folder;
    savejpeg(pattern(100, 100), "s.jpg", 95);
    const jpegsheet sheet = loadjpegsheet("s.jpg", 1);
    jpegsheet broken = sheet;
    broken.file = std::make_shared<const std::vector<unsigned char>>(sheet.file->begin(), sheet.file->begin() + 400);
    for (const auto& [from, x] : {std::pair{&sheet, 80}, {&broken, 0}}) {
        const bitmap part = cutsquare(*from, x, 0, 40, 40);
        ASSERT_EQ(part.width(), 40);
        ASSERT_EQ(part.height(), 40);
        EXPECT_EQ(part.pixel(0, 0), black);
        EXPECT_EQ(part.pixel(39, 39), black);
    }
    // A grid reaching past the sheet's edge: every square of it.
    const std::vector<bitmap> grid = cutgrid(sheet, 20, 0, 30, 30, 3, 1);
    ASSERT_EQ(grid.size(), 3u);
    for (const bitmap& square : grid) {
        EXPECT_EQ(square.width(), 30);
        EXPECT_EQ(square.pixel(15, 15), black);
    }
}

// At 2x the squares come from the sharper file when it is the same picture, at the plain
// logical places; otherwise the plain square is enlarged. Only the file used is kept.
TEST(Sheet, SquaresComeAtTheDensityFromTheSharperFileWhenItCanBeTrusted)
{
    workingfolder folder;
    bitmap plain(80, 40);
    plain.fill(0, 0, 40, 40, 0x0000FF);
    plain.fill(40, 0, 40, 40, 0x00FF00);
    savejpeg(plain, "s.jpg", 95);
    bitmap big = plain.stretched(160, 80);
    big.fill(88, 8, 8, 8, white);  // logical pixels (4, 4) to (7, 7) of the second square
    savejpeg(big, "s@2x.jpg", 100);
    for (const bool sharp : {true, false}) {
        if (!sharp) std::filesystem::remove("s@2x.jpg");
        const jpegsheet sheet = loadjpegsheet("s.jpg", 2);
        EXPECT_EQ(sheet.filescale, sharp ? 2 : 1);
        EXPECT_EQ(sheet.width, 80);
        const bitmap second = cutsquare(sheet, 40, 0, 40, 40);
        EXPECT_EQ(densityof(second), 2);
        EXPECT_EQ(second.width(), 40);
        EXPECT_LE(farthest(second.pixel(20, 20), 0x00FF00), 8);
        EXPECT_EQ(farthest(second.pixel(5, 5), white) <= 40, sharp) << "sharper file " << sharp;
        EXPECT_LE(farthest(cutsquare(sheet, 0, 0, 40, 40).pixel(20, 20), 0x0000FF), 8);
    }
}

// A damaged sheet is refused when loaded, by its name, not at its first card.
TEST(Sheet, ADamagedFileIsRefusedByName)
{
    workingfolder folder;
    savejpeg(pattern(100, 100), "s.jpg", 95);
    std::filesystem::resize_file("s.jpg", 900);
    try {
        loadjpegsheet("s.jpg", 1);
        ADD_FAILURE() << "a damaged sheet was taken";
    } catch (const loaderror& e) {
        EXPECT_NE(std::string(e.what()).find("s.jpg"), std::string::npos) << e.what();
    }
}
