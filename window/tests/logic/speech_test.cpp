// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/speech.h"

#include "game/cursor.h"
#include "game/gamestate.h"
#include "game/hints.h"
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
    news after(const std::function<void()>& f)
    {
        const snapshot before = takesnapshot();
        f();
        return newssince(before);
    }
    std::string notice(const std::function<void()>& f) { return after(f).notice; }
};

// A card's name says what it shows, briefly: a player hears it at every move. Idle, the
// cells have only their places.
TEST_F(speech, CellNamesSayWhatTheCardShows)
{
    EXPECT_EQ(cellname(8), "row 2, column 3");
    but1Click(w);
    fixboard();
    EXPECT_EQ(cellname(8), "face down");
    click(1);
    EXPECT_EQ(cellname(1), "lion");
    click(2);
    EXPECT_EQ(cellname(2), "lion, matched");
    EXPECT_EQ(cellname(20), "face down");
    EXPECT_EQ(cellplace(20), "row 4, column 5");
}

// Each event is told in words as it happens; a card turned under the cursor is read from
// the card itself, one turned by the mouse elsewhere is told.
TEST_F(speech, NewsOfEachEvent)
{
    EXPECT_EQ(notice([&] { but1Click(w); }), "Level 1, 70 seconds.");
    fixboard();
    const news turned = after([&] { cursorpress(w); });
    EXPECT_TRUE(turned.cardturned);
    EXPECT_EQ(turned.notice, "");
    EXPECT_EQ(notice([&] { click(2); }), "lion, pair.");
    EXPECT_EQ(notice([&] { click(3); }), "penguin.");
    EXPECT_EQ(notice([&] { click(5); }), "turtle, no match with penguin.");
    EXPECT_EQ(notice([&] { click(1); }), "");  // a matched card does not turn
    game.timeleft = 11;
    EXPECT_EQ(notice([&] { game.timeleft = 10; }), "10 seconds left.");
    EXPECT_EQ(notice([&] { game.timeleft = 9; }), "");
    EXPECT_EQ(notice([&] { game.timeleft = 5; }), "5 seconds left.");
    EXPECT_EQ(notice([&] { --game.lives; }), "1 life left.");
    EXPECT_EQ(notice([&] { game.lives += 2; }), "Extra life, 3 lives.");
    EXPECT_EQ(notice([&] { BoithClick(w); }), "Hint: penguin, row 1, column 3 and row 1, column 4.");
    game.timeleft = 20;
    for (int c = 5; c < 19; c += 2) {
        click(c);
        click(c + 1);
    }
    click(19);
    EXPECT_EQ(notice([&] { click(20); }), "All pairs found, bonus " + std::to_string(game.pairvalue / 14 * 20) +
                                              ". Level 2, 64 seconds.");
}

// The status key reads what the labels show.
TEST_F(speech, StatusLineSaysScoreLevelLivesSecondsAndHints)
{
    but1Click(w);
    game.timeleft = 57;
    EXPECT_EQ(statusline(), "Score 0, level 1, 2 lives, 57 seconds left, 2 hints.");
    game.lives = 1;
    game.hints = 1;
    game.timeleft = 1;
    EXPECT_EQ(statusline(), "Score 0, level 1, 1 life, 1 second left, 1 hint.");
}

}  // namespace
