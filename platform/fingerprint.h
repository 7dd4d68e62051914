// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recognising a file by its contents.
#pragma once

#include <string>

namespace vcl {

// The SHA-1 of a regular file's bytes, in lower-case hex; empty when it cannot be read or is
// larger than any picture.
// Only to tell a known file from any other (a player's own, a damaged copy), never for
// trust: whoever could forge one could as well change the program.
std::string fingerprint(const std::string& name);

}  // namespace vcl
