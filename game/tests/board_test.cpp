// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tests/gametest.h"
#include "game/labels.h"
#include "game/translate.h"

using boardtest = gametest;

// The click ranges run a few pixels past the drawn cells; players rely on exactly these.
TEST_F(boardtest, findcellFollowsTheBoardRanges)
{
    struct row {
        int x, y;
        bool hit;
        int cell;  // expected cell, or the untouched sentinel 99 on a miss
    };
    const row table[] = {
        {0, 0, true, 1},      {130, 0, true, 1},    {131, 0, true, 2},    {262, 0, true, 2},
        {263, 0, true, 3},    {393, 0, true, 3},    {394, 0, true, 4},    {524, 0, true, 4},
        {525, 0, true, 5},    {649, 519, true, 20}, {0, 130, true, 1},    {0, 131, true, 6},
        {0, 260, true, 6},    {0, 261, true, 11},   {0, 390, true, 11},   {0, 391, true, 16},
        {0, 519, true, 16},   {300, 200, true, 8},  {600, 450, true, 20}, {655, 520, true, 20},
        {656, 10, false, 99}, {-1, 10, false, 99},  {10, -1, false, 99},  {10, 521, false, 99},
    };
    for (const auto& r : table) {
        int cell = 99;
        game.hitok = !r.hit;
        findcell(r.x, r.y, cell);
        EXPECT_EQ(game.hitok, r.hit) << r.x << "," << r.y;
        EXPECT_EQ(cell, r.cell) << r.x << "," << r.y;
    }
}

// Every picture is placed by cellpos; numbers off the board must not move anything.
TEST_F(boardtest, cellposGivesTheOriginRowByRow)
{
    struct row {
        int cell, x, y;
    };
    const row table[] = {{1, 0, 0},     {5, 520, 0},    {6, 0, 130},  {7, 130, 130},
                         {13, 260, 260}, {19, 390, 390}, {20, 520, 390}, {0, -7, -7},
                         {21, -7, -7},   {-3, -7, -7}};
    for (const auto& r : table) {
        int x = -7, y = -7;
        cellpos(r.cell, x, y);
        EXPECT_EQ(x, r.x) << r.cell;
        EXPECT_EQ(y, r.y) << r.cell;
    }
}

// coverall is the one way the board gets its backs again: all twenty cells, no more.
TEST_F(boardtest, coverallPutsTheBackOnEveryCell)
{
    coverall(w);
    EXPECT_EQ(w.count("draw "), 20);
    for (int cell = 1; cell <= 20; ++cell)
        EXPECT_EQ(w.cellshows(cell), pic_back) << cell;
}

// Labels cut the number first, then the whole text; each place has its own capacities.
// In another language the words take their own room and the number stays as in English.
TEST_F(boardtest, statustextCutsNumberThenText)
{
    struct row {
        const char* label;
        long long value;
        int numcap, textcap;
        const char* english;
        const char* translated;
    };
    const row table[] = {
        {"Score %1", 1234567, 6, 12, "Score 123456", "Punktestand: 123456"},
        {"Score %1", 1234567, 10, 16, "Score 1234567", "Punktestand: 1234567"},
        {"Lives %1", 100, 2, 8, "Lives 10", "Leben: 10"},
        {"Lives %1", -1, 3, 9, "Lives -1", "Leben: -1"},
        {"%1", 70, 2, 2, "70", "70"},
        {"Hints %1", 12345, 10, 8, "Hints 12", "Tipp 12"},
        {"Hints %1", 12345, 10, 4, "Hint", "Hint"},
    };
    for (const auto& r : table)
        EXPECT_EQ(statustext(r.label, r.value, r.numcap, r.textcap), r.english) << r.label;

    settranslator([](const char*, const char* english, const char*, int) -> std::string {
        const std::string text = english;
        return text == "Score %1" ? "Punktestand: %1" : text == "Lives %1" ? "Leben: %1" : text == "Hints %1" ? "Tipp %1" : "";
    });
    for (const auto& r : table)
        EXPECT_EQ(statustext(r.label, r.value, r.numcap, r.textcap), r.translated) << r.label;
    settranslator(nullptr);
}
