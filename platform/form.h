// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window as the game's toolkit knew it: a persistent surface whose direct
// draws reach the screen at once, a paint handler run for invalid parts only, graphic
// controls drawn into the surface after it, modal show with a result.
#pragma once

#include "bitmap.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace vcl {

inline constexpr tcolor clBtnFace = 0xF0F0F0;
inline constexpr tcolor clWindowText = 0x000000;

struct font {
    std::string face = "MS Sans Serif";  // mapped to an installed sans family
    int height = 11;                      // pixels
    bool bold = false;
    tcolor color = clWindowText;
};

struct rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
};

enum class mbutton { left, right, middle };
enum class placement { designed, screencentre, topleft, maximised };
enum class frame { none, dialog, dialognoclose };  // no border; title bar with close box; without
enum class cursorshape { arrow, handpoint };

// The canvas of a form: draws land on its surface and on the screen at once; during the
// paint handler they are clipped to the invalid region and shown when it returns.
class canvas {
public:
    void draw(int x, int y, const bitmap& b);  // at its own size; transparent bitmaps leave their key out
    void setbrush(tcolor c);
    tcolor brush() const;
    void rectangle(int left, int top, int right, int bottom);  // black pen frame, brush fill
    void fillrect(const rect& r);                                // brush only

    struct impl;
    impl* d = nullptr;
};

class form {
public:
    explicit form(frame f = frame::none);
    virtual ~form();
    form(const form&) = delete;
    form& operator=(const form&) = delete;

    void setcaption(const std::string& caption);
    void setclientsize(int width, int height);
    void setposition(int x, int y);
    void setplacement(placement p);
    // A form that draws only in its paint handler (a splash) need not keep its pixels:
    // the handler then paints straight into the window at every paint of it.
    // A direct draw outside the handler makes it keep them from then on.
    void setkeepspixels(bool keep);
    // A form that covers the whole main form while it shows (a splash) is drawn inside the
    // main form's window rather than as a window of its own: one window for the window
    // system and one buffer of pixels instead of two. Meanwhile the main form is not active,
    // and it is activated again once the form hides. Without a shown main form it is a
    // window of its own as usual.
    void setinsidemain(bool inside);
    // Beyond width x height (game pixels, from the top left corner) the form shows only its
    // backdrop: the tile repeated from that corner, or the form's colour until it has one.
    // Whatever is drawn out there is not kept: only the pixels within need keeping.
    void setbackdrop(int width, int height);
    void setbackdroptile(const bitmap& tile);
    void setcolor(tcolor c);
    void setfont(const font& f);  // taken over by controls created later
    const font& getfont() const;
    void setcursor(cursorshape c);
    int clientwidth() const;
    int clientheight() const;

    void show();
    void hide();
    void close();  // runs onclose, then hides; closing the main form ends the program
    // Runs destroy once the events now pending are handled: a form's owner may delete it there.
    void release(std::function<void()> destroy);
    bool visible() const;
    bool active() const;
    void activate();

    // Runs a nested loop until the modal result is set or the form is closed.
    int showmodal();
    void setmodalresult(int r);
    int modalresult() const;

    vcl::canvas& canvas();
    void invalidate();
    void invalidate(const rect& r);
    void update();   // run the pending paint now
    void repaint();  // invalidate and update

    std::function<void()> onpaint;  // without it the invalid part is filled with the form colour
    std::function<void()> onactivate;
    std::function<void()> onclick;
    std::function<void()> onclose;
    std::function<void(char key)> onkeypress;
    // Before onkeypress, with the virtual key code (platform/keys.h); true keeps the key
    // from going on to onkeypress.
    std::function<bool(int key, bool ctrl, bool shift)> onkeydown;
    std::function<void(mbutton, int x, int y)> onmousedown;
    std::function<void(int x, int y)> onmousemove;

    bitmap snapshot() const;  // the window's pixels as they stand, for tests
    QWidget* widget() const;  // for the platform itself and its tests

    struct impl;
    std::unique_ptr<impl> d;
};

}  // namespace vcl
