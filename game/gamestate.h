// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every game-wide variable lives in this one record; there is one instance, `game`,
// for the whole run. It starts zeroed: start-up and the game start give it values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The high-score table: rank 1 is the best. Arrays are used from index 1.
struct scorer {
    std::array<std::string, 11> names{};
    std::array<std::int32_t, 11> points{};
};

struct gamestate {
    // Flow flags.
    bool playing = false;        // a game runs and the board takes clicks
    bool startfail = false;      // the start-up check failed
    bool firstload = false;      // the pictures are being loaded
    bool introdone = false;      // the intro splash has closed
    bool scoreschanged = false;  // the table must be written back at exit
    bool hitok = false;          // the latest findcell found a cell

    // Level, clock and score.
    int level = 0;
    int timelimit = 0;
    int timeleft = 0;
    std::uint8_t timedec = 0;
    int pairvalue = 0;
    int pairinc = 0;
    int picbase = 0;
    int score = 0;
    int nextlife = 0;
    int lives = 0;
    int hints = 0;
    int barpos = 0;

    // Board; cells are 1..20.
    std::array<std::uint8_t, 21> cellpic{};
    std::array<bool, 21> cellopen{};
    int upcount = 0;
    int firstcell = 0;
    int firstx = 0, firsty = 0;
    std::uint8_t found = 0;
    int clickcell = 0;
    int cellx = 0, celly = 0;

    // Keyboard cursor on the board; it shares the highlight with the pointer.
    int cursorcell = 1;
    bool cursorshown = false;  // moved by a key or the pointer since the level began
    int framedcell = 0;        // a face-up card the cursor has framed, 0 for none

    // Idle screen, menu and info screen.
    std::uint8_t curbut = 0;
    int hovercell = 0;
    int lasthover = 0;
    std::uint8_t demopic = 0;
    std::uint8_t democell = 0;
    bool demofirst = false;
    bool logorun = false;
    bool logobounce = false;
    std::uint8_t infomode = 0;

    // Scores and names.
    scorer hiscores;
    std::string playername;
};

extern gamestate game;

// The three difficulty presets: seconds per level, seconds taken off on even levels,
// points added to a pair on even levels.
struct preset {
    int timelimit;
    std::uint8_t timedec;
    int pairinc;
};
inline constexpr preset easy{70, 6, 20};
inline constexpr preset medium{55, 4, 30};
inline constexpr preset difficult{40, 3, 40};

inline void choosepreset(const preset& p)
{
    game.timelimit = p.timelimit;
    game.timedec = p.timedec;
    game.pairinc = p.pairinc;
}
