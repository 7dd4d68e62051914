// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the platform tests: waiting on the event loop, reading what is on screen.
#pragma once

#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>

#include <functional>

namespace palixtest {

inline constexpr vcl::tcolor red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, white = 0xFFFFFF;

// Runs the event loop until done() holds or ms have passed; returns done().
inline bool waituntil(const std::function<bool()>& done, int ms = 1000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline void settle(int ms = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What the window system has been given for this pixel, not what the form holds.
inline vcl::tcolor onscreen(const vcl::form& f, int x, int y)
{
    QWidget* w = f.widget();
    const QImage shot = w->screen()->grabWindow(w->winId(), x, y, 1, 1).toImage();
    const QRgb rgb = shot.pixel(0, 0);
    return vcl::tcolor(qRed(rgb)) | vcl::tcolor(qGreen(rgb)) << 8 | vcl::tcolor(qBlue(rgb)) << 16;
}

inline vcl::tcolor insurface(const vcl::form& f, int x, int y) { return f.snapshot().pixel(x, y); }

// A shown form at the top-left corner whose paint handler fills everything with one colour.
struct paintedform {
    vcl::form f;
    vcl::bitmap fillbitmap;
    int paints = 0;
    explicit paintedform(vcl::tcolor fill, int w = 200, int h = 120)
    {
        f.setclientsize(w, h);
        f.setplacement(vcl::placement::topleft);
        fillbitmap = vcl::bitmap(w, h);
        fillbitmap.fill(0, 0, w, h, fill);
        f.onpaint = [this] {
            ++paints;
            f.canvas().draw(0, 0, fillbitmap);
        };
    }
    void showandpaint()
    {
        f.show();
        waituntil([this] { return paints > 0; });
    }
};

}  // namespace palixtest
