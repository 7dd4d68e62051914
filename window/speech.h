// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words for a screen reader: what each cell shows and what just happened.
#pragma once

#include <array>
#include <string>

// "row 2, column 3: face down", "...: lion", "...: lion, matched"; while idle only the place.
std::string cellname(int cell);

// The game as it stood before a handler ran, to tell what the handler did.
struct snapshot {
    bool playing = false;
    int level = 0;
    int found = 0;
    int upcount = 0;
    int firstcell = 0;
    int timeleft = 0;
    std::array<bool, 21> open{};
};
snapshot takesnapshot();

// What has happened since the snapshot, as one line to speak: a card turned, a pair
// found, a mismatch, a new level, the last ten seconds. Empty when nothing worth saying.
std::string news(const snapshot& before);
