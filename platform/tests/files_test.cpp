// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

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

struct tempfolder {
    fs::path path;
    tempfolder()
    {
        std::string pattern = (fs::temp_directory_path() / "palix-files-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~tempfolder()
    {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path);
    }
    std::string file(const std::string& name, const std::string& content) const
    {
        const auto p = path / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
};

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
    tempfolder tmp;
    for (std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 300000u}) {
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) content[i] = char(i * 7 + i / 251);
        EXPECT_EQ(contentof(tmp.file("f", content)), content) << size << " bytes";
    }
}

// The start-up check rests on fexist: only a regular file that may be read and written passes.
TEST(Files, FexistAcceptsOnlyWritableRegularFiles)
{
    tempfolder tmp;
    const auto writable = tmp.file("kal.bmp", "x");
    const auto readonly = tmp.file("mm3.jpg", "x");
    fs::permissions(readonly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(tmp.path / "folder");

    struct row {
        std::string name;
        bool expected;
    };
    const row rows[] = {
        {writable, true},
        {"", false},
        {readonly, false},
        {(tmp.path / "folder").string(), false},
        {(tmp.path / "missing").string(), false},
    };
    for (const auto& r : rows) EXPECT_EQ(vcl::fexist(r.name), r.expected) << r.name;
}

// A successful save replaces the whole content and leaves no temporary file behind.
TEST(Files, WriteAtomicallyReplacesTheFile)
{
    tempfolder tmp;
    const auto scores = tmp.file("scores", "an old and longer table");
    vcl::writeatomically(scores, bytesof("new"));
    EXPECT_EQ(contentof(scores), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1);
}

// A player's own arrangement survives a save: the file's permissions, and a link to a file
// kept elsewhere (the link stays, the file it points to gets the new table).
TEST(Files, WriteAtomicallyKeepsPermissionsAndLinks)
{
    tempfolder tmp;
    const auto kept = tmp.file("kept", "old");
    ::chmod(kept.c_str(), 0640);
    const auto link = (tmp.path / "scores").string();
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
    tempfolder tmp;
    const std::string old = "ten names and scores";
    const auto scores = tmp.file("scores", old);
    fs::permissions(tmp.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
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
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1);
}

// Reading a missing file reports the system's reason instead of giving an empty table.
TEST(Files, ReadBytesOfMissingFileThrows)
{
    tempfolder tmp;
    try {
        vcl::readbytes((tmp.path / "scores").string());
        FAIL() << "no error";
    } catch (const vcl::ioerror& e) {
        EXPECT_STREQ(e.what(), "No such file or directory");
    }
}
