// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its files. An installed game reads its pictures where they are
// installed, and only reads them, and keeps the high-score table in a folder of the player's:
// the launcher names both, in PALIX_PICTURES and PALIX_SCORES. A game started without them
// finds everything in its working folder.
#pragma once

#include <string>

namespace vcl {

// The path to read the picture file name from: a relative name under PALIX_PICTURES when
// that is set; otherwise (and for an absolute name or a resource) name as it is.
std::string picturepath(const std::string& name);

// An existing regular file that this program may read (closed again at once).
bool freadable(const std::string& name);

// Makes the folder PALIX_SCORES names, parents included, when it is missing, and works in it
// from then on, so that "scores" and its temporary files are kept there. A relative
// PALIX_PICTURES keeps naming the folder it named before. False, with the reason in one line
// on stderr, when the folder cannot be made or entered or nobody may write into it; true
// without PALIX_SCORES (the working folder stays).
bool enterscoresfolder();

// What enterscoresfolder() last answered; true before it ran.
bool scoresfolderready();

}  // namespace vcl
