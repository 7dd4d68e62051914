// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/formimpl.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <QTest>

#include <tuple>
#include <utility>

using namespace vcl;
using namespace palixtest;

// Cards and the time bar are drawn outside any paint and followed by busy waits: they must be
// on screen when the draw returns, and vanish exactly where a repaint happens.
TEST(Form, DirectDrawIsShownAtOnceAndLostOnlyWhereRepainted)
{
    paintedform w(blue);
    w.showandpaint();
    w.f.canvas().setbrush(red);
    w.f.canvas().fillrect(rect{10, 10, 70, 70});
    EXPECT_EQ(insurface(w.f, 20, 20), red);
    EXPECT_EQ(onscreen(w.f, 20, 20), red);  // no event handled in between

    w.f.invalidate(rect{0, 0, 30, 30});
    waituntil([&] { return w.paints == 2; });
    EXPECT_EQ(onscreen(w.f, 20, 20), blue);
    EXPECT_EQ(onscreen(w.f, 40, 40), red);
    EXPECT_EQ(onscreen(w.f, 100, 100), blue);
}

// Where the window system is sent a frame at a time (Wayland), direct draws made in one
// pass of the event loop go out together: with that pass, or when the game presents them
// before a busy wait.
TEST(Form, CoalescedDrawsGoOutWithTheLoopOrWhenPresented)
{
    paintedform w(blue);
    w.showandpaint();
    setdrawscoalesced(true);
    w.f.canvas().setbrush(red);
    w.f.canvas().fillrect(rect{10, 10, 70, 70});
    EXPECT_EQ(insurface(w.f, 20, 20), red);
    EXPECT_EQ(onscreen(w.f, 20, 20), blue);  // not yet
    app::present();
    EXPECT_EQ(onscreen(w.f, 20, 20), red);   // no event handled in between

    w.f.canvas().setbrush(green);
    w.f.canvas().fillrect(rect{10, 10, 70, 70});
    settle();
    EXPECT_EQ(onscreen(w.f, 20, 20), green);
    setdrawscoalesced(false);
}

// The paint handler always draws everything; only the invalid parts may change, and several
// invalidations before the queue empties give one paint.
TEST(Form, PaintIsCoalescedAndClippedToTheInvalidRegion)
{
    paintedform w(green);
    w.showandpaint();
    w.f.canvas().setbrush(red);
    w.f.canvas().fillrect(rect{0, 0, 200, 120});
    const int before = w.paints;

    w.f.invalidate(rect{0, 0, 20, 20});
    w.f.invalidate(rect{100, 50, 120, 70});
    settle();
    EXPECT_EQ(w.paints, before + 1);
    EXPECT_EQ(insurface(w.f, 5, 5), green);
    EXPECT_EQ(insurface(w.f, 110, 60), green);
    EXPECT_EQ(insurface(w.f, 50, 50), red);
    EXPECT_EQ(onscreen(w.f, 110, 60), green);
    EXPECT_EQ(onscreen(w.f, 50, 50), red);
}

// update() runs a pending paint at once, as a control's repaint relies on.
TEST(Form, UpdateRunsThePendingPaintNow)
{
    paintedform w(green);
    w.showandpaint();
    w.f.canvas().setbrush(red);
    w.f.canvas().fillrect(rect{0, 0, 200, 120});
    w.f.invalidate(rect{0, 0, 10, 10});
    w.f.update();
    EXPECT_EQ(onscreen(w.f, 5, 5), green);
    EXPECT_EQ(onscreen(w.f, 50, 50), red);
}

