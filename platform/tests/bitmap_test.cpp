// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vcl;

// Cutting the sheets relies on a plain copy that leaves what lies outside the source alone.
TEST(Bitmap, CopyFromKeepsPixelsWhereSourceEnds)
{
    bitmap sheet(20, 20);
    sheet.fill(0, 0, 20, 20, 0x0000FF);
    sheet.fill(15, 15, 5, 5, 0x00FF00);
    bitmap square(10, 10);
    square.fill(0, 0, 10, 10, 0xFF0000);

    square.copyfrom(sheet, 15, 15, 10, 10);
    EXPECT_EQ(square.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(square.pixel(4, 4), 0x00FF00u);
    EXPECT_EQ(square.pixel(5, 0), 0xFF0000u);
    EXPECT_EQ(square.pixel(0, 5), 0xFF0000u);
    EXPECT_EQ(square.pixel(9, 9), 0xFF0000u);
}

// Copies share pixels until one is changed: a picture handed to a control must not change with its source.
TEST(Bitmap, CopiesAreIndependentAfterAChange)
{
    bitmap a(4, 4);
    a.fill(0, 0, 4, 4, 0x123456);
    bitmap b = a;
    b.fill(0, 0, 4, 4, 0x654321);
    b.settransparent(true);
    EXPECT_EQ(a.pixel(1, 1), 0x123456u);
    EXPECT_FALSE(a.transparent());
    EXPECT_EQ(b.pixel(1, 1), 0x654321u);
}

// The card backs are BMP files; a saved 24-bit BMP must load back pixel for pixel.
TEST(Bitmap, BmpRoundTripIs24BitAndExact)
{
    const auto path = (std::filesystem::temp_directory_path() / "palix-roundtrip.bmp").string();
    bitmap b(7, 5);
    b.fill(0, 0, 7, 5, 0x336699);
    b.fill(6, 4, 1, 1, 0x010203);
    savebmp(b, path);
    const auto bytes = readbytes(path);
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes[28], 24);  // bits per pixel in the header

    const bitmap back = loadbmp(path);
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 7);
    ASSERT_EQ(back.height(), 5);
    EXPECT_EQ(back.pixel(0, 0), 0x336699u);
    EXPECT_EQ(back.pixel(6, 4), 0x010203u);
}

// A missing card back names the file in the same words as a missing JPEG.
TEST(Bitmap, MissingBmpSaysCannotOpen)
{
    ASSERT_FALSE(std::filesystem::exists("kal-missing.bmp"));
    try {
        loadbmp("kal-missing.bmp");
        FAIL() << "no error";
    } catch (const loaderror& e) {
        EXPECT_STREQ(e.what(), "Cannot open file kal-missing.bmp");
    }
}

// The signature picture is built into the program, so it loads without any file beside it.
TEST(Bitmap, BuiltInPictureLoads)
{
    const bitmap ozu = loadresource("ozu.bmp");
    EXPECT_EQ(ozu.width(), 131);
    EXPECT_EQ(ozu.height(), 104);
}
