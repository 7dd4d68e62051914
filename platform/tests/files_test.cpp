// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file in the folder with the given content; its path.
std::string writefile(const palixtest::scratchfolder& tmp, const std::string& name, const std::string& content)
{
    std::ofstream(tmp.path(name), std::ios::binary) << content;
    return tmp.path(name);
}

std::string contentof(const std::string& name)
{
    const auto bytes = vcl::readbytes(name);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<unsigned char> bytesof(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// A picture file is read whole, whatever its size.
TEST(Files, ReadbytesReadsTheWholeFile)
{
    palixtest::scratchfolder tmp;
    for (std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 300000u}) {
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) content[i] = char(i * 7 + i / 251);
        EXPECT_EQ(contentof(writefile(tmp, "f", content)), content) << size << " bytes";
    }
}

// The start-up check rests on fexist: only a regular file that may be read and written passes.
TEST(Files, FexistAcceptsOnlyWritableRegularFiles)
{
    palixtest::scratchfolder tmp;
    const auto writable = writefile(tmp, "kal.bmp", "x");
    const auto readonly = writefile(tmp, "mm3.jpg", "x");
    fs::permissions(readonly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(tmp.folder / "folder");

    struct row {
        std::string name;
        bool expected;
    };
    const row rows[] = {
        {writable, true},
        {"", false},
        {readonly, false},
        {(tmp.folder / "folder").string(), false},
        {(tmp.folder / "missing").string(), false},
    };
    for (const auto& r : rows) EXPECT_EQ(vcl::fexist(r.name), r.expected) << r.name;
}

// A successful save replaces the whole content and leaves no temporary file behind.
TEST(Files, WriteAtomicallyReplacesTheFile)
{
    palixtest::scratchfolder tmp;
    const auto scores = writefile(tmp, "scores", "an old and longer table");
    vcl::writeatomically(scores, bytesof("new"));
    EXPECT_EQ(contentof(scores), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.folder), fs::directory_iterator()), 1);
}

// A player's own arrangement survives a save: the file's permissions, and a link to a file
// kept elsewhere (the link stays, the file it points to gets the new table).
TEST(Files, WriteAtomicallyKeepsPermissionsAndLinks)
{
    palixtest::scratchfolder tmp;
    const auto kept = writefile(tmp, "kept", "old");
    ::chmod(kept.c_str(), 0640);
    const auto link = (tmp.folder / "scores").string();
    fs::create_symlink(kept, link);
    vcl::writeatomically(link, bytesof("new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentof(kept), "new");
    struct stat st {};
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A save that cannot create its temporary file must throw and keep the old table intact.
TEST(Files, WriteIntoReadOnlyFolderThrowsAndKeepsTheOldFile)
{
    palixtest::scratchfolder tmp;
    const std::string old = "ten names and scores";
    const auto scores = writefile(tmp, "scores", old);
    fs::permissions(tmp.folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Root writes into any folder, so the attempt runs in a child that has given that up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(3);
        }
        try {
            vcl::writeatomically(scores, bytesof("new table"));
        } catch (const vcl::ioerror& e) {
            ::_exit(std::string(e.what()).empty() ? 2 : 0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error thrown, 2: empty text, 3: could not drop root";
    EXPECT_EQ(contentof(scores), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.folder), fs::directory_iterator()), 1);
}

// Reading a missing file reports the system's reason instead of giving an empty table.
TEST(Files, ReadBytesOfMissingFileThrows)
{
    palixtest::scratchfolder tmp;
    try {
        vcl::readbytes((tmp.folder / "scores").string());
        FAIL() << "no error";
    } catch (const vcl::ioerror& e) {
        EXPECT_STREQ(e.what(), "No such file or directory");
    }
}
