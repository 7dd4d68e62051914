// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for high-density screens: which set a screen gets, and when a sharper file is
// trusted rather than the plain picture enlarged.
#include "platform/bitmap.h"
#include "platform/density.h"
#include "platform/qtbridge.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vcl;
using palixtest::workingfolder;

namespace {

constexpr tcolor grey = 0x808080, white = 0xFFFFFF, black = 0x000000;

bool near(tcolor a, tcolor b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

// The process's peak resident memory so far.
long peakkilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

bitmap flat(int w, int h, tcolor colour)
{
    bitmap b(w, h);
    b.fill(0, 0, w, h, colour);
    return b;
}

// Alternate black and white pixels: averaged over any block, the plain grey. Only a picture
// taken from such a file has white at its even pixels; an enlarged grey one has none.
bitmap checker(int side)
{
    bitmap b = flat(side, side, black);
    for (int y = 0; y < side; ++y)
        for (int x = (y % 2); x < side; x += 2) b.fill(x, y, 1, 1, white);
    return b;
}

void cutshort(const std::string& name, int bytes)
{
    std::filesystem::resize_file(name, std::filesystem::file_size(name) - bytes);
}

}  // namespace

// Each ratio a desktop may set gets the smallest set at least as dense: a fractional ratio is
// drawn smoothly down from the next set up, never blown up from the one below.
TEST(Density, SetForEachRatio)
{
    const std::pair<double, int> cases[] = {
        {0.5, 1}, {1.0, 1}, {1.25, 2}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.25, 3}, {2.5, 3}, {3.0, 3}, {4.0, 3},
    };
    for (auto [ratio, set] : cases) EXPECT_EQ(densityfor(ratio), set) << ratio;
}

TEST(Density, NamesFollowQtsConvention)
{
    EXPECT_EQ(densityname("mm.jpg", 2), "mm@2x.jpg");
    EXPECT_EQ(densityname("kal2.bmp", 3), "kal2@3x.bmp");
    EXPECT_EQ(densityname(":/ozu.bmp", 2), ":/ozu@2x.bmp");
    EXPECT_EQ(densityname("mm.jpg", 1), "mm.jpg");
}

// A sharper file that is whole, twice the size and the same picture is used as it stands; the
// bitmap keeps the plain picture's logical size and carries its density.
TEST(Density, WholeMatchingFileIsUsed)
{
    workingfolder folder;
    savebmp(flat(20, 20, grey), "p.bmp");
    savebmp(checker(40), "p@2x.bmp");
    const bitmap sharp = atdensity(loadbmp("p.bmp"), "p.bmp", 2);
    EXPECT_EQ(densityof(sharp), 2);
    EXPECT_EQ(sharp.width(), 20);
    EXPECT_EQ(sharp.height(), 20);
    EXPECT_EQ(sharp.pixel(0, 0), white);
    EXPECT_EQ(sharp.pixel(7, 3), white);
    // The same check for a 3x file: a different set, looked up by its own name.
    savebmp(checker(60), "p@3x.bmp");
    EXPECT_EQ(densityof(atdensity(loadbmp("p.bmp"), "p.bmp", 3)), 3);
    EXPECT_EQ(atdensity(loadbmp("p.bmp"), "p.bmp", 3).pixel(5, 5), white);
}

// Anything wrong with the sharper file falls back, without a word and without blocking, to
// the plain picture smoothly enlarged: still at the density the screen wants.
TEST(Density, UnusableFileFallsBackToThePlainPictureEnlarged)
{
    struct spoil {
        const char* what;
        const char* name;  // the plain file; its sharper one is written good, then spoiled
        std::function<void()> damage;
    };
    const spoil cases[] = {
        {"missing", "p.bmp", [] { std::filesystem::remove("p@2x.bmp"); }},
        {"cut short", "p.bmp", [] { cutshort("p@2x.bmp", 40); }},
        {"a FIFO", "p.bmp", [] { std::filesystem::remove("p@2x.bmp"); ::mkfifo("p@2x.bmp", 0600); }},
        {"a folder", "p.bmp", [] { std::filesystem::remove("p@2x.bmp"); std::filesystem::create_directory("p@2x.bmp"); }},
        {"three times the size", "p.bmp", [] { savebmp(checker(60), "p@2x.bmp"); }},
        {"the plain size", "p.bmp", [] { savebmp(checker(20), "p@2x.bmp"); }},
        {"another picture", "p.bmp", [] { savebmp(flat(40, 40, white), "p@2x.bmp"); }},
        {"not a picture", "p.bmp", [] { std::ofstream("p@2x.bmp") << "BM and nothing more"; }},
        {"damaged JPEG", "p.jpg", [] { cutshort("p@2x.jpg", 200); }},
        {"another JPEG", "p.jpg", [] { savejpeg(flat(40, 40, 0x0000FF), "p@2x.jpg", 95); }},
        {"larger than any picture", "p.jpg", [] { std::filesystem::resize_file("p@2x.jpg", std::uintmax_t(40) << 30); }},
    };
    for (const spoil& c : cases) {
        workingfolder folder;
        const std::string name = c.name;
        const bool jpeg = name.ends_with(".jpg");
        if (jpeg) {
            savejpeg(flat(20, 20, grey), name, 95);
            savejpeg(checker(40), "p@2x.jpg", 95);
        } else {
            savebmp(flat(20, 20, grey), name);
            savebmp(checker(40), "p@2x.bmp");
        }
        c.damage();
        const bitmap plain = jpeg ? loadjpeg(name) : loadbmp(name);
        const bitmap sharp = atdensity(plain, name, 2);
        EXPECT_EQ(densityof(sharp), 2) << c.what;
        EXPECT_EQ(sharp.width(), 20) << c.what;
        EXPECT_EQ(sharp.height(), 20) << c.what;
        for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {19, 19}})
            EXPECT_TRUE(near(sharp.pixel(x, y), grey, 3)) << c.what << " at " << x << "," << y;
    }
}

// The size a sharper file's header gives is checked before anything is decoded: a whole,
// valid picture of 8192 x 8192 pixels beside a small one takes none of the 256 MB it would need.
TEST(Density, WrongSizeIsRefusedBeforeDecoding)
{
    workingfolder folder;
    savejpeg(flat(20, 20, grey), "p.jpg", 95);
    // In a child, whose memory is its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        savejpeg(flat(maxpictureside, maxpictureside, grey), "p@2x.jpg", 50);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const long before = peakkilobytes();
        const bitmap sharp = atdensity(loadjpeg("p.jpg"), "p.jpg", 2);
        ::_exit(densityof(sharp) == 2 && peakkilobytes() - before < 32 * 1024 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the sharper file's pixels were decoded";
}

// The signature is drawn with its key colour left out: enlarged, its edges must not blend the
// key with the mark into colours that would then show as a fringe.
TEST(Density, KeyedPictureIsEnlargedPixelByPixel)
{
    workingfolder folder;
    bitmap mark = flat(10, 10, 0xFF00FF);
    mark.fill(3, 3, 4, 4, 0x00FFFF);
    mark.settransparent(true);
    const bitmap sharp = atdensity(mark, "none.bmp", 3);
    EXPECT_TRUE(sharp.transparent());
    EXPECT_EQ(densityof(sharp), 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const tcolor c = sharp.pixel(x, y);
            EXPECT_TRUE(c == 0xFF00FFu || c == 0x00FFFFu) << x << "," << y;
        }
}
