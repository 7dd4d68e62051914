// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav.h"

#include <cstdint>
#include <cstring>

namespace vcl {

namespace {

std::uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    // The top byte is widened before its shift, since 0x80 or more shifted by 24 would not fit a
    // signed int.
    return u[0] | u[1] << 8 | u[2] << 16 | std::uint32_t(u[3]) << 24;
}
std::uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(u[0] | u[1] << 8);
}

}  // namespace

std::optional<pcm> readwav(const char* bytes, std::size_t size)
{
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;
    pcm out;
    // Until a format is accepted, a data chunk is stepped over: cutting to whole frames needs the
    // channel count.
    bool format = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const char* chunk = bytes + at;
        const std::size_t length = le32(chunk + 4);
        // Subtracting cannot wrap, as the loop has shown at + 8 <= size; adding a length like
        // 0xFFFFFFF0 could, with a 32-bit size_t.
        if (length > size - at - 8)
            return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Offsets include the 8-byte chunk header, so 16 bytes of body cover the last field
            // read, at 22 and 23.
            if (length < 16 || le16(chunk + 8) != 1 || le16(chunk + 22) != 16)
                return std::nullopt;  // not 16-bit PCM
            out.channels = le16(chunk + 10);
            out.rate = static_cast<int>(le32(chunk + 12));
            format = out.channels >= 1 && out.channels <= 2 && out.rate > 0;
            if (!format)
                return std::nullopt;
        } else if (std::memcmp(chunk, "data", 4) == 0 && format) {
            out.data = chunk + 8;
            // Drops a partial last frame: 10 bytes of stereo give 10 - 10 % 4 = 8.
            out.size = length - length % (2 * out.channels);
            return out.size > 0 ? std::optional(out) : std::nullopt;
        }
        at += 8 + length + length % 2;  // chunks are padded to even lengths
    }
    return std::nullopt;
}

}  // namespace vcl
