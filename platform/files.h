// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the working directory.
#pragma once

#include <cstdint>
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

// A file larger than a read's limit: refused before any of it is read.
struct toolarge : ioerror {
    using ioerror::ioerror;
};

// Only a regular file is read (a link to one is followed): a FIFO or a device would block
// or never end. A file above limit bytes throws toolarge, any other failure ioerror.
std::vector<unsigned char> readbytes(const std::string& name, std::size_t limit = SIZE_MAX);

// Writes a temporary file beside name, flushes it to disk and renames it over name:
// on any failure the old file stays whole. Through a symbolic link only a regular file is
// replaced; a device, a FIFO or a folder in its place is never touched. Throws ioerror.
void writeatomically(const std::string& name, const std::vector<unsigned char>& bytes);

// Holds the file name leads to (through symbolic links) for as long as it lives, against
// every other hold on it: programs that read the file, change the table and writeatomically
// it back take turns, so none writes over what another has just saved. A hold on a file
// that was replaced while it waited moves to the new one. Waits at most waitms for another
// holder, then throws ioerror; a missing file has nothing to hold (held() is false).
class filehold {
public:
    filehold(const std::string& name, int waitms);
    ~filehold();
    filehold(const filehold&) = delete;
    filehold& operator=(const filehold&) = delete;

    bool held() const { return fd >= 0; }
    // The held file's bytes, as readbytes reads them.
    std::vector<unsigned char> read(std::size_t limit = SIZE_MAX) const;

private:
    int fd = -1;
};

// The temporary file's name while writeatomically("folder/scores") runs, before the six
// letters or digits that make it unique: "folder/.scores.palix-save-".
std::string temporaryprefix(const std::string& name);

// Removes the temporary files writeatomically(name) leaves when the program is killed
// between creating one and renaming it, beside the file name leads to: only regular files
// of this user named temporaryprefix + six letters or digits, nothing of anyone else's.
// A program that is still writing one holds it (flock) until its rename: that one stays.
void removeleftovers(const std::string& name);

}  // namespace vcl