// Work that waits for the first frame runs from the loop once the shown form has painted, not
// before; asked for afterwards, it runs from the loop as well, never inside the call.
TEST(Form, WorkWaitingForTheFirstFrameRunsAfterIt)
{
    paintedform w(blue);
    int ran = 0, ranbeforefirstpaint = -1;
    app::afterfirstframe([&] { ++ran; });
    const auto paint = w.f.onpaint;
    w.f.onpaint = [&] {
        if (ranbeforefirstpaint < 0) ranbeforefirstpaint = ran;
        paint();
    };
    settle();
    EXPECT_EQ(ran, 0);  // nothing on screen yet
    w.showandpaint();
    EXPECT_TRUE(waituntil([&] { return ran == 1; }));
    EXPECT_EQ(ranbeforefirstpaint, 0);

    app::afterfirstframe([&] { ran += 10; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(waituntil([&] { return ran == 11; }));
}

// A form that keeps no pixels (the splash) paints its handler straight into the window, for
// the invalid part only; a direct draw on it still shows at once and survives other paints.
TEST(Form, FormKeepingNoPixelsPaintsIntoTheWindowAndKeepsDirectDraws)
{
    paintedform w(blue);
    w.f.setkeepspixels(false);
    w.showandpaint();
    EXPECT_EQ(onscreen(w.f, 100, 60), blue);
    EXPECT_EQ(insurface(w.f, 100, 60), blue);

    // The handler draws green now: only the invalidated corner changes.
    w.fillbitmap.fill(0, 0, 200, 120, green);
    w.f.invalidate(rect{0, 0, 30, 30});
    const int before = w.paints;
    waituntil([&] { return w.paints > before; });
    EXPECT_EQ(onscreen(w.f, 10, 10), green);
    EXPECT_EQ(onscreen(w.f, 100, 60), blue);

    w.f.canvas().setbrush(red);
    w.f.canvas().fillrect(rect{150, 80, 190, 110});
    EXPECT_EQ(onscreen(w.f, 170, 95), red);
    w.f.invalidate(rect{0, 0, 100, 50});
    settle();
    EXPECT_EQ(onscreen(w.f, 170, 95), red);
    EXPECT_EQ(insurface(w.f, 170, 95), red);
    EXPECT_EQ(onscreen(w.f, 50, 20), green);
}

// The main window keeps pixels only for its scene; beyond it the background tiles are
// painted straight into every frame. The window must look the same as one kept whole, a
// draw reaching out of the scene included, at 1x and zoomed.
TEST(Form, BeyondItsSceneAFormShowsItsTileAndKeepsNoPixels)
{
    bitmap tile(30, 30);
    tile.fill(0, 0, 30, 30, white);
    tile.fill(0, 0, 10, 10, red);
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        form f;
        f.setclientsize(int(200 * zoom), int(120 * zoom));
        f.setplacement(placement::topleft);
        f.setbackdrop(100, 60);
        f.onpaint = [&] {
            for (int y = 0; y < 120; y += 30)
                for (int x = 0; x < 200; x += 30) f.canvas().draw(x, y, tile);
        };
        f.show();
        f.d->setzoom(zoom);
        settle();
        f.setbackdroptile(tile);
        f.canvas().setbrush(green);
        f.canvas().fillrect(rect{80, 40, 150, 100});  // only its part within the scene stays
        settle();

        EXPECT_EQ(f.d->surface.size(), QSize(int(100 * zoom), int(60 * zoom)));
        struct probe {
            int x, y;
            tcolor colour;
        };
        for (const probe& p : {probe{5, 5, red}, probe{15, 15, white}, probe{90, 50, green}, probe{155, 5, red},
                               probe{125, 65, red}, probe{140, 80, white}, probe{95, 95, red}, probe{185, 115, white}}) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            EXPECT_EQ(onscreen(f, int(p.x * zoom), int(p.y * zoom)), p.colour);
            EXPECT_EQ(insurface(f, p.x, p.y), p.colour);
        }
    }
}

