// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include "platform/settings.h"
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

// A read stops at its limit before taking any memory for the file: a sparse file of 40 GB
// is refused at once, a file of exactly the limit is read.
TEST(Files, ReadbytesRefusesFilesAboveItsLimit)
{
    palixtest::scratchfolder tmp;
    const auto huge = writefile(tmp, "mm.jpg", "");
    fs::resize_file(huge, std::uintmax_t(40) << 30);
    EXPECT_THROW(vcl::readbytes(huge, 64 << 20), vcl::toolarge);
    const auto small = writefile(tmp, "palix.conf", "[General]\nzoom=2\n");
    EXPECT_EQ(vcl::readbytes(small, 17).size(), 17u);
    EXPECT_THROW(vcl::readbytes(small, 16), vcl::toolarge);
}

// Through a link a save replaces only a regular file: a FIFO or a folder the link points
// to is left exactly as it was, and the save fails.
TEST(Files, WriteAtomicallyNeverReplacesWhatIsNotAFile)
{
    palixtest::scratchfolder tmp;
    const auto fifo = tmp.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = tmp.path("folder");
    fs::create_directory(folder);
    for (const auto& target : {fifo, folder}) {
        const auto link = tmp.path("palix.conf");
        fs::remove(link);
        fs::create_symlink(target, link);
        EXPECT_THROW(vcl::writeatomically(link, bytesof("[General]\nzoom=2\n")), vcl::ioerror) << target;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::status(target).type(), target == fifo ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_TRUE(target == fifo || fs::is_empty(folder));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.folder), fs::directory_iterator()), 3);
}

// The settings file: a value read from the [General] part, the player's other lines kept
// when the game writes, and nothing read or written where that is not safe.
TEST(Settings, ReadsAndWritesOneKeyKeepingTheRest)
{
    palixtest::scratchfolder tmp;
    const auto conf = tmp.path("palix/palix.conf");
    EXPECT_EQ(vcl::settings::read(conf, "zoom"), std::nullopt);
    ASSERT_TRUE(vcl::settings::write(conf, "zoom", "fit"));  // the folder is made
    EXPECT_EQ(contentof(conf), "[General]\nzoom=fit\n");
    EXPECT_EQ(vcl::settings::read(conf, "zoom"), "fit");

    writefile(tmp, "palix/palix.conf", "; mine\n[Other]\nzoom=9\n[General]\nsound=off\n\n[More]\nx=1\n");
    EXPECT_EQ(vcl::settings::read(conf, "zoom"), std::nullopt);  // another part's key is not ours
    ASSERT_TRUE(vcl::settings::write(conf, "zoom", "2"));
    EXPECT_EQ(contentof(conf), "; mine\n[Other]\nzoom=9\n[General]\nsound=off\nzoom=2\n\n[More]\nx=1\n");
    ASSERT_TRUE(vcl::settings::write(conf, "zoom", "1"));
    EXPECT_EQ(vcl::settings::read(conf, "zoom"), "1");
    EXPECT_EQ(contentof(conf), "; mine\n[Other]\nzoom=9\n[General]\nsound=off\nzoom=1\n\n[More]\nx=1\n");
}

TEST(Settings, LeavesWhatItCannotReadWholeAlone)
{
    palixtest::scratchfolder tmp;
    const auto fifo = tmp.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = writefile(tmp, "huge", "[General]\nzoom=2\n");
    fs::resize_file(huge, 179u << 20);
    const auto target = writefile(tmp, "dotfiles.conf", "[General]\nzoom=2\n");
    for (const std::string& pointed : {fifo, huge, tmp.path("folder")}) {
        fs::create_directories(tmp.folder / "folder");
        const auto link = tmp.path("palix.conf");
        fs::remove(link);
        fs::create_symlink(pointed, link);
        EXPECT_EQ(vcl::settings::read(link, "zoom"), std::nullopt) << pointed;  // and no hang
        EXPECT_FALSE(vcl::settings::write(link, "zoom", "fit")) << pointed;
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(fs::file_size(huge), 179u << 20);
    EXPECT_TRUE(fs::is_empty(tmp.folder / "folder"));

    // A link to a regular file, as dotfile managers make, is read and written through.
    const auto link = tmp.path("palix.conf");
    fs::remove(link);
    fs::create_symlink(target, link);
    EXPECT_EQ(vcl::settings::read(link, "zoom"), "2");
    EXPECT_TRUE(vcl::settings::write(link, "zoom", "fit"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentof(target), "[General]\nzoom=fit\n");
}
