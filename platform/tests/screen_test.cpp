// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of twice the density (this program runs with QT_SCALE_FACTOR=2):
// device pixels in the surface and on screen, the zoom, and texts that fit their frames.
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/formimpl.h"
#include "platform/settings.h"
#include "platform/zoom.h"
#include "qttest.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

using namespace vcl;
using namespace palixtest;

namespace {

// What the widget shows, in device pixels.
QImage shown(const form& f) { return f.widget()->grab().toImage(); }

// A 4 x 4 device-pixel checkerboard of one-pixel squares, for a ratio of 2.
bitmap checkerboard()
{
    bitmap b(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) b.fill(x, y, 1, 1, (x + y) % 2 ? red : white);
    b.d->image.setDevicePixelRatio(2);
    return b;
}

// Leaves the zoom at the desktop's scale and the screen as it is, whatever a test did.
struct screenguard {
    QTemporaryDir settingsfolder;
    QByteArray oldconfig = qgetenv("XDG_CONFIG_HOME");
    screenguard()
    {
        qputenv("XDG_CONFIG_HOME", settingsfolder.path().toLocal8Bit());
        zoom::start({"palix32"});
    }
    ~screenguard()
    {
        zoom::start({"palix32", "--zoom=1"});
        app::setscreensize(0, 0);
        if (oldconfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", oldconfig);
    }
};

}  // namespace

// The surface has the screen's device pixels: a picture made for this density lands pixel
// for pixel, and rectangle edges fall between device pixels, not on 2 x 2 blocks.
TEST(Screen, SurfaceAndScreenKeepDevicePixels)
{
    paintedform w(white, 40, 30);
    w.showandpaint();
    ASSERT_EQ(w.f.snapshot().d->image.size(), QSize(80, 60));

    w.f.canvas().draw(5, 5, checkerboard());
    w.f.canvas().setbrush(green);
    w.f.canvas().rectangle(20, 5, 30, 15);
    for (const QImage& image : {w.f.snapshot().d->image, shown(w.f)}) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(image.pixel(10 + x, 10 + y), (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(255, 255, 255))
                    << x << "," << y;
        EXPECT_EQ(image.pixel(40, 10), qRgb(0, 0, 0));     // the frame, two device pixels
        EXPECT_EQ(image.pixel(41, 11), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(42, 12), qRgb(0, 255, 0));   // the fill right inside it
        EXPECT_EQ(image.pixel(59, 29), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(60, 30), qRgb(255, 255, 255));
    }
}

TEST(Screen, ZoomFactorForEveryScreen)
{
    struct row {
        zoom::mode m;
        double width, height, ratio, factor;
    } const rows[] = {
        {zoom::mode::one, 1024, 768, 1, 1},
        {zoom::mode::one, 960, 540, 2, 0.9},   // 1920 x 1080 at 200 %: lowered to fit
        {zoom::mode::one, 640, 480, 1, 1},     // too small in any case: the game says so
        {zoom::mode::one, 700, 500, 1.25, 500.0 / 600},  // 875 x 625 device pixels at 125 %
        {zoom::mode::fit, 1920, 1080, 1, 1.8},
        {zoom::mode::two, 1920, 1080, 1, 1.8},  // never beyond the screen
        {zoom::mode::two, 3840, 2160, 1, 2},
        {zoom::mode::fit, 960, 540, 2, 0.9},
    };
    for (const row& r : rows) {
        EXPECT_NEAR(zoom::factor(r.m, r.width, r.height, r.ratio), r.factor, 1e-9)
            << zoom::name(r.m) << " " << r.width << "x" << r.height << "@" << r.ratio;
    }

    using args = std::vector<std::string>;
    EXPECT_EQ(zoom::fromarguments(args{"palix32", "--zoom=fit"}), zoom::mode::fit);
    EXPECT_EQ(zoom::fromarguments(args{"palix32", "--zoom", "2"}), zoom::mode::two);
    EXPECT_EQ(zoom::fromarguments(args{"palix32", "--zoom=3"}), std::nullopt);
    EXPECT_EQ(zoom::fromarguments(args{"palix32", "zoom=2"}), std::nullopt);
}

// 1920 x 1080 at 200 % leaves 960 x 540: the full-screen window is lowered to 0.9, the game
// sees a screen of 1067 x 600 and clicks in its own pixels.
TEST(Screen, TooSmallALogicalScreenIsZoomedOutAndClicksMapBack)
{
    screenguard guard;
    app::setscreensize(960, 540);
    EXPECT_EQ(app::screenwidth(), 1067);
    EXPECT_EQ(app::screenheight(), 600);

    form f;
    f.setplacement(placement::maximised);
    std::vector<QPoint> presses;
    f.onmousedown = [&](mbutton, int x, int y) { presses.emplace_back(x, y); };
    f.show();
    settle();
    EXPECT_EQ(f.clientheight(), 600);
    QTest::mouseClick(f.widget(), Qt::LeftButton, {}, QPoint(450, 270));
    QTest::mouseClick(f.widget(), Qt::LeftButton, {}, QPoint(719, 539));
    EXPECT_EQ(presses, (std::vector<QPoint>{{500, 300}, {798, 598}}));
}

// Ctrl+Plus zooms the scene, texts and their frames with it, and is remembered; Ctrl+0 goes
// back to the desktop's scale.
TEST(Screen, ZoomKeysScaleControlsAndAreRemembered)
{
    screenguard guard;
    app::setscreensize(1600, 1200);
    form f;
    f.setplacement(placement::maximised);
    app::setmainform(f);
    statictext t(f);
    t.setbounds(100, 100, 60, 20);
    t.settext("Hi");
    f.show();
    settle();
    EXPECT_EQ(t.d->widget->geometry(), QRect(100, 100, 60, 20));

    QTest::keyClick(f.widget(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoom::current(), zoom::mode::two);
    EXPECT_EQ(settings::read(settings::path(), "zoom"), "2");
    EXPECT_EQ(t.d->widget->geometry(), QRect(200, 200, 120, 40));
    EXPECT_EQ(t.d->widget->font().pixelSize(), 22);
    EXPECT_EQ(f.clientwidth(), 800);
    EXPECT_EQ(t.width(), 60);  // the game still sees its own sizes

    QTest::keyClick(f.widget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(zoom::current(), zoom::mode::one);
    EXPECT_EQ(t.d->widget->geometry(), QRect(100, 100, 60, 20));
    EXPECT_EQ(f.clientwidth(), 1600);
    app::forgetmainform();
}

// The menu's longest words lie wholly inside their sunken frames: the columns just inside
// the frame hold nothing but the button's colour. A word that fits keeps its font.
TEST(Screen, ButtonTextsFitInsideTheirFrames)
{
    struct row {
        const char* text;
        int height;
        tcolor colour;
    } const rows[] = {{"Scores", 32, blue}, {"Hints 10", 29, 0xFF00FF}, {"Exit", 32, blue}};
    for (const row& r : rows) {
        form f;
        f.setplacement(placement::topleft);
        f.setclientsize(200, 100);
        statictext t(f);
        t.setbounds(10, 10, 105, 41);
        t.settext(r.text);
        t.setfont(font{"MS Sans Serif", r.height, true, 0x000000});
        t.setcolor(r.colour);
        t.setalignment(alignment::centre);
        t.setsunken(true);
        f.show();
        settle();
        const QImage image = t.d->widget->grab().toImage();
        const QRgb ground = qcolour(r.colour).rgb();
        const int inner[] = {2, 3, image.width() - 4, image.width() - 3};  // one logical pixel inside the frame
        int inkinside = 0;
        for (int x : inner)
            for (int y = 2; y < image.height() - 2; ++y) EXPECT_EQ(image.pixel(x, y), ground) << r.text << " at " << x << "," << y;
        for (int x = 4; x < image.width() - 4; ++x)
            for (int y = 2; y < image.height() - 2; ++y) inkinside += image.pixel(x, y) != ground;
        EXPECT_GT(inkinside, 100) << r.text << " is drawn";
        if (std::string(r.text) == "Exit") {
            EXPECT_EQ(t.d->widget->font(), zoomedfont(t.getfont(), 1));
        }
    }
}
