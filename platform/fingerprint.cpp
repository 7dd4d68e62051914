// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fingerprint.h"
#include "platform/bitmap.h"
#include "platform/files.h"

#include <zlib.h>

#include <cstdio>

namespace vcl {

std::string fingerprint(const std::string& name)
{
    try {
        return fingerprintof(readbytes(name, maxpicturebytes));
    } catch (const ioerror&) {
        return {};
    }
}

std::string fingerprintof(const std::vector<unsigned char>& bytes)
{
    // zlib is in the process already (Qt uses it), and its CRC-32 reads the pictures about
    // fifteen times as fast as a SHA-1 would.
    const unsigned long crc = crc32_z(crc32_z(0, nullptr, 0), bytes.data(), bytes.size());
    char text[40];
    std::snprintf(text, sizeof text, "%zu-%08lx", bytes.size(), crc);
    return text;
}

}  // namespace vcl
