// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/hover.h"

#include "game/gamestate.h"
#include "game/tests/fakewindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const ctl buttons[] = {ctl::but1, ctl::but2, ctl::but3, ctl::but4, ctl::but5};

std::vector<ctl> redbuttons(const fakewindow& w)
{
    std::vector<ctl> red;
    for (ctl b : buttons) {
        auto it = w.colours.find(b);
        if (it != w.colours.end() && it->second == clRed)
            red.push_back(b);
    }
    return red;
}

// A pointer position inside each cell, clear of the edges where cells overlap.
int xof(int cell) { return 130 * ((cell - 1) % 5) + 60; }
int yof(int cell) { return 130 * ((cell - 1) / 5) + 60; }

class hover : public ::testing::Test {
protected:
    void SetUp() override { game = gamestate{}; }
    fakewindow w;
};

// Sliding down the menu leaves only the button under the pointer red, the new one first.
TEST_F(hover, OnlyTheButtonUnderThePointerIsRed)
{
    for (int n : {2, 3, 3, 5, 1, 4}) {
        butMouseMove(w, n);
        EXPECT_EQ(redbuttons(w), std::vector<ctl>{buttons[n - 1]}) << "over button " << n;
        EXPECT_EQ(game.curbut, n);
    }
    w.log.clear();
    butMouseMove(w, 2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"colour but2 255", "colour but4 16711680"}));
}

// chbut restores blue only for a real button number.
TEST_F(hover, ChbutIgnoresNumbersOutsideTheMenu)
{
    butMouseMove(w, 3);
    for (int n : {0, 6, -1}) {
        chbut(w, n);
        EXPECT_EQ(game.curbut, 3);
    }
    EXPECT_EQ(redbuttons(w), std::vector<ctl>{ctl::but3});
    chbut(w, 3);
    EXPECT_EQ(game.curbut, 0);
    EXPECT_TRUE(redbuttons(w).empty());
}

// A red button survives moves over empty space and the idle board, not the board in a game.
TEST_F(hover, ButtonTurnsBlueOnlyOverTheBoardInAGame)
{
    butMouseMove(w, 4);
    FormMouseMove(w, 660, 300);  // right of the board
    FormMouseMove(w, 200, 200);  // over the board, idle
    EXPECT_EQ(redbuttons(w), std::vector<ctl>{ctl::but4});
    EXPECT_EQ(w.count("draw"), 0);

    game.playing = true;
    FormMouseMove(w, 300, 560);  // below the board
    EXPECT_EQ(redbuttons(w), std::vector<ctl>{ctl::but4});
    FormMouseMove(w, 200, 200);
    EXPECT_TRUE(redbuttons(w).empty());
    EXPECT_EQ(game.curbut, 0);
}

// Face-up cards (matched, the first card, the card just clicked) are never highlighted.
TEST_F(hover, HighlightOnlyFaceDownCards)
{
    struct hovercase {
        const char* name;
        int upcount;
        int cell;
        bool highlighted;
    };
    const std::vector<hovercase> cases = {
        {"covered card, nothing up", 0, 8, true},
        {"matched card", 0, 3, false},
        {"stale firstcell after a match", 0, 11, true},
        {"first card up", 1, 11, false},
        {"other card while one is up", 1, 12, true},
        {"matched card while one is up", 1, 3, false},
        {"first of two up", 2, 11, false},
        {"second of two up", 2, 14, false},
        {"other card while two are up", 2, 15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game = gamestate{};
        game.playing = true;
        game.cellopen[3] = true;
        game.firstcell = 11;
        game.clickcell = 14;
        game.upcount = c.upcount;
        fakewindow fresh;
        FormMouseMove(fresh, xof(c.cell), yof(c.cell));
        EXPECT_EQ(fresh.count("draw"), c.highlighted ? 1 : 0);
        EXPECT_EQ(fresh.cellshows(c.cell), c.highlighted ? pic_backhi : 0);
        EXPECT_EQ(game.lasthover, c.cell);
    }
}

// Moving on restores the left card's back, unless that card is face up.
TEST_F(hover, LeavingACellRestoresItsBack)
{
    game.playing = true;
    game.upcount = 1;
    game.firstcell = 9;
    FormMouseMove(w, xof(7), yof(7));
    FormMouseMove(w, xof(7) + 5, yof(7));  // still in cell 7: highlighted again
    FormMouseMove(w, xof(8), yof(8));
    EXPECT_EQ(w.cellshows(7), pic_back);
    EXPECT_EQ(w.cellshows(8), pic_backhi);
    EXPECT_EQ(w.count("draw 52 130 130"), 2);

    FormMouseMove(w, xof(9), yof(9));  // the first card: nothing drawn on it
    FormMouseMove(w, xof(10), yof(10));
    EXPECT_EQ(w.cellshows(8), pic_back);
    EXPECT_EQ(w.cellshows(9), 0);
    EXPECT_EQ(w.cellshows(10), pic_backhi);
}

// The highlight stays while the pointer is off the board to the right or below.
TEST_F(hover, HighlightOutlivesLeavingTheBoard)
{
    game.playing = true;
    FormMouseMove(w, 600, 50);  // cell 5
    FormMouseMove(w, 660, 50);
    FormMouseMove(w, 600, 530);
    EXPECT_EQ(w.cellshows(5), pic_backhi);
    EXPECT_EQ(w.count("draw"), 1);
    EXPECT_EQ(game.lasthover, 5);

    FormMouseMove(w, 600, 60);  // back on cell 5: nothing to restore
    EXPECT_EQ(w.log.back(), "draw 52 520 0");
    EXPECT_EQ(w.count("draw 51"), 0);
}

// Any move over the window's own surface stops the logo, wherever it is and while idle.
TEST_F(hover, MouseMoveStopsTheLogo)
{
    for (auto [x, y] : {std::pair{700, 560}, std::pair{100, 100}}) {
        game.logorun = true;
        FormMouseMove(w, x, y);
        EXPECT_FALSE(game.logorun);
    }
}

}  // namespace
