// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game reads and writes its working directory: each test runs in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

// Constructing one moves the whole process into a new empty directory and destroying it moves
// back, so relative names passed to filecontents and writefile land there in between.
struct tempfolder {
    std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::path path;

    tempfolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "palix-scores-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so pattern holds the folder's real name
        // afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
        std::filesystem::current_path(path);
    }
    ~tempfolder()
    {
        std::filesystem::current_path(home);
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// A file that cannot be opened gives no bytes, just like an empty one.
inline std::vector<unsigned char> filecontents(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writefile(const std::string& name, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
