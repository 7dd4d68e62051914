// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/idle.h"

#include "game/gamestate.h"
#include "game/startend.h"
#include "game/tests/fakewindow.h"
#include "window/hover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using point = std::pair<int, int>;

// The fake window, also keeping what the logo asked of the random generator and got.
struct logowindow : fakewindow {
    std::vector<int> asked, answered;
    int random(int n) override
    {
        asked.push_back(n);
        answered.push_back(fakewindow::random(n));
        return answered.back();
    }
    // Where the logo picture was drawn, in order.
    std::vector<point> logos() const
    {
        std::vector<point> at;
        for (const auto& e : log) {
            std::istringstream in(e);
            std::string word;
            int pic = 0, x = 0, y = 0;
            if (in >> word >> pic >> x >> y && word == "draw" && pic == pic_ozu)
                at.emplace_back(x, y);
        }
        return at;
    }
    // Stop the animation from inside its event processing after `steps` drawn logos.
    void stopafter(int steps, std::function<void()> stop)
    {
        onprocessevents = [this, steps, stop] {
            if (static_cast<int>(logos().size()) == steps)
                stop();
        };
    }
};

class idle : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = gamestate{};
        game.demopic = game.democell = 1;
        game.demofirst = game.logobounce = true;
        game.introdone = true;
    }
    logowindow w;
};

// The sweep: each picture fills cells 1..20 in turn, 50 wraps to 1, demofirst goes at once.
TEST_F(idle, AttractSweepCyclesThroughAllFiftyPictures)
{
    Timer2Timer(w);
    EXPECT_EQ(w.log, std::vector<std::string>{"draw 1 0 0"});
    EXPECT_FALSE(game.demofirst);

    for (int tick = 1; tick < 1000; ++tick)
        Timer2Timer(w);
    ASSERT_EQ(w.log.size(), 1000u);
    for (int tick = 0; tick < 1000; ++tick) {
        int cell = tick % 20 + 1, pic = tick / 20 + 1;
        std::string expected = "draw " + std::to_string(pic) + " " + std::to_string(130 * ((cell - 1) % 5)) +
                               " " + std::to_string(130 * ((cell - 1) / 5));
        ASSERT_EQ(w.log[tick], expected) << "tick " << tick;
    }
    EXPECT_EQ(game.democell, 1);
    EXPECT_EQ(game.demopic, 1);
    Timer2Timer(w);
    EXPECT_EQ(w.log.back(), "draw 1 0 0");
    EXPECT_FALSE(game.demofirst);
}

// During a game the attract timer may tick but must neither draw nor advance.
TEST_F(idle, AttractTickDoesNothingWhilePlaying)
{
    game.playing = true;
    game.democell = 7;
    game.demopic = 30;
    Timer2Timer(w);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(game.democell, 7);
    EXPECT_EQ(game.demopic, 30);
    EXPECT_TRUE(game.demofirst);
}

// The attract animation waits for the intro to close; after that every activation starts it.
TEST_F(idle, ActivationStartsTheAttractTimerOnlyAfterTheIntro)
{
    game.introdone = false;
    FormActivate(w);
    EXPECT_TRUE(w.log.empty());
    game.introdone = true;
    game.playing = true;
    FormActivate(w);
    EXPECT_EQ(w.log, std::vector<std::string>{"timer Timer2 1"});
}

// The bouncing logo starts at (672,402), moves 10 a step each way and turns only outside the range.
TEST_F(idle, BouncingLogoPath)
{
    w.stopafter(400, [] { game.logorun = false; });
    palixClick(w);
    const auto at = w.logos();
    ASSERT_EQ(at.size(), 400u);
    EXPECT_EQ(at[0], point(672, 402));
    EXPECT_EQ(at[1], point(662, 412));
    int minx = at[0].first, maxx = minx, miny = at[0].second, maxy = miny;
    for (std::size_t i = 1; i < at.size(); ++i) {
        EXPECT_EQ(std::abs(at[i].first - at[i - 1].first), 10) << i;
        EXPECT_EQ(std::abs(at[i].second - at[i - 1].second), 10) << i;
        minx = std::min(minx, at[i].first);
        maxx = std::max(maxx, at[i].first);
        miny = std::min(miny, at[i].second);
        maxy = std::max(maxy, at[i].second);
    }
    EXPECT_EQ(std::vector<int>({minx, maxx, miny, maxy}), std::vector<int>({-8, 672, -8, 502}));
    EXPECT_TRUE(w.asked.empty());
}

// Runs alternate bounce, jump, bounce; jumps land where the random generator says.
TEST_F(idle, LogoModeAlternates)
{
    const std::vector<bool> bouncing = {true, false, true};
    for (bool bounces : bouncing) {
        SCOPED_TRACE(bounces ? "bounce" : "jump");
        logowindow run;
        run.stopafter(30, [] { game.logorun = false; });
        palixClick(run);
        const auto at = run.logos();
        ASSERT_EQ(at.size(), 30u);
        if (bounces) {
            EXPECT_EQ(at[0], point(672, 402));
            EXPECT_TRUE(run.asked.empty());
        } else {
            ASSERT_EQ(run.asked.size(), 60u);
            for (std::size_t i = 0; i < at.size(); ++i) {
                EXPECT_EQ(run.asked[2 * i], 670);
                EXPECT_EQ(run.asked[2 * i + 1], 495);
                EXPECT_EQ(at[i], point(run.answered[2 * i], run.answered[2 * i + 1]));
            }
        }
    }
    EXPECT_FALSE(game.logobounce);
}

// A key, a move over the window, a second logo click or closing the program each end the
// run at that step; the attract timer is off meanwhile, and the trail is repainted away.
TEST_F(idle, LogoStopsAndTheIdleScreenComesBack)
{
    struct stopcase {
        const char* name;
        std::function<void(gamewindow&)> stop;
    };
    const std::vector<stopcase> cases = {
        {"key", [](gamewindow& win) { FormKeyPress(win, 27); }},
        {"mouse move", [](gamewindow& win) { FormMouseMove(win, 720, 560); }},
        {"second click", [](gamewindow& win) { palixClick(win); }},
        {"window closed", [](gamewindow&) { game.logorun = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool bounced = game.logobounce;
        logowindow run;
        bool timeroff = true;
        run.onprocessevents = [&] {
            timeroff = timeroff && !run.timers[timerid::Timer2];
            if (run.logos().size() == 5)
                c.stop(run);
            if (run.logos().size() > 100)  // the stop was ignored: end the loop, fail below
                game.logorun = false;
        };
        palixClick(run);
        EXPECT_TRUE(timeroff);
        EXPECT_EQ(run.logos().size(), 5u);
        EXPECT_FALSE(run.closed);
        ASSERT_GE(run.log.size(), 3u);
        EXPECT_EQ(run.log.front(), "timer Timer2 0");
        EXPECT_EQ(std::vector<std::string>(run.log.end() - 2, run.log.end()),
                  (std::vector<std::string>{"repaintwindow", "timer Timer2 1"}));
        EXPECT_EQ(run.count("timer"), 2);
        EXPECT_FALSE(game.logorun);
        EXPECT_EQ(game.logobounce, !bounced);
    }
}

}  // namespace
