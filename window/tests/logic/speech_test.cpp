// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/speech.h"

#include "game/cursor.h"
#include "game/gamestate.h"
#include "game/play.h"
#include "game/startend.h"
#include "game/tests/fakewindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class speech : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = gamestate{};
        w.ondifficulty = [] { choosepreset(easy); };
    }
    fakewindow w;
    // Lion (picture 1) on cells 1 and 2, penguin (picture 2) on 3 and 4, as in a level 1 deal.
    void fixboard()
    {
        for (int c = 1; c <= 20; ++c)
            game.cellpic[c] = static_cast<std::uint8_t>((c + 1) / 2);
    }
    void click(int cell) { FormMouseDown(w, mousebutton::left, 130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65); }
    std::string after(const std::function<void()>& f)
    {
        const snapshot before = takesnapshot();
        f();
        return news(before);
    }
};

// A cell's name says its place, and during a game what it shows.
TEST_F(speech, CellNamesSayPlaceAndFace)
{
    EXPECT_EQ(cellname(8), "row 2, column 3");
    but1Click(w);
    fixboard();
    EXPECT_EQ(cellname(8), "row 2, column 3: face down");
    click(1);
    EXPECT_EQ(cellname(1), "row 1, column 1: lion");
    click(2);
    EXPECT_EQ(cellname(2), "row 1, column 2: lion, matched");
    EXPECT_EQ(cellname(20), "row 4, column 5: face down");
}

// Each press is told in words: the card, the pair, the mismatch, the seconds running out.
TEST_F(speech, NewsOfEachEvent)
{
    EXPECT_EQ(after([&] { but1Click(w); }), "Level 1");
    fixboard();
    EXPECT_EQ(after([&] { click(1); }), "lion");
    EXPECT_EQ(after([&] { click(2); }), "Pair found: lion");
    click(3);
    EXPECT_EQ(after([&] { click(5); }), std::string("turtle, no match with penguin"));
    EXPECT_EQ(after([&] { click(1); }), "");  // a matched card does not turn
    game.timeleft = 11;
    EXPECT_EQ(after([&] { game.timeleft = 10; }), "10 seconds left");
    EXPECT_EQ(after([&] { game.timeleft = 1; }), "1 second left");
    for (int c = 3; c < 19; c += 2) {
        click(c);
        click(c + 1);
    }
    click(19);
    EXPECT_EQ(after([&] { click(20); }), "All pairs found. Level 2");
}

}  // namespace
