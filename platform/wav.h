// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds are plain 16-bit PCM WAV files: this finds their format and samples.
#pragma once

#include <cstddef>
#include <optional>

namespace vcl {

struct pcm {
    int rate = 0;
    int channels = 0;
    const char* data = nullptr;  // little-endian 16-bit samples, inside the file's bytes
    std::size_t size = 0;        // bytes, whole frames
};

// Nothing for anything but 16-bit PCM with 1 or 2 channels, or a file cut short.
std::optional<pcm> readwav(const char* bytes, std::size_t size);

}  // namespace vcl
