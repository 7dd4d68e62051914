// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the info screen's pages. Lines are joined by \r\n.
#pragma once

#include "game/gamestate.h"

#include <functional>
#include <string>

std::string helptext();
// The keys, for a screen reader after the help page: the page names only 'h'.
std::string helpkeys();
std::string abouttext();
// Rank, ") " and name per line, and the matching score column; every line ends in \r\n.
struct scorepage {
    std::string names;
    std::string points;
};
// A name line gets fit's result when given (the page shortens long names to its room).
scorepage scoretexts(const scorer& table, const std::function<std::string(const std::string&)>& fit = {});
// The table for a screen reader: "1, Ann, 1000" a line, without the page's punctuation
// (read aloud as "right paren") and with names whole, as the page cannot always show them.
std::string spokenscores(const scorer& table);
// A stored name as the page shows it: control characters, line breaks and the controls of
// writing direction become spaces, so that every entry stays on its own line and in its
// own order (the stored name is kept as it is).
std::string showablename(const std::string& name);
