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
    // Judged from the moment it is switched on again, so that a slow machine (the settle or
    // the tick running late) cannot blur the two: a kept rhythm ticks 600 ms after the
    // start, some 300 ms before a fresh interval from that moment could end.
    for (const bool pause : {true, false}) {
        timer t;
        t.setinterval(600);
        QElapsedTimer clock;
        qint64 tickedat = -1;
        t.ontimer = [&] {
            if (tickedat < 0) tickedat = clock.elapsed();
        };
        clock.start();
        t.setenabled(true);
        settle(300);
        ASSERT_LT(tickedat, 0);
        if (pause) t.setenabled(false);
        const qint64 again = clock.elapsed();
        t.setenabled(true);
        waituntil([&] { return tickedat >= 0; }, 2500);
        ASSERT_GE(tickedat, 0);
        if (pause) {
            EXPECT_GE(tickedat - again, 590) << "after a pause the first tick is a whole interval away";
        } else {
            EXPECT_GE(tickedat, 590);
            EXPECT_LT(tickedat - again, 580) << "switched on again, the timer keeps its rhythm";
        }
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
