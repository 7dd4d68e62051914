// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/qtbridge.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace vcl;
namespace fs = std::filesystem;

namespace {

// A picture sheet of coloured squares, saved as JPEG; tests damage copies of its bytes.
class Jpeg : public testing::Test, protected palixtest::scratchfolder {
protected:
    std::vector<unsigned char> good;

    void SetUp() override
    {
        bitmap sheet(96, 64);
        for (int y = 0; y < 64; y += 8)
            for (int x = 0; x < 96; x += 8) sheet.fill(x, y, 8, 8, tcolor(x * 2651 + y * 40503) & 0xFFFFFF);
        sheet.fill(0, 0, 16, 16, 0x0000FF);
        savejpeg(sheet, path("good.jpg"), 90);
        good = readbytes(path("good.jpg"));
    }
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        writeatomically(path(name), bytes);
        return path(name);
    }
    // Index just past the marker segment that starts with 0xFF, marker.
    std::size_t after(unsigned char marker) const
    {
        for (std::size_t i = 2; i + 3 < good.size(); ++i)
            if (good[i] == 0xFF && good[i + 1] == marker) return i + 2 + (good[i + 2] << 8 | good[i + 3]);
        return 0;
    }
};

}  // namespace

// The sheets decode at full size into 24-bit colour.
TEST_F(Jpeg, DecodesAtFullSize)
{
    const bitmap b = loadjpeg(path("good.jpg"));
    ASSERT_EQ(b.width(), 96);
    ASSERT_EQ(b.height(), 64);
    const tcolor c = b.pixel(5, 5);
    EXPECT_GT(c & 0xFF, 0xE0u);          // the top-left square is red, give or take the
    EXPECT_LT((c >> 16) & 0xFF, 0x20u);  // losses of the compression
}

// A picture decoded to be checked takes three bytes a pixel; one drawn, four. Both are the
// same picture.
TEST_F(Jpeg, CompactAndFastDecodingGiveTheSamePixels)
{
    const bitmap compact = decodejpeg(good, "good.jpg");
    const bitmap fast = decodejpeg(good, "good.jpg", jpegpixels::fast);
    EXPECT_EQ(compact.d->image.depth(), 24);
    EXPECT_EQ(fast.d->image.depth(), 32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) ASSERT_EQ(compact.pixel(x, y), fast.pixel(x, y)) << x << "," << y;
}

// libjpeg's own handler would end the program; every kind of damage must throw instead.
TEST_F(Jpeg, DamagedFilesThrowAndNameTheFile)
{
    const std::size_t scan = after(0xDA);
    ASSERT_GT(scan, 0u);
    std::vector<unsigned char> garbage(good.begin(), good.begin() + long(scan));
    std::srand(7);
    for (int i = 0; i < 600; ++i) garbage.push_back(static_cast<unsigned char>(std::rand()));

    const std::pair<std::string, std::vector<unsigned char>> rows[] = {
        {"cut.jpg", std::vector<unsigned char>(good.begin(), good.begin() + long(good.size() * 2 / 3))},
        {"cutinheader.jpg", std::vector<unsigned char>(good.begin(), good.begin() + 40)},
        {"garbage.jpg", garbage},
        {"empty.jpg", {}},
        {"text.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}},
    };
    for (const auto& [name, bytes] : rows) {
        try {
            loadjpeg(write(name, bytes));
            ADD_FAILURE() << name << " loaded";
        } catch (const loaderror& e) {
            EXPECT_EQ(e.what(), "The picture file " + path(name) + " is damaged");
        }
    }
}

// A header may claim any size; a huge one is refused before memory is taken for it.
TEST_F(Jpeg, HugeDimensionsAreRefused)
{
    auto huge = good;
    std::size_t frame = 0;
    for (std::size_t i = 2; i + 8 < huge.size() && frame == 0; ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) frame = i;
    ASSERT_GT(frame, 0u);
    // SOF0: marker, length (2), precision (1), height (2), width (2); 20000 = 0x4E20.
    huge[frame + 5] = 0x4E;
    huge[frame + 6] = 0x20;
    huge[frame + 7] = 0x4E;
    huge[frame + 8] = 0x20;
    EXPECT_THROW(loadjpeg(write("huge.jpg", huge)), loaderror);
}

// The intro splash shows this exact text when its picture is missing.
TEST_F(Jpeg, MissingFileSaysCannotOpen)
{
    ASSERT_FALSE(fs::exists("x.jpg"));
    try {
        loadjpeg("x.jpg");
        FAIL() << "no error";
    } catch (const loaderror& e) {
        EXPECT_STREQ(e.what(), "Cannot open file x.jpg");
    }
}
