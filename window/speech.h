// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words for a screen reader: what each card shows, what just happened, and the
// state of play on demand. Brief, as a player listening against the clock needs it.
#pragma once

#include <array>
#include <string>

// What a card shows: "face down", "lion", "lion, matched"; while idle only its place, but
// during the preview before a level every face.
std::string cellname(int cell);
void setpreviewing(bool on);
std::string cellplace(int cell);  // "row 2, column 3"

// The game as it stood before a handler ran, to tell what the handler did.
struct snapshot {
    bool playing = false;
    int level = 0;
    int found = 0;
    int upcount = 0;
    int firstcell = 0;
    int timeleft = 0;
    int lives = 0;
    int hints = 0;
    int pairvalue = 0;
    int picbase = 0;
    std::array<bool, 21> open{};
};
snapshot takesnapshot();

struct news {
    // Said as it happens: a pair, a mismatch, a hint, a new level, the last seconds, a life.
    std::string notice;
    // The card under the cursor was just turned up: what it shows is said at once.
    bool cardturned = false;
};
// sounds: the game's sounds say a pair and a mismatch; the words then leave them out, and
// say only what no sound can (the second card's face is still read from the card).
// leveltold: the new level was told already, during its preview (levelnews).
news newssince(const snapshot& before, bool sounds, bool leveltold = false);
// A new level in a few words: its number and its seconds.
std::string levelnews();

// What is said ahead of a box a handler opened: the level's last pair, which the next
// level's box would otherwise hide, when no sound says it.
std::string beforebox(const snapshot& before, bool sounds);

// Score, level, lives, seconds left and hints, for the status key.
std::string statusline();
