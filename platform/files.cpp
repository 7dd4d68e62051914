// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the working directory, with plain POSIX calls: the scores file and its tools
// need no toolkit.
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vcl {

namespace {

// The system's own description, as the error box shows it ("Permission denied").
ioerror systemerror()
{
    return ioerror(std::strerror(errno));
}

// The real file a name leads to, through symbolic links; the name itself when none.
std::string realname(const std::string& name)
{
    std::string real = name;
    if (char* resolved = ::realpath(name.c_str(), nullptr)) {
        real = resolved;
        ::free(resolved);
    }
    return real;
}

std::string folderof(const std::string& name)
{
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return name.substr(0, slash);
}

// Writes all of bytes, through short writes and interruptions.
bool writeall(int fd, const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool fexist(const std::string& name)
{
    if (name.empty()) return false;
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    // A file nobody may write counts as read-only even for root, who could open it anyway.
    const bool usable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0;
    ::close(fd);
    return usable;
}

namespace {

// The bytes of the regular file open as fd, from its start; fd stays open.
std::vector<unsigned char> readfrom(int fd, std::size_t limit)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = ENXIO;
        throw systemerror();
    }
    if (std::uintmax_t(st.st_size) > limit) {
        errno = EFBIG;
        throw toolarge(std::strerror(errno));
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) throw systemerror();
    // Read straight into memory of the file's size (one more byte shows whether it grew
    // meanwhile): growing a buffer chunk by chunk cost more than the reading itself.
    std::vector<unsigned char> bytes(std::size_t(st.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // Grown since: still never more than the limit.
            if (filled > limit) {
                errno = EFBIG;
                throw toolarge(std::strerror(errno));
            }
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw systemerror();
        }
        filled += std::size_t(n);
    }
    bytes.resize(filled);
    return bytes;
}

// Device and inode: the same file, whatever its names.
bool samefile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when fd is what path names now (path itself, not through a link).
bool stillnamed(int fd, const std::string& path)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && samefile(opened, named);
}

}  // namespace

std::vector<unsigned char> readbytes(const std::string& name, std::size_t limit)
{
    // Opened without waiting: a plain open of a FIFO blocks until a writer comes.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw systemerror();
    try {
        std::vector<unsigned char> bytes = readfrom(fd, limit);
        ::close(fd);
        return bytes;
    } catch (...) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        throw;
    }
}

filehold::filehold(const std::string& name, int waitms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitms);
    for (;;) {
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT) return;
            throw systemerror();
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            fd = -1;
            errno = ENXIO;
            throw systemerror();
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us may have renamed a new table over the one we waited
            // for: only a hold on what the name leads to now counts.
            struct stat now {};
            if (::stat(name.c_str(), &now) == 0 && samefile(st, now))
                return;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: save as before, one program at a time or not.
            ::close(fd);
            fd = -1;
            return;
        }
        ::close(fd);
        fd = -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            throw systemerror();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

filehold::~filehold()
{
    if (fd >= 0) ::close(fd);
}

std::vector<unsigned char> filehold::read(std::size_t limit) const
{
    return readfrom(fd, limit);
}

void writeatomically(const std::string& linkname, const std::vector<unsigned char>& bytes)
{
    // A file reached through a symbolic link is replaced where it lies; the link stays.
    const std::string name = realname(linkname);
    // Only a file is replaced: renaming over a device or a FIFO would take it away from
    // everyone who uses it.
    struct stat old {};
    const bool existed = ::stat(name.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        throw systemerror();
    }
    // Held from its creation to its rename: another game's start-up removes only temporary
    // files that nobody holds. One that was removed between its creation and our hold is
    // made again.
    std::string temp;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        temp = temporaryprefix(name) + "XXXXXX";
        fd = ::mkstemp(temp.data());
        if (fd < 0) throw systemerror();
        if (::flock(fd, LOCK_EX) != 0 || !stillnamed(fd, temp)) {
            ::close(fd);
            fd = -1;
            if (tries == 10) {
                errno = EBUSY;
                throw systemerror();
            }
        }
    }
    // The new file keeps the old one's permissions, or the usual ones rather than
    // mkstemp's owner-only ones.
    if (existed) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    const bool written = writeall(fd, bytes) && ::fsync(fd) == 0;
    const int saved = errno;
    // A copy of the descriptor keeps the hold past the close, whose error still counts.
    const int hold = ::dup(fd);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), name.c_str()) != 0) {
        const int why = !written ? saved : errno;
        ::unlink(temp.c_str());
        if (hold >= 0) ::close(hold);
        errno = why;
        throw systemerror();
    }
    if (hold >= 0) ::close(hold);
    // The rename itself reaches the disk only with its folder.
    const int dir = ::open(folderof(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string temporaryprefix(const std::string& name)
{
    const auto slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return folder + "." + base + ".palix-save-";
}

void removeleftovers(const std::string& name)
{
    const std::string prefix = temporaryprefix(realname(name));
    const std::string folder = folderof(prefix);
    const auto slash = prefix.rfind('/');
    const std::string own = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string file = entry->d_name;
        // mkstemp's six characters: letters and digits.
        const bool ours = file.size() == own.size() + 6 && file.starts_with(own) &&
                          std::all_of(file.begin() + std::ptrdiff_t(own.size()), file.end(),
                                      [](char c) {
                                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                                                 (c >= 'A' && c <= 'Z');
                                      });
        if (!ours) continue;
        const std::string path = folder + "/" + file;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // A file we cannot hold is still being written by a running game: it stays.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillnamed(fd, path))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace vcl
