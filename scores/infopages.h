// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the info screen's pages. Lines are joined by \r\n.
#pragma once

#include "game/gamestate.h"

#include <string>

std::string helptext();
std::string abouttext();
// Rank, ") " and name per line, and the matching score column; every line ends in \r\n.
struct scorepage {
    std::string names;
    std::string points;
};
scorepage scoretexts(const scorer& table);
