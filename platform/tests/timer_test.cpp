#include "platform/timer.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace vcl;
using namespace palixtest;

// After a pause the clock is enabled again and must wait a full second before the next tick,
// even though it was never disabled.
TEST(Timer, EnablingARunningTimerRestartsItsInterval)
{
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
    t.setenabled(true);
    waituntil([&] { return tickedat >= 0; }, 1500);
    EXPECT_GE(tickedat, 450);
    EXPECT_LT(tickedat, 900);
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
