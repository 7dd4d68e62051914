// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fingerprint.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {

std::string fingerprint(const std::string& name)
{
    // Opened without waiting, and only a regular file is read: a FIFO would block.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    QCryptographicHash sum(QCryptographicHash::Sha1);
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Read through a small buffer: the file itself is never held whole.
    std::array<char, 65536> chunk;
    while (whole) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) whole = false;
        else sum.addData(QByteArrayView(chunk.data(), n));
    }
    ::close(fd);
    return whole ? sum.result().toHex().toStdString() : std::string();
}

}  // namespace vcl
