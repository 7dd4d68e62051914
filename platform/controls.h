// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a form. Windowed controls (static text, button, edit) are widgets above
// the surface; graphic controls (label, image, shape) are drawn into the surface after the
// paint handler, in creation order, and still take their own mouse events.
#pragma once

#include "form.h"

#include <functional>
#include <memory>
#include <string>

namespace vcl {

enum class alignment { left, centre };

class control {
public:
    virtual ~control();
    control(const control&) = delete;
    control& operator=(const control&) = delete;

    void setbounds(int left, int top, int width, int height);
    void setleft(int left);
    void setposition(int left, int top);  // moved, its size kept
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setvisible(bool visible);  // hiding a graphic control invalidates what it covered
    bool visible() const;
    void setfont(const font& f);
    const font& getfont() const;
    // A text that sizes itself grows no wider than width: a longer one (another language's)
    // is set in narrower letters, as a fixed-size text is. 0, the default, sets no limit.
    void setmaxwidth(int width);
    void setcolor(tcolor background);
    void setcursor(cursorshape c);
    void repaint();  // paint the control now (a graphic one: its part of the form, pending paint included)

    std::function<void()> onclick;
    std::function<void(int x, int y)> onmousemove;

    struct impl;
    std::unique_ptr<impl> d;

protected:
    explicit control(form& parent);
};

// A framed text (TStaticText).
class statictext : public control {
public:
    explicit statictext(form& parent);
    void settext(const std::string& text);
    std::string text() const;
    void setalignment(alignment a);
    void setautosize(bool on);  // sized to its text
    void setsunken(bool on);
};

class button : public control {
public:
    explicit button(form& parent);
    void settext(const std::string& text);
    std::string text() const;
    void setfocus();
};

class edit : public control {
public:
    explicit edit(form& parent);
    void settext(const std::string& text);
    std::string text() const;
    void setfocus();  // selects all the text, as edit boxes do
    std::function<void()> onchange;
    std::function<void(char key)> onkeypress;  // before the box takes the key
};

// A text drawn on the form; sizes itself to its text (widest line, all lines).
class label : public control {
public:
    explicit label(form& parent);
    void settext(const std::string& text);  // plain text, never markup
    std::string text() const;
    void settransparent(bool on);
};

class image : public control {
public:
    explicit image(form& parent);
    void setpicture(const bitmap& b);
    void setstretch(bool on);
};

class shape : public control {
public:
    explicit shape(form& parent);  // a rectangle filled with its colour
};

}  // namespace vcl
