// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the high-score file: ten entries, each a scrambled name and a scrambled
// score text, every field closed by an unscrambled 0x01. No header, no count, no terminator.
#pragma once

#include "game/gamestate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using filebytes = std::vector<unsigned char>;

// Each text byte b is stored as (b + scramblekey) mod 256. With 7 the one byte that would
// turn into the separator is 0xFA, which UTF-8 never uses, and no digit or '-' gets near 0x01:
// every name a player can type can be stored.
inline constexpr unsigned char scramblekey = 7;
inline constexpr unsigned char separator = 0x01;
inline constexpr int tablesize = 10;
inline constexpr std::size_t maxnamebytes = 255;

// The names of a fresh table, 1..10: a credit read down the table, then three empty names.
extern const std::array<std::string, 11> defnames;
scorer defaulttable();  // defnames with 100000 down to 10000

// Reads the field starting at pos into text and moves pos past its separator; false
// (text partial, pos at the end) when the bytes end before the separator.
bool readfield(const filebytes& file, std::size_t& pos, std::string& text);
// Appends entry i (1..10) of the table.
void writeentry(filebytes& file, const scorer& table, int i);

// The value of the valid leading part of a signed decimal text; 0 when there is none.
std::int32_t parsescore(const std::string& text);
// Entries read whole are kept; a table cut short is empty with score 0 from there on,
// bytes after the tenth entry are ignored.
scorer parsescores(const filebytes& file);
filebytes formatscores(const scorer& table);

// The rank a score earns: the first entry it beats strictly; 0 when it beats none.
int scorerank(const scorer& table, std::int32_t score);
// Puts name and score at rank, moving the lower entries down; the old tenth drops out.
// The name is cut to what the file holds, and a byte the file cannot hold becomes '?'.
void insertscore(scorer& table, int rank, const std::string& name, std::int32_t score);
// Gives the entry at rank another name, cut and cleaned as insertscore does.
void renamescore(scorer& table, int rank, const std::string& name);
// At most maxnamebytes bytes, cut before a UTF-8 character rather than through it.
std::string cutname(const std::string& name);
