// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder for each test, removed with all it holds afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace palixtest {

struct scratchfolder {
    std::filesystem::path folder;
    scratchfolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "palix-test-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~scratchfolder()
    {
        // A test may have taken the rights on it away.
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    scratchfolder(const scratchfolder&) = delete;
    scratchfolder& operator=(const scratchfolder&) = delete;
    std::string path(const std::string& name) const { return (folder / name).string(); }
};

// The same as the working folder while it lives, as the game's folder is.
struct workingfolder : scratchfolder {
    std::filesystem::path old = std::filesystem::current_path();
    workingfolder() { std::filesystem::current_path(folder); }
    ~workingfolder() { std::filesystem::current_path(old); }
};

}  // namespace palixtest
