// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Putting one game's new entries into the table another game of the same player saved
// meanwhile, so that both players' entries stay.
#pragma once

#include "game/gamestate.h"

#include <cstdint>
#include <string>
#include <vector>

struct scoreentry {
    std::string name;
    std::int32_t points = 0;
    bool operator==(const scoreentry&) const = default;
};

// The entries of now that before does not hold, best first: what this game added to the
// table it read (an entry the same as one already there counts as often as it is new).
std::vector<scoreentry> newentries(const scorer& before, const scorer& now);

// The table read from the file with this game's entries in it. The ones it saved there
// earlier come out first (their names may have changed since); then each of mine goes in
// where the game would have put it: below the equal scores already there. Ten entries.
scorer mergescores(const scorer& ondisk, const std::vector<scoreentry>& savedbefore,
                   const std::vector<scoreentry>& mine);
