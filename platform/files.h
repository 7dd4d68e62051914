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

// Only a regular file is read: a FIFO or a device would block or never end. Throws ioerror.
std::vector<unsigned char> readbytes(const std::string& name);
// Writes a temporary file beside name, flushes it to disk and renames it over name:
// on any failure the old file stays whole. Throws ioerror.
void writeatomically(const std::string& name, const std::vector<unsigned char>& bytes);
// Removes the temporary files writeatomically(name) leaves when the program is killed
// between creating one and renaming it: regular files named name + "." + six letters or
// digits, beside the file name leads to.
void removeleftovers(const std::string& name);

}  // namespace vcl
