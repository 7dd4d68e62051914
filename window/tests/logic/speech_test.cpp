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
        return newssince(before, true);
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
// the card itself, one turned by the mouse elsewhere is told. With the sounds muted, pairs
// and mismatches are sentences.
TEST_F(speech, NewsOfEachEventInWords)
{
    const auto words = [&](const std::function<void()>& f) {
        const snapshot before = takesnapshot();
        f();
        return newssince(before, false).notice;
    };
    EXPECT_EQ(words([&] { but1Click(w); }), "Level 1, 70 seconds.");
    fixboard();
    const snapshot before = takesnapshot();
    cursorpress(w);
    const news turned = newssince(before, false);
    EXPECT_TRUE(turned.cardturned);
    EXPECT_EQ(turned.notice, "");
    EXPECT_EQ(words([&] { click(2); }), "lion, pair.");
    EXPECT_EQ(words([&] { click(3); }), "penguin.");
    EXPECT_EQ(words([&] { click(5); }), "turtle, no match with penguin.");
    EXPECT_EQ(words([&] { click(1); }), "");  // a matched card does not turn
    game.timeleft = 11;
    EXPECT_EQ(words([&] { game.timeleft = 10; }), "10 seconds left.");
    EXPECT_EQ(words([&] { game.timeleft = 9; }), "");
    EXPECT_EQ(words([&] { game.timeleft = 5; }), "5 seconds left.");
    EXPECT_EQ(words([&] { --game.lives; }), "1 life left.");
    EXPECT_EQ(words([&] { game.lives += 2; }), "Extra life, 3 lives.");
    EXPECT_EQ(words([&] { BoithClick(w); }), "Hint, penguin, row 1, column 3 and row 1, column 4.");
    // A pair in the same second as the clock's warning: one line.
    game.timeleft = 11;
    EXPECT_EQ(words([&] {
        click(5);
        click(6);
        game.timeleft = 10;
    }),
              "turtle, pair. 10 seconds left.");
}

// With sounds for pairs and mismatches, the second card is read like the first (from the
// card under the cursor, or named when the mouse turned it elsewhere), and no sentence says
// pair or mismatch; what no sound tells is still said.
TEST_F(speech, SoundsTakeThePairsAndMismatches)
{
    const auto heard = [&](const std::function<void()>& f) {
        const snapshot before = takesnapshot();
        f();
        return newssince(before, true);
    };
    but1Click(w);
    fixboard();
    click(1);
    game.cursorcell = 2;
    const news pair = heard([&] { cursorpress(w); });
    EXPECT_TRUE(pair.cardturned);
    EXPECT_EQ(pair.notice, "");
    click(3);
    const news mismatch = heard([&] { click(5); });  // the cursor is elsewhere
    EXPECT_FALSE(mismatch.cardturned);
    EXPECT_EQ(mismatch.notice, "turtle.");
    game.timeleft = 11;
    click(7);
    EXPECT_EQ(heard([&] {
                  click(3);
                  game.timeleft = 10;
              }).notice,
              "penguin. 10 seconds left.");
    EXPECT_EQ(heard([&] { --game.lives; }).notice, "1 life left.");
}

// A level's last pair opens the next level's box before any news: the box says it first,
// unless a sound did. The level's own news is short: its number and seconds.
TEST_F(speech, LastPairOfALevelIsSaidBeforeItsBox)
{
    but1Click(w);
    fixboard();
    game.timeleft = 20;
    for (int c = 1; c < 19; c += 2) {
        click(c);
        click(c + 1);
    }
    click(19);
    const snapshot before = takesnapshot();
    std::string preface, silent;
    w.onmessage = [&](const std::string&) {
        preface = beforebox(before, false);
        silent = beforebox(before, true);
    };
    click(20);
    // Picture 10 of level 1's set, though the box came after level 2's set was chosen.
    EXPECT_EQ(preface, "whale, pair.");
    EXPECT_EQ(silent, "");
    EXPECT_EQ(newssince(before, false).notice, "Level 2, 64 seconds.");
    // Boxes of other handlers have nothing before them.
    EXPECT_EQ(beforebox(takesnapshot(), false), "");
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