// At a fractional zoom the scene's edge falls inside a device pixel (113 x 1.8 = 203.4):
// the kept pixels and the tiles beyond must end and begin at the same pixel, or a column of
// the form's colour shows between them. The window must equal one that keeps every pixel,
// the tile repeated from its top left corner, both on screen and in its snapshot.
TEST(Form, AtAFractionalZoomTheBackdropMeetsTheSceneWithoutASeam)
{
    bitmap tile(13, 13);
    tile.fill(0, 0, 13, 13, white);
    tile.fill(0, 0, 5, 5, red);
    tile.fill(12, 0, 13, 13, blue);  // the tile's own last column: a shifted tile shows
    const rect content{10, 10, 100, 60};
    for (const double zoom : {1.28, 1.5, 1.8, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(zoom);
        // What the window shows and holds, in device pixels, kept within (w, h) only or whole.
        const auto shown = [&](bool backdrop) {
            form f;
            f.setclientsize(int(160 * zoom), int(100 * zoom));
            f.setplacement(placement::topleft);
            if (backdrop) f.setbackdrop(113, 69);
            f.onpaint = [&] {
                for (int y = 0; y < 100; y += 13)
                    for (int x = 0; x < 160; x += 13) f.canvas().draw(x, y, tile);
                f.canvas().setbrush(green);
                f.canvas().fillrect(content);
            };
            f.show();
            f.d->setzoom(zoom);
            settle();
            if (backdrop) f.setbackdroptile(tile);
            settle();
            QWidget* w = f.widget();
            const QImage screen = w->screen()->grabWindow(w->winId(), 0, 0, w->width(), w->height()).toImage();
            return std::pair(screen.convertToFormat(QImage::Format_RGB32),
                             f.snapshot().d->image.convertToFormat(QImage::Format_RGB32));
        };
        const auto [whole, wholesnapshot] = shown(false);
        const auto [kept, keptsnapshot] = shown(true);
        ASSERT_EQ(whole.pixel(0, 0), qRgb(255, 0, 0));  // the reference starts with the tile
        ASSERT_EQ(kept.size(), whole.size());
        for (const auto& [seen, wanted, what] : {std::tuple(kept, whole, "on screen"),
                                                 std::tuple(keptsnapshot, wholesnapshot, "in the snapshot")}) {
            int differ = 0, firstx = -1, firsty = -1;
            for (int y = 0; y < wanted.height(); ++y)
                for (int x = 0; x < wanted.width(); ++x)
                    if (seen.pixel(x, y) != wanted.pixel(x, y) && differ++ == 0) firstx = x, firsty = y;
            EXPECT_EQ(differ, 0) << what << ", the first at " << firstx << "," << firsty << " (the scene ends at "
                                 << 113 * zoom << "," << 69 * zoom << ")";
        }
    }
}

// Without a paint handler the invalid part shows the form's colour.
TEST(Form, FormWithoutPaintHandlerFillsWithItsColour)
{
    form f;
    f.setclientsize(50, 50);
    f.setplacement(placement::topleft);
    f.setcolor(0x808040);
    f.show();
    waituntil([&] { return onscreen(f, 25, 25) == 0x808040; });
    EXPECT_EQ(onscreen(f, 25, 25), 0x808040u);
    EXPECT_EQ(insurface(f, 25, 25), 0x808040u);
}

// The signature picture is drawn without its bottom-left colour, so the background shows through.
TEST(Form, TransparentBitmapLeavesItsKeyColourOut)
{
    paintedform w(blue);
    w.showandpaint();
    bitmap mark(10, 10);
    mark.fill(0, 0, 10, 10, white);
    mark.fill(3, 3, 4, 4, red);
    mark.settransparent(true);
    w.f.canvas().draw(20, 20, mark);
    EXPECT_EQ(onscreen(w.f, 21, 21), blue);
    EXPECT_EQ(onscreen(w.f, 24, 24), red);
}

// The maximised main window must cover the whole screen even without a window manager.
TEST(Form, MaximisedCoversTheScreen)
{
    form f;
    f.setplacement(placement::maximised);
    f.show();
    settle();
    EXPECT_EQ(f.clientwidth(), app::screenwidth());
    EXPECT_EQ(f.clientheight(), app::screenheight());
    EXPECT_EQ(f.snapshot().width(), app::screenwidth());
}

// Keys reach the game as 8-bit characters, Escape as 27 and Enter as 13; shifts give nothing.
TEST(Form, KeyPressGivesCharacters)
{
    paintedform w(blue);
    w.showandpaint();
    std::string keys;
    w.f.onkeypress = [&](char c) { keys += c; };
    QTest::keyClick(w.f.widget(), Qt::Key_Escape);
    QTest::keyClick(w.f.widget(), 'C');
    QTest::keyClick(w.f.widget(), Qt::Key_Shift);
    QTest::keyClick(w.f.widget(), Qt::Key_Return);
    QTest::keyClicks(w.f.widget(), "hp");
    EXPECT_EQ(keys, std::string("\x1b") + "C\r" + "hp");
}

// Closing runs the close handler, then hides; the system's close box does the same.
TEST(Form, CloseRunsHandlerThenHides)
{
    paintedform w(blue);
    w.showandpaint();
    int closes = 0;
    w.f.onclose = [&] {
        EXPECT_TRUE(w.f.visible());
        ++closes;
    };
    w.f.close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(w.f.visible());

    w.showandpaint();
    w.f.widget()->close();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(w.f.visible());
}

// The difficulty dialog has no close box, but the system's close command still closes it:
// the modal show returns cancel (2), never the result of a choice.
TEST(Form, SystemCloseEndsAModalDialogWithoutAResult)
{
    form dialog(frame::dialognoclose);
    dialog.setclientsize(100, 60);
    int closes = 0;
    dialog.onclose = [&] { ++closes; };
    QTimer::singleShot(50, [&] { dialog.widget()->close(); });
    QTimer::singleShot(1000, [&] { dialog.setmodalresult(7); });  // fail rather than hang
    EXPECT_EQ(dialog.showmodal(), 2);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(closes, 1);
}
