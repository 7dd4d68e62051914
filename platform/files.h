// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the working directory.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vcl {

// An input/output error, with the system's description.
struct ioerror : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An existing file that can be opened for reading and writing (closed again at once).
bool fexist(const std::string& name);

std::vector<unsigned char> readbytes(const std::string& name);  // throws ioerror
// Writes a temporary file beside name, flushes it to disk and renames it over name:
// on any failure the old file stays whole. Throws ioerror.
void writeatomically(const std::string& name, const std::vector<unsigned char>& bytes);

}  // namespace vcl
