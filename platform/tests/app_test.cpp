// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app.h"
#include "platform/form.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <csignal>

using namespace vcl;
using namespace palixtest;

// Logging out or killing the game must still save the scores: the signal closes the main
// form the normal way, through its close handler.
TEST(App, TerminationSignalClosesTheMainForm)
{
    paintedform w(blue);
    app::setmainform(w.f);
    w.showandpaint();
    int closes = 0;
    w.f.onclose = [&] { ++closes; };
    app::closeonsignals();
    ::raise(SIGTERM);
    EXPECT_TRUE(waituntil([&] { return closes == 1; }));
    EXPECT_FALSE(w.f.visible());

    // The program is over: its event loop ends at once.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(1000);
    EXPECT_EQ(app::run(), 0);
}

// The busy waits count milliseconds on this counter.
TEST(App, TickCountFollowsTheClockInMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    const std::uint32_t start = tickcount();
    while (clock.elapsed() < 60) {
    }
    const std::uint32_t passed = tickcount() - start;
    EXPECT_GE(passed, 59u);
    EXPECT_LE(passed, 80u);
}

// Deals and picture sets draw from 0..n-1 and nothing else.
TEST(App, RandomStaysInRangeAndReachesEveryValue)
{
    randomize();
    int seen[5] = {};
    for (int i = 0; i < 500; ++i) {
        const int r = random(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        ++seen[r];
    }
    for (int count : seen) EXPECT_GT(count, 0);
    EXPECT_EQ(random(1), 0);
}

// A failed start-up asks to terminate from inside the first paint: the loop must end after
// that paint, without the main form's close handler (nothing is saved).
TEST(App, TerminateFromPaintEndsTheLoopWithoutClosing)
{
    paintedform w(blue);
    app::setmainform(w.f);
    int closes = 0, paintsafter = 0;
    w.f.onclose = [&] { ++closes; };
    w.f.onpaint = [&] {
        if (w.paints++ == 0) {
            app::terminate();
            w.f.invalidate();  // a paint asked for after terminate never runs
        } else {
            ++paintsafter;
        }
    };
    w.f.show();
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(2000);
    EXPECT_EQ(app::run(), 0);
    EXPECT_EQ(w.paints, 1);
    EXPECT_EQ(paintsafter, 0);
    EXPECT_EQ(closes, 0);
}
