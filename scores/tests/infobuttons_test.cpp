// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/infobuttons.h"

#include "game/gamestate.h"
#include "game/tests/fakewindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// While idle an info button shows the info screen on its page and does nothing else.
TEST(infobuttons, idleshowsonlytheinfoscreen)
{
    for (int page : {1, 2, 3}) {
        game = gamestate{};
        fakewindow w;
        int seenpage = 0;
        w.onshowinfo = [&] { seenpage = game.infomode; };
        infoclick(w, page);
        EXPECT_EQ(seenpage, page);
        EXPECT_EQ(w.log, std::vector<std::string>{"info"});
    }
}

// During a game the clock stops around the info screen and "Paused", then the bar comes back.
TEST(infobuttons, playingpausesthegamearoundit)
{
    game = gamestate{};
    game.playing = true;
    game.barpos = 200;
    fakewindow w;
    int seenpage = 0;
    w.onshowinfo = [&] { seenpage = game.infomode; };
    infoclick(w, 3);
    EXPECT_EQ(seenpage, 3);
    EXPECT_EQ(w.log, (std::vector<std::string>{
                         "timer Timer1 0",
                         "info",
                         "message Paused",
                         "timer Timer1 1",
                         "rect 660 200 685 520 " + std::to_string(clViolet),
                     }));
}
