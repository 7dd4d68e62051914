// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recognising a file by its contents.
#pragma once

#include <string>
#include <vector>

namespace vcl {

// A regular file's length and the CRC-32 of its bytes ("51014-1a2b3c4d"); empty when it
// cannot be read or is larger than any picture.
// Only to tell a known file from any other (a player's own, a damaged copy), never for
// trust: whoever could forge one could as well change the program. A file that passed and
// still fails to decode is reported when it is decoded, so a cheap check that is read
// before the first frame is the right one.
std::string fingerprint(const std::string& name);
std::string fingerprintof(const std::vector<unsigned char>& bytes);

}  // namespace vcl
