// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lives in a bare or odd environment, and a change to it that keeps
// the player's file as its editor wrote it and as the game can read it again.
#include "platform/files.h"
#include "platform/settings.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string contentof(const std::string& name)
{
    const auto bytes = vcl::readbytes(name);
    return std::string(bytes.begin(), bytes.end());
}

void writefile(const std::string& name, const std::string& content)
{
    fs::create_directories(fs::path(name).parent_path());
    std::ofstream(name, std::ios::binary) << content;
}

// The password database as the tests want it: asked only when it must be.
const char* accounthome;
int accountasked;
const char* account()
{
    ++accountasked;
    return accounthome;
}

}  // namespace

// XDG_CONFIG_HOME counts only as an absolute path, HOME too; without HOME the account's
// home is used. A relative value must never lead the game into the current folder.
TEST(SettingsPath, FollowsTheBaseDirectoryRules)
{
    palixtest::scratchfolder tmp;
    const std::string home = tmp.path("home"), slashed = home + "/", other = tmp.path("account"), xdg = tmp.path("xdg");
    fs::create_directories(home);
    fs::create_directories(other);
    struct row {
        const char* what;
        const char* confighome;
        const char* home;
        std::string wanted;
        bool asksaccount;
    };
    const row rows[] = {
        {"XDG unset", nullptr, home.c_str(), home + "/.config/palix/palix.conf", false},
        {"XDG empty", "", home.c_str(), home + "/.config/palix/palix.conf", false},
        {"XDG relative", "xdg", home.c_str(), home + "/.config/palix/palix.conf", false},
        {"XDG dot", ".", home.c_str(), home + "/.config/palix/palix.conf", false},
        {"XDG absolute", xdg.c_str(), home.c_str(), xdg + "/palix/palix.conf", false},
        {"HOME unset", nullptr, nullptr, other + "/.config/palix/palix.conf", true},
        {"HOME empty", nullptr, "", other + "/.config/palix/palix.conf", true},
        {"HOME relative", nullptr, "home", other + "/.config/palix/palix.conf", true},
        {"HOME with a slash after", nullptr, slashed.c_str(), home + "/.config/palix/palix.conf", false},
        {"HOME the root", nullptr, "/", "/.config/palix/palix.conf", false},
    };
    accounthome = other.c_str();
    for (const row& r : rows) {
        accountasked = 0;
        EXPECT_EQ(vcl::settings::path(r.confighome, r.home, account), r.wanted) << r.what;
        EXPECT_EQ(accountasked > 0, r.asksaccount) << r.what;
    }
}

// No home anywhere, or a home folder that is not there: no settings file this run, and
// nothing made (an absolute XDG_CONFIG_HOME elsewhere still serves).
TEST(SettingsPath, NeverMakesAMissingHome)
{
    palixtest::scratchfolder tmp;
    const std::string missing = tmp.path("gone"), xdg = tmp.path("xdg");
    accounthome = nullptr;
    EXPECT_EQ(vcl::settings::path(nullptr, nullptr, account), "");
    accounthome = "relative";
    EXPECT_EQ(vcl::settings::path(nullptr, nullptr, account), "");
    accounthome = missing.c_str();
    EXPECT_EQ(vcl::settings::path(nullptr, nullptr, account), "");
    EXPECT_EQ(vcl::settings::path(nullptr, missing.c_str(), account), "");
    EXPECT_EQ(vcl::settings::path((missing + "/.config").c_str(), missing.c_str(), account), "");
    EXPECT_EQ(vcl::settings::path(xdg.c_str(), missing.c_str(), account), xdg + "/palix/palix.conf");

    // With no place, nothing is read and nothing written.
    EXPECT_EQ(vcl::settings::read("", "zoom"), std::nullopt);
    EXPECT_FALSE(vcl::settings::write("", "zoom", "2"));
    EXPECT_FALSE(fs::exists(missing));
}

