// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings file, ~/.config/palix/palix.conf, in the INI form Qt's QSettings
// writes ("[General]" and "key=value" lines). Read and written by hand: it is a file in the
// player's home that a link may lead elsewhere, and reading it must never block or take long.
#pragma once

#include <optional>
#include <string>

namespace vcl::settings {

// ${XDG_CONFIG_HOME:-~/.config}/palix/palix.conf, from the environment; empty when there is no
// place for it (see below).
std::string path();

// The same by the XDG Base Directory rules, from XDG_CONFIG_HOME and HOME as they are set
// (null when unset) and account, which gives the home in the password database and is asked
// only when HOME is unset, empty or relative. An unset, empty or relative XDG_CONFIG_HOME
// means home/.config. Empty without a home, or when the file would lie inside a home
// folder that does not exist: the game never makes a player's home.
std::string path(const char* confighome, const char* home, const char* (*account)());

// The value of key in the file's [General] part. Nothing when the file is missing, is not
// a regular file (a FIFO would block), is larger than any settings file or lacks the key.
std::optional<std::string> read(const std::string& file, const std::string& key);

// Sets key to value, keeping the file's other lines, its line endings (LF or CRLF) and its
// byte-order mark. The file is written only where it is safe: a missing one is created; a
// link is written through only to a regular file; one that cannot be read whole (a device,
// a FIFO, a folder, an oversized file) is left as it is, and so is one the change would make
// too large to read back (said on stderr). False when nothing was written.
bool write(const std::string& file, const std::string& key, const std::string& value);

}  // namespace vcl::settings
