// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// palixbench GAMEFOLDER [startup|paint|press|wait|ticks|logo]: prints timings of the real
// window code. Run it under Xvfb (QT_QPA_PLATFORM=xcb) for figures that include the X server.
#include "game/deal.h"
#include "game/gamestate.h"
#include "platform/app.h"
#include "platform/timer.h"
#include "window/idle.h"
#include "window/palix.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
// Set during static initialisation, before main runs, so the startup figure also covers the change
// of folder and the setting up of the application.
const auto programstart = clock_type::now();

// Fractional milliseconds: the double representation keeps what a cast to whole milliseconds would
// cut off, such as 0.25 for a quick press.
double msbetween(clock_type::time_point a, clock_type::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// User plus system time of the whole process, all threads together. With 2 s and 300000 us of user
// time and 1 s and 200000 us of system time it gives 3.5. Only the difference between two calls
// tells what a stretch of code cost.
double cpuseconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Keeps events flowing for at least ms milliseconds. It polls without sleeping, so it uses CPU
// itself, and a slow handler can carry it past the end.
void spin(int ms)
{
    const auto end = clock_type::now() + std::chrono::milliseconds(ms);
    while (clock_type::now() < end)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Every measurement starts here. The global game state is set back to its defaults, so nothing is
// left over from a window opened earlier in the same process. The caller owns the form and must
// keep it alive while it measures.
std::unique_ptr<TForm1> openwindow(int width, int height)
{
    vcl::app::setscreensize(width, height);
    game = gamestate{};
    auto form = std::make_unique<TForm1>();
    vcl::app::setmainform(form->self);
    return form;
}

void startup()
{
    auto form = openwindow(1024, 768);
    int paints = 0;
    auto paint = form->self.onpaint;
    // Wraps the form's own paint handler and counts only after it has returned, so the loop below
    // can't end before a whole paint is done.
    form->self.onpaint = [&] { paint(); ++paints; };
    while (paints == 0)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    std::printf("start to first painted frame: %.1f ms\n", msbetween(programstart, clock_type::now()));
}

// The yardstick for a repaint: a plain window of the same size filled with one colour, its
// frame pushed to the display as the game's is.
class filledwidget : public QWidget {
public:
    filledwidget(int width, int height) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        // Qt then doesn't clear the background before paintEvent, which leaves the single fill as
        // the only drawing measured.
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// A template because the form's self and a plain widget need share nothing but a repaint() method.
template <typename repaintable>
double timedrepaint(repaintable& window)
{
    const auto t0 = clock_type::now();
    window.repaint();
    return msbetween(t0, clock_type::now());
}

// Prints the median repaint of the game and of the yardstick and their ratio; returns the ratio.
double paintsize(int w, int h)
{
    const double ratio = qApp->devicePixelRatio();
    auto form = openwindow(w, h);
    filledwidget empty(w, h);
    empty.show();
    // Lets both windows get their first events and paints over with, so that these don't fall into
    // the first rounds.
    spin(200);
    // Fewer rounds for large windows, judged by device pixels: 800 wide at ratio 1 gets 200
    // rounds, at ratio 2 it counts as 1600 and gets 50.
    const int rounds = w * ratio > 1000 ? 50 : 200;
    // Alternating, so a busy moment of the machine weighs on both alike; medians and bests:
    // on a shared machine the mean mostly measures the neighbours.
    std::vector<double> game, yardstick;
    for (int i = 0; i < rounds; ++i) {
        game.push_back(timedrepaint(form->self));
        yardstick.push_back(timedrepaint(empty));
    }
    // Sorting puts the best time in front and the median at size / 2, which for 200 rounds is the
    // 101st smallest. The local vector game hides the global game state from its declaration on.
    std::sort(game.begin(), game.end());
    std::sort(yardstick.begin(), yardstick.end());
    const double quotient = game[game.size() / 2] / yardstick[yardstick.size() / 2];
    std::printf("full repaint at %d x %d device pixels: median %.2f ms, best %.2f ms; empty window %.2f ms, "
                "best %.2f ms; ratio %.2f\n",
                int(w * ratio), int(h * ratio), game[game.size() / 2], game.front(), yardstick[yardstick.size() / 2],
                yardstick.front(), quotient);
    return quotient;
}

void paint()
{
    // The large screen is 3840 x 2160 device pixels at any QT_SCALE_FACTOR.
    const double ratio = qApp->devicePixelRatio();
    paintsize(800, 600);
    // Window sizes are logical, hence the division: at ratio 2 this asks for 1920 x 1080. The 800
    // x 600 above is not divided and grows with the ratio.
    paintsize(int(3840 / ratio), int(2160 / ratio));
}

void press()
{
    auto form = openwindow(1024, 768);
    spin(100);
    game.playing = true;
    deal(*form);
    std::vector<double> times;
    for (int cell = 1; cell <= 20; ++cell) {
        // Each press has to start with no card up, or the check for upcount 1 below would fail
        // from the second cell on.
        game.upcount = 0;
        game.firstcell = 0;
        const auto t0 = clock_type::now();
        // Cells count from 1, five to a row, each 130 pixels square, and the press goes to the
        // middle. Cell 7 is column 1, row 1, so the point is 195, 195.
        QTest::mousePress(form->self.widget(), Qt::LeftButton, {},
                          QPoint(130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65));
        times.push_back(msbetween(t0, clock_type::now()));
        if (game.upcount != 1)
            std::printf("cell %d did not turn\n", cell);
        // Outside the timed stretch, but needed so that the next press doesn't arrive with the
        // button still down.
        QTest::mouseRelease(form->self.widget(), Qt::LeftButton, {},
                            QPoint(130 * ((cell - 1) % 5) + 65, 130 * ((cell - 1) / 5) + 65));
    }
    std::sort(times.begin(), times.end());
    std::printf("press to turned card on screen: median %.3f ms, worst %.3f ms\n", times[times.size() / 2], times.back());
}

void waits()
{
    auto form = openwindow(1024, 768);
    // Start values that the first run is bound to replace, as long as it takes between 0 and 1e9
    // ms.
    double worst = 0, least = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto t0 = clock_type::now();
        wait(*form, 400);
        const double took = msbetween(t0, clock_type::now());
        worst = std::max(worst, took);
        least = std::min(least, took);
    }
    std::printf("wait(400) over 20 runs: %.2f .. %.2f ms\n", least, worst);
}

// Takes over a minute: 70 ticks, one due each second. The total shows drift that adds up, the
// worst interval a single late or early tick.
void ticks()
{
    vcl::timer clock;
    clock.setinterval(1000);
    std::vector<clock_type::time_point> at;
    clock.ontimer = [&] { at.push_back(clock_type::now()); };
    const auto t0 = clock_type::now();
    clock.setenabled(true);
    while (at.size() < 70)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    double worst = 0;
    // Starts at 1 because an interval needs two ticks; the time up to the first tick counts only
    // in the total. Intervals of 1003 and 998 ms would give a worst of 3.
    for (std::size_t i = 1; i < at.size(); ++i)
        worst = std::max(worst, std::abs(msbetween(at[i - 1], at[i]) - 1000));
    std::printf("70 clock ticks: %.1f ms in all (70000 due), worst interval off by %.2f ms\n",
                msbetween(t0, at.back()), worst);
}

// Counts the logo's steps on their way to the real window.
struct countingwindow : gamewindow {
    TForm1& f;
    long steps = 0;
    explicit countingwindow(TForm1& form) : f(form) {}
    // Counts before passing the call on; the comparison adds 1 for pic_ozu and 0 for any other
    // picture.
    void drawpic(int pic, int x, int y) override { steps += pic == pic_ozu; f.drawpic(pic, x, y); }
    void willdraw(int first, int last) override { f.willdraw(first, last); }
    void rectangle(int l, int t, int r, int b, tcolor c) override { f.rectangle(l, t, r, b, c); }
    void settext(ctl c, const std::string& s) override { f.settext(c, s); }
    void setvisible(ctl c, bool v) override { f.setvisible(c, v); }
    void setcolor(ctl c, tcolor v) override { f.setcolor(c, v); }
    void repaintcontrol(ctl c) override { f.repaintcontrol(c); }
    void repaintwindow() override { f.repaintwindow(); }
    void settimer(timerid t, bool on) override { f.settimer(t, on); }
    bool isactive() override { return f.isactive(); }
    void message(const std::string& s) override { f.message(s); }
    bool confirm(const std::string& s) override { return f.confirm(s); }
    bool choosedifficulty() override { return f.choosedifficulty(); }
    void showinfo() override { f.showinfo(); }
    void addscore() override { f.addscore(); }
    void closewindow() override { f.closewindow(); }
    bool closing() override { return f.closing(); }
    void present() override { f.present(); }
    // This call and the next stop here and don't reach the form, unlike the rest.
    void forgetheldkeys() override {}
    void answerscreenreader() override {}
    void sound(cue c) override { f.sound(c); }
    void processevents() override { f.processevents(); }
    std::uint32_t tickcount() override { return f.tickcount(); }
    int random(int n) override { return f.random(n); }
    void randomize() override { f.randomize(); }
    int screenwidth() override { return f.screenwidth(); }
    int screenheight() override { return f.screenheight(); }
};

void logo()
{
    auto form = openwindow(1024, 768);
    spin(200);
    countingwindow counting(*form);
    for (int run = 0; run < 2; ++run) {
        // The timer must be running before palixClick, since the measurement ends only when that
        // call returns. A new one for each run gives both the same five seconds.
        vcl::timer stop;
        stop.setinterval(5000);
        stop.ontimer = [] { game.logorun = false; };
        stop.setenabled(true);
        const double cpu0 = cpuseconds();
        const auto t0 = clock_type::now();
        counting.steps = 0;
        // Read before the click, so that the printed label names the mode the run began with,
        // whatever the call leaves in the flag.
        const bool bounce = game.logobounce;
        palixClick(counting);
        const double seconds = msbetween(t0, clock_type::now()) / 1000;
        // CPU time is set against elapsed time: 1.25 s used in a 5 s run prints 25 %. More than
        // one busy thread can take it above 100.
        std::printf("logo (%s): %.0f steps/s, CPU %.0f %%\n", bounce ? "bounce" : "jumps",
                    counting.steps / seconds, 100 * (cpuseconds() - cpu0) / seconds);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The argument count is tested first, so argv[1] is read only when it exists. From here on
    // relative paths start in the game folder.
    if (argc < 3 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: palixbench GAMEFOLDER startup|paint|press|wait|ticks|logo\n");
        return 2;
    }
    // Copied before init is handed argc and argv, so the choice doesn't depend on what init does
    // with them.
    const std::string what = argv[2];
    vcl::app::init(argc, argv);
    vcl::app::settitle("Palix 3 for Windows");
    // One measurement per process. An unknown name ends with 2, like wrong usage, but only after
    // the application has been set up.
    if (what == "startup") startup();
    else if (what == "paint") paint();
    else if (what == "press") press();
    else if (what == "wait") waits();
    else if (what == "ticks") ticks();
    else if (what == "logo") logo();
    else return 2;
    return 0;
}
