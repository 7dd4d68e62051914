#include "platform/app.h"
#include "platform/form.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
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