// The zoom set in files of other editors: line endings and byte-order mark as they were,
// one [General] part.
TEST(SettingsWrite, KeepsTheFilesLineEndingsAndMark)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct row {
        const char* what;
        std::string before;
        std::string after;
    };
    const row rows[] = {
        {"CRLF, a new key", "[General]\r\nsound=off\r\n\r\n[More]\r\nx=1\r\n",
         "[General]\r\nsound=off\r\nzoom=2\r\n\r\n[More]\r\nx=1\r\n"},
        {"CRLF, no [General]", "[More]\r\nx=1\r\n", "[General]\r\nzoom=2\r\n\r\n[More]\r\nx=1\r\n"},
        {"CRLF, the key changed", "[General]\r\nzoom=1\r\nsound=off\r\n", "[General]\r\nzoom=2\r\nsound=off\r\n"},
        {"CRLF, no end at the end", "[General]\r\nzoom=1", "[General]\r\nzoom=2\r\n"},
        {"LF, no end at the end", "[General]\nsound=off", "[General]\nsound=off\nzoom=2\n"},
        {"mark, [General]", bom + "[General]\nsound=off\n", bom + "[General]\nsound=off\nzoom=2\n"},
        {"mark, the key changed", bom + "[General]\nzoom=fit\n", bom + "[General]\nzoom=2\n"},
        {"mark and CRLF, no [General]", bom + "[More]\r\nx=1\r\n", bom + "[General]\r\nzoom=2\r\n\r\n[More]\r\nx=1\r\n"},
    };
    for (const row& r : rows) {
        palixtest::scratchfolder tmp;
        const std::string conf = tmp.path("palix.conf");
        writefile(conf, r.before);
        EXPECT_TRUE(vcl::settings::write(conf, "zoom", "2")) << r.what;
        EXPECT_EQ(contentof(conf), r.after) << r.what;
        EXPECT_EQ(vcl::settings::read(conf, "zoom"), "2") << r.what;
    }

    // The mark is no part of the first line: a key of another part is not the game's.
    palixtest::scratchfolder tmp;
    const std::string conf = tmp.path("palix.conf");
    writefile(conf, bom + "[Other]\nzoom=9\n");
    EXPECT_EQ(vcl::settings::read(conf, "zoom"), std::nullopt);
}

// A change that would take the file past what the game reads leaves it as it is, with a
// word on stderr: the player's lines and the old zoom stay readable. Up to the limit it is
// written.
TEST(SettingsWrite, NeverWritesAFileTooLargeToRead)
{
    const std::size_t limit = 64 * 1024;
    // A comment line of the given length with its end, so the file is exactly size bytes.
    const auto padded = [](const std::string& head, std::size_t size) {
        return head + "; " + std::string(size - head.size() - 3, 'x') + "\n";
    };
    struct row {
        const char* what;
        std::string before;
        bool written;
    };
    const row rows[] = {
        // "[General]\n", "zoom=2\n" and a blank line make 18 bytes more.
        {"no [General], passing", padded("", limit - 10), false},
        {"no [General], to the limit", padded("", limit - 18), true},
        {"a longer value, passing", padded("[General]\nzoom=1\n", limit), false},
        {"a longer value, to the limit", padded("[General]\nzoom=f\n", limit), true},
    };
    for (const row& r : rows) {
        palixtest::scratchfolder tmp;
        const std::string conf = tmp.path("palix.conf");
        writefile(conf, r.before);
        testing::internal::CaptureStderr();
        const bool written = vcl::settings::write(conf, "zoom", r.written ? "2" : "fit");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, r.written) << r.what;
        EXPECT_LE(fs::file_size(conf), limit) << r.what;
        if (r.written) {
            EXPECT_EQ(said, "") << r.what;
            EXPECT_EQ(vcl::settings::read(conf, "zoom"), "2") << r.what;
        } else {
            EXPECT_EQ(contentof(conf), r.before) << r.what;
            EXPECT_NE(said.find(conf), std::string::npos) << r.what << ": " << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << r.what;
        }
    }
}
