// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files: every shipped sound is one the server takes as it is (16-bit PCM, short),
// and a damaged or foreign file is refused rather than read past its end.
#include "platform/files.h"
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace std::string_literals;

namespace {

std::string le32(std::uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string le16(std::uint16_t v) { return {char(v), char(v >> 8)}; }

std::string chunk(const std::string& id, const std::string& body)
{
    return id + le32(static_cast<std::uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string fmt(int format, int channels, int rate, int bits)
{
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(std::uint16_t(format)) + le16(std::uint16_t(channels)) + le32(std::uint32_t(rate)) +
                             le32(std::uint32_t(rate * align)) + le16(std::uint16_t(align)) + le16(std::uint16_t(bits)));
}

std::string riff(const std::string& chunks) { return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks; }

std::optional<vcl::pcm> read(const std::string& bytes) { return vcl::readwav(bytes.data(), bytes.size()); }

}  // namespace

// Each sound of the game: 16-bit PCM the server mixes as it is, under a second, a few
// kilobytes; the tick, heard six times in ten seconds, well under a tenth of one.
TEST(wav, shippedSounds)
{
    for (const char* name : {"turn", "pair", "mismatch", "hint", "levelclear", "lifelost", "extralife", "gameover",
                             "highscore", "tick"}) {
        SCOPED_TRACE(name);
        const auto bytes = vcl::readbytes(std::string(PALIX_SOUNDS_DIR) + "/" + name + ".wav");
        const auto s = vcl::readwav(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->channels, 1);
        const double seconds = double(s->size) / 2 / s->rate;
        EXPECT_GT(seconds, 0.01);
        EXPECT_LT(seconds, std::string(name) == "tick" ? 0.05 : 1.0);
        EXPECT_EQ(s->data, reinterpret_cast<const char*>(bytes.data()) + 44);  // the samples in place, no copy
    }
}

// Chunks before the data (a LIST of tags, odd-sized and padded) are stepped over; stereo
// keeps whole frames.
TEST(wav, findsTheSamples)
{
    const std::string samples = "\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00"s;
    // The samples are found in place: the file's bytes must outlive them.
    const std::string file = riff(fmt(1, 2, 22050, 16) + chunk("LIST", "abc") + chunk("data", samples));
    const auto s = read(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rate, 22050);
    EXPECT_EQ(s->channels, 2);
    EXPECT_EQ(s->size, 8u);  // two frames; the half frame left out
    EXPECT_EQ(std::string(s->data, 2), samples.substr(0, 2));
}

// What the server would not take as it is, or what is not whole, is refused.
TEST(wav, refused)
{
    const std::string data = chunk("data", "\x01\x00\x02\x00"s);
    const std::string good = riff(fmt(1, 1, 16000, 16) + data);
    ASSERT_TRUE(read(good));
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"8-bit", riff(fmt(1, 1, 16000, 8) + data)},
        {"float", riff(fmt(3, 1, 16000, 32) + data)},
        {"six channels", riff(fmt(1, 6, 16000, 16) + data)},
        {"no format before the data", riff(data + fmt(1, 1, 16000, 16))},
        {"no data", riff(fmt(1, 1, 16000, 16))},
        {"empty data", riff(fmt(1, 1, 16000, 16) + chunk("data", ""))},
        {"cut inside the data", good.substr(0, good.size() - 1)},
        {"a chunk longer than the file", riff(fmt(1, 1, 16000, 16) + "data" + le32(0xFFFFFFF0u) + "\x01\x00"s)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(read(c.bytes)) << c.why;
}
