// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files that are not what they claim: cut short, or not files at all.
#include "platform/bitmap.h"
#include "platform/files.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace vcl;
using palixtest::scratchfolder;
namespace fs = std::filesystem;

namespace {

// A card back as the game has them: 130 x 130, 24 bits.
std::vector<unsigned char> cardback(const scratchfolder& s)
{
    bitmap b(130, 130);
    b.fill(0, 0, 130, 130, 0x4080C0);
    savebmp(b, s.path("whole.bmp"));
    return readbytes(s.path("whole.bmp"));
}

// Runs load on a FIFO nobody writes to; it must give up at once, not wait for a writer.
void expectfifoisunopenable(const std::function<void(const std::string&)>& load)
{
    scratchfolder s;
    const std::string fifo = s.path("intro.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto loading = std::async(std::launch::async, [&] {
        try {
            load(fifo);
            return std::string("loaded");
        } catch (const loaderror& e) {
            return std::string(e.what());
        } catch (const ioerror& e) {
            return std::string(e.what());
        }
    });
    if (loading.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
        // Let the blocked open through so the test can end.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        loading.wait();
        FAIL() << "opening a FIFO blocked";
    }
    EXPECT_EQ(loading.get(), "Cannot open file " + fifo);
}

}  // namespace

// Qt's reader takes a BMP cut short for whole and draws the missing rows from memory
// never set: every cut must be refused as damaged, naming the file.
TEST(Loaders, BmpCutShortIsDamaged)
{
    scratchfolder s;
    const auto whole = cardback(s);
    ASSERT_EQ(whole.size(), 54u + 130u * 392u);  // rows of 390 bytes padded to 392
    for (const std::size_t keep : {whole.size() / 2, whole.size() - 1, std::size_t(54), std::size_t(20)}) {
        const std::string name = s.path("kal-" + std::to_string(keep) + ".bmp");
        writeatomically(name, std::vector<unsigned char>(whole.begin(), whole.begin() + long(keep)));
        try {
            loadbmp(name);
            ADD_FAILURE() << "a card back cut to " << keep << " bytes loaded";
        } catch (const loaderror& e) {
            EXPECT_EQ(e.what(), "The picture file " + name + " is damaged") << keep;
        }
    }
    // Bytes after the pixels are harmless.
    auto longer = whole;
    longer.insert(longer.end(), 10, 0);
    writeatomically(s.path("longer.bmp"), longer);
    const bitmap b = loadbmp(s.path("longer.bmp"));
    EXPECT_EQ(b.width(), 130);
    EXPECT_EQ(b.pixel(129, 129), 0x4080C0u);
}

// A BMP header may claim any size; a huge one is refused before memory is taken for it.
TEST(Loaders, BmpWithHugeDimensionsIsRefused)
{
    scratchfolder s;
    auto bytes = cardback(s);
    bytes[18] = 0x20;  // width 20000 = 0x4E20, little-endian at offset 18
    bytes[19] = 0x4E;
    bytes[22] = 0x20;  // height at offset 22
    bytes[23] = 0x4E;
    writeatomically(s.path("huge.bmp"), bytes);
    EXPECT_THROW(loadbmp(s.path("huge.bmp")), loaderror);
}

// A FIFO in place of a picture would hang the start before any window shows: it is a
// file that cannot be opened, for both kinds of picture and for plain reads.
TEST(Loaders, FifoCannotBeOpened)
{
    expectfifoisunopenable([](const std::string& p) { loadjpeg(p); });
    expectfifoisunopenable([](const std::string& p) { loadbmp(p); });
    expectfifoisunopenable([](const std::string& p) {
        try {
            readbytes(p);
        } catch (const ioerror&) {
            throw loaderror("Cannot open file " + p);
        }
    });
}
