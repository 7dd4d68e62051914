// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' folder and the scores folder, with plain POSIX calls.
#include "platform/gamefolders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vcl {

namespace {

bool scoresready = true;

const char* nonempty(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

bool failed(const std::string& folder, const std::string& why)
{
    std::fprintf(stderr, "palix: cannot keep the high scores in %s: %s\n", folder.c_str(), why.c_str());
    scoresready = false;
    return false;
}

}  // namespace

std::string picturepath(const std::string& name)
{
    const char* folder = nonempty("PALIX_PICTURES");
    if (!folder || name.empty() || name.front() == '/' || name.starts_with(":/")) return name;
    std::string path = folder;
    if (path.back() != '/') path += '/';
    return path + name;
}

bool freadable(const std::string& name)
{
    if (name.empty()) return false;
    // Opened without waiting: a plain open of a FIFO blocks until a writer comes.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

bool enterscoresfolder()
{
    scoresready = true;
    const char* scores = nonempty("PALIX_SCORES");
    if (!scores) return true;
    const std::string folder = scores;
    // The pictures' folder as the launcher meant it, before the working folder changes.
    if (const char* pictures = nonempty("PALIX_PICTURES"); pictures && *pictures != '/') {
        std::error_code ignored;
        const auto absolute = std::filesystem::absolute(pictures, ignored);
        if (!ignored) ::setenv("PALIX_PICTURES", absolute.c_str(), 1);
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return failed(folder, error.message());
    if (::chdir(folder.c_str()) != 0) return failed(folder, std::strerror(errno));
    struct stat st {};
    // A folder nobody may write counts as read-only even for root, who could write anyway.
    if (::stat(".", &st) != 0 || (st.st_mode & 0222) == 0 || ::access(".", W_OK | X_OK) != 0)
        return failed(folder, std::strerror(EACCES));
    return true;
}

bool scoresfolderready() { return scoresready; }

}  // namespace vcl
