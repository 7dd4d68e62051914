// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace vcl::settings {

namespace {

// A few lines at most; anything larger was not written by the game.
constexpr std::size_t maxbytes = 64 * 1024;

constexpr char general[] = "[General]";

// Editors on other systems start the file with one; it is no part of the first line.
constexpr std::string_view byteordermark = "\xEF\xBB\xBF";

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A line and what ended it: "\n", "\r\n", or nothing for a last line without one.
struct line {
    std::string text;
    std::string end;
};

std::vector<line> linesof(std::string_view text)
{
    std::vector<line> lines;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({std::string(text), ""});
            break;
        }
        const bool cr = newline > 0 && text[newline - 1] == '\r';
        lines.push_back({std::string(text.substr(0, newline - cr)), cr ? "\r\n" : "\n"});
        text.remove_prefix(newline + 1);
    }
    return lines;
}

// The line's key when it is "key=value", else empty.
std::string keyof(const std::string& line)
{
    const auto equals = line.find('=');
    return equals == std::string::npos ? std::string() : trimmed(line.substr(0, equals));
}

// Where key's line is in the [General] part (or before any part): lines.size() when it is not.
std::size_t find(const std::vector<line>& lines, const std::string& key)
{
    bool ingeneral = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = trimmed(lines[i].text);
        if (text.starts_with('['))
            ingeneral = text == general;
        else if (ingeneral && keyof(text) == key)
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

bool absolute(const char* folder) { return folder && folder[0] == '/'; }

// Whether folder is home or lies inside it (home without a trailing slash, not the root).
bool inside(const std::string& folder, const std::string& home)
{
    return folder == home || (folder.starts_with(home) && folder[home.size()] == '/');
}

const char* accounthome()
{
    const passwd* account = ::getpwuid(::getuid());
    return account ? account->pw_dir : nullptr;
}

}  // namespace

std::string path(const char* confighome, const char* home, const char* (*account)())
{
    std::string player = absolute(home) ? home : "";
    if (player.empty()) {
        const char* fromaccount = account ? account() : nullptr;
        if (absolute(fromaccount)) player = fromaccount;
    }
    while (player.size() > 1 && player.ends_with('/')) player.pop_back();
    std::string folder;
    if (absolute(confighome))
        folder = confighome;
    else if (!player.empty())
        folder = (player == "/" ? "" : player) + "/.config";
    else
        return {};
    if (player.size() > 1 && inside(folder, player)) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(player, ignored)) return {};
    }
    return folder + "/palix/palix.conf";
}

std::string path() { return path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), accounthome); }

std::optional<std::string> read(const std::string& file, const std::string& key)
{
    if (file.empty()) return std::nullopt;
    std::optional<std::string> text;
    try {
        text = contents(file);
    } catch (const ioerror&) {
        return std::nullopt;
    }
    if (!text) return std::nullopt;
    std::string_view body = *text;
    if (body.starts_with(byteordermark)) body.remove_prefix(byteordermark.size());
    const std::vector<line> lines = linesof(body);
    const std::size_t at = find(lines, key);
    if (at == lines.size()) return std::nullopt;
    return trimmed(lines[at].text.substr(lines[at].text.find('=') + 1));
}

bool write(const std::string& file, const std::string& key, const std::string& value)
{
    if (file.empty()) return false;
    try {
        const std::optional<std::string> old = contents(file);
        if (!old) {
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        }
        std::string_view body = old ? *old : std::string_view();
        const bool mark = body.starts_with(byteordermark);
        if (mark) body.remove_prefix(byteordermark.size());
        std::vector<line> lines = linesof(body);
        // New lines end as the file's first line does.
        const std::string end = lines.empty() || lines.front().end.empty() ? "\n" : lines.front().end;
        const line entry{key + "=" + value, end};
        const std::size_t at = find(lines, key);
        const auto header = std::find_if(lines.begin(), lines.end(),
                                         [](const line& l) { return trimmed(l.text) == general; });
        if (at < lines.size()) {
            lines[at].text = entry.text;
        } else if (header == lines.end()) {
            // The [General] part comes first.
            if (!lines.empty()) lines.insert(lines.begin(), {"", end});
            lines.insert(lines.begin(), {{general, end}, entry});
        } else {
            auto after = header + 1;
            while (after != lines.end() && !trimmed(after->text).empty() && !trimmed(after->text).starts_with('['))
                ++after;
            lines.insert(after, entry);
        }
        std::string text = mark ? std::string(byteordermark) : std::string();
        for (const line& l : lines) text += l.text + (l.end.empty() ? end : l.end);
        if (text.size() > maxbytes) {
            // Written, the file would be refused at the next start, and the player's lines with it.
            std::fprintf(stderr, "palix: %s left as it is: with %s=%s it would pass %zu bytes\n", file.c_str(),
                         key.c_str(), value.c_str(), maxbytes);
            return false;
        }
        writeatomically(file, {text.begin(), text.end()});
        return true;
    } catch (const ioerror&) {
        return false;
    }
}

}  // namespace vcl::settings
