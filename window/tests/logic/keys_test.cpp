// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/keys.h"

#include "game/gamestate.h"
#include "game/startend.h"
#include "game/tests/fakewindow.h"
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vcl;

class keys : public ::testing::Test {
protected:
    void SetUp() override { game = gamestate{}; }
    fakewindow w;
    std::vector<int> pressed;
    bool key(int k, bool ctrl = false, bool shift = false)
    {
        return FormKeyDown(w, k, ctrl, shift, [this](int n) { pressed.push_back(n); });
    }
    int red() const
    {
        for (int n = 1; n <= 5; ++n) {
            auto it = w.colours.find(static_cast<ctl>(static_cast<int>(ctl::but1) + n - 1));
            if (it != w.colours.end() && it->second == clRed)
                return n;
        }
        return 0;
    }
};

// Up and Down walk the red highlight over the menu and stop at Start and Exit; Return or
// Space presses the red button.
TEST_F(keys, IdleMenuWalksAndPresses)
{
    const struct {
        int k;
        bool shift;
        int red;
    } steps[] = {{vk::down, false, 1}, {vk::up, false, 1}, {vk::down, false, 2},
                 {vk::tab, false, 3},  {vk::down, false, 4}, {vk::down, false, 5},
                 {vk::down, false, 5}, {vk::tab, true, 4}, {vk::up, false, 3}};
    for (const auto& s : steps) {
        EXPECT_TRUE(key(s.k, false, s.shift));
        EXPECT_EQ(red(), s.red);
        EXPECT_EQ(game.curbut, s.red);
    }
    EXPECT_TRUE(key(vk::enter));
    EXPECT_TRUE(key(vk::space));
    EXPECT_EQ(pressed, (std::vector<int>{3, 3}));
}

// The usual shortcuts press the buttons they stand for; with no red button Return starts.
TEST_F(keys, ShortcutsPressTheirButtons)
{
    const struct {
        int k;
        bool ctrl;
        int button;
    } cases[] = {{vk::enter, false, 1}, {vk::f2, false, 1}, {'N', true, 1}, {vk::f1, false, 2}, {'Q', true, 5}};
    for (const auto& c : cases) {
        pressed.clear();
        EXPECT_TRUE(key(c.k, c.ctrl)) << c.k;
        EXPECT_EQ(pressed, std::vector<int>{c.button}) << c.k;
    }
    // Letters without Ctrl, and Escape, are characters for FormKeyPress.
    pressed.clear();
    for (int k : {int('N'), int('Q'), int('H'), vk::escape})
        EXPECT_FALSE(key(k)) << k;
    EXPECT_TRUE(pressed.empty());
}

// During a game the arrows belong to the board; F2 and Ctrl+N do not restart it, while
// Ctrl+Q and F1 still reach Exit and Help.
TEST_F(keys, DuringAGameArrowsMoveTheCursor)
{
    w.ondifficulty = [] { choosepreset(easy); };
    but1Click(w);
    ASSERT_TRUE(game.playing);
    EXPECT_TRUE(key(vk::right));
    EXPECT_TRUE(key(vk::down));
    EXPECT_EQ(game.cursorcell, 7);
    EXPECT_EQ(game.curbut, 0);
    EXPECT_FALSE(key(vk::f2));
    EXPECT_FALSE(key('N', true));
    EXPECT_TRUE(key('Q', true));
    EXPECT_TRUE(key(vk::f1));
    EXPECT_EQ(pressed, (std::vector<int>{5, 2}));
    EXPECT_TRUE(key(vk::space));
    EXPECT_EQ(game.upcount, 1);
    EXPECT_EQ(game.firstcell, 7);
}

// While the logo runs, any key only stops it.
TEST_F(keys, AnyKeyOnlyStopsTheLogo)
{
    for (int k : {vk::down, vk::enter, vk::f2, vk::f1, int('Q')}) {
        game.logorun = true;
        EXPECT_TRUE(key(k, k == 'Q'));
        EXPECT_FALSE(game.logorun);
    }
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(game.curbut, 0);
}

}  // namespace
