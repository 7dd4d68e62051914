// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace vcl::settings {

namespace {

// A few lines at most; anything larger was not written by the game.
constexpr std::size_t maxbytes = 64 * 1024;

constexpr char general[] = "[General]";

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> linesof(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line's key when it is "key=value", else empty.
std::string keyof(const std::string& line)
{
    const auto equals = line.find('=');
    return equals == std::string::npos ? std::string() : trimmed(line.substr(0, equals));
}

// Where key's line is in the [General] part (or before any part): lines.size() when it is not.
std::size_t find(const std::vector<std::string>& lines, const std::string& key)
{
    bool ingeneral = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        if (line.starts_with('['))
            ingeneral = line == general;
        else if (ingeneral && keyof(line) == key)
            return i;
    }
    return lines.size();
}

// The whole file, or nothing when it is missing; throws ioerror when it cannot be read.
std::optional<std::string> contents(const std::string& file)
{
    std::error_code ignored;
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found) return std::nullopt;
    const std::vector<unsigned char> bytes = readbytes(file, maxbytes);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string path()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string folder = config && *config == '/' ? config : std::string(home ? home : "") + "/.config";
    return folder + "/palix/palix.conf";
}

std::optional<std::string> read(const std::string& file, const std::string& key)
{
    std::optional<std::string> text;
    try {
        text = contents(file);
    } catch (const ioerror&) {
        return std::nullopt;
    }
    if (!text) return std::nullopt;
    const std::vector<std::string> lines = linesof(*text);
    const std::size_t at = find(lines, key);
    if (at == lines.size()) return std::nullopt;
    return trimmed(lines[at].substr(lines[at].find('=') + 1));
}

bool write(const std::string& file, const std::string& key, const std::string& value)
{
    try {
        std::vector<std::string> lines;
        if (const auto text = contents(file)) {
            lines = linesof(*text);
        } else {
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        }
        const std::string line = key + "=" + value;
        const std::size_t at = find(lines, key);
        const auto header = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return trimmed(l) == general; });
        if (at < lines.size()) {
            lines[at] = line;
        } else if (header == lines.end()) {
            // The [General] part comes first.
            if (!lines.empty()) lines.insert(lines.begin(), "");
            lines.insert(lines.begin(), {general, line});
        } else {
            auto end = header + 1;
            while (end != lines.end() && !trimmed(*end).empty() && !trimmed(*end).starts_with('[')) ++end;
            lines.insert(end, line);
        }
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        writeatomically(file, {text.begin(), text.end()});
        return true;
    } catch (const ioerror&) {
        return false;
    }
}

}  // namespace vcl::settings
