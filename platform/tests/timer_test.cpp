// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace vcl;
using namespace palixtest;

// A pause (off, then on again) gives the clock a fresh full interval; switching on a timer
// that already runs, as every activation does with the attract animation, keeps its rhythm.
TEST(Timer, EnablingStartsAFreshIntervalOnlyFromStopped)
{
    struct step {
        bool pause;        // off before switching on again
        qint64 low, high;  // when the first tick may come, in ms after the start
    };
    for (const step s : {step{true, 450, 900}, step{false, 250, 420}}) {
        timer t;
        t.setinterval(300);
        QElapsedTimer clock;
        qint64 tickedat = -1;
        t.ontimer = [&] {
            if (tickedat < 0) tickedat = clock.elapsed();
        };
        clock.start();
        t.setenabled(true);
        settle(200);
        ASSERT_LT(tickedat, 0);
        if (s.pause) t.setenabled(false);
        t.setenabled(true);
        waituntil([&] { return tickedat >= 0; }, 1500);
        EXPECT_GE(tickedat, s.low) << (s.pause ? "after a pause" : "switched on again");
        EXPECT_LT(tickedat, s.high) << (s.pause ? "after a pause" : "switched on again");
    }
}

// Ticks that fall due during a busy wait arrive as one, not as a burst of seconds.
TEST(Timer, MissedTicksArriveAsOne)
{
    timer t;
    t.setinterval(50);
    int ticks = 0;
    t.ontimer = [&] { ++ticks; };
    t.setenabled(true);
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 300) {
    }
    settle(30);
    EXPECT_EQ(ticks, 1);
    t.setenabled(false);
    settle(80);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t.interval(), 50);
}
