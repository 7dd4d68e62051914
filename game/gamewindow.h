// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules need of the main window. The real window implements it with its
// controls and timers; the tests implement it with a scripted fake.
#pragma once

#include "game/cue.h"

#include <cstdint>
#include <string>

// Colours are 0x00BBGGRR values.
using tcolor = std::uint32_t;
inline constexpr tcolor clBlack = 0x000000;
inline constexpr tcolor clBlue = 0xFF0000;
inline constexpr tcolor clRed = 0x0000FF;
inline constexpr tcolor clLime = 0x00FF00;
inline constexpr tcolor clMaroon = 0x000080;
inline constexpr tcolor clViolet = 0xFF0080;  // the time bar and the Hints button

// Controls of the main window that the game shows, hides, labels or colours.
enum class ctl {
    Shape1, palix, ozu, Label1,
    but1, but2, but3, but4, but5,
    scorlab, levlab, StaticText1, timlab, livlab, Boith,
};

// Pictures the game draws: card faces are 1..50, then these.
enum : int { pic_back = 51, pic_backhi = 52, pic_tile = 53, pic_ozu = 54 };

enum class timerid { Timer1, Timer2 };  // the game clock, the attract animation
enum class mousebutton { left, right, middle };

struct gamewindow {
    virtual ~gamewindow() = default;

    // Straight onto the window, on the screen at once. pic_ozu leaves its transparent colour out.
    virtual void drawpic(int pic, int x, int y) = 0;
    // Card faces first..last are about to be drawn all at once: a window may make them ready
    // together, which costs less than one by one.
    virtual void willdraw(int /*first*/, int /*last*/) {}
    // Filled with brush, framed by the black pen; right and bottom edges excluded.
    virtual void rectangle(int left, int top, int right, int bottom, tcolor brush) = 0;

    virtual void settext(ctl c, const std::string& text) = 0;
    virtual void setvisible(ctl c, bool visible) = 0;
    virtual void setcolor(ctl c, tcolor background) = 0;
    virtual void repaintcontrol(ctl c) = 0;  // paint what is pending now, the control included
    virtual void repaintwindow() = 0;        // the whole window, now

    virtual void settimer(timerid t, bool enabled) = 0;  // enabling starts a fresh interval
    virtual bool isactive() = 0;                         // the main window is the active one

    // Modal windows: each returns when the player closed it.
    virtual void message(const std::string& text) = 0;
    virtual bool confirm(const std::string& text) = 0;  // Yes gives true
    virtual bool choosedifficulty() = 0;                // false: closed without a choice
    virtual void showinfo() = 0;                        // the info screen on page game.infomode
    virtual void addscore() = 0;                        // the high-score table at game over

    virtual void closewindow() = 0;    // ends the program after the close handler
    virtual bool closing() = 0;        // the program is ending (closed while a box was open)
    virtual void processevents() = 0;  // handle what is pending, then return
    virtual void present() = 0;        // what was drawn is on the screen when this returns
    virtual void forgetheldkeys() = 0;  // keys held down now act no more until pressed again
    virtual void answerscreenreader() = 0;  // during a busy wait: the screen reader, nothing else
    virtual void sound(cue c) = 0;          // starts it and returns at once, busy waits or not

    virtual std::uint32_t tickcount() = 0;  // milliseconds, wrapping
    virtual int random(int n) = 0;          // uniform in 0..n-1
    virtual void randomize() = 0;           // re-seed from the clock
    virtual int screenwidth() = 0;
    virtual int screenheight() = 0;
};
