// SPDX-FileCopyrightText: 2026 The Palix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the platform layer only: the Qt side of a form and of its controls.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qtbridge.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <vector>

class QEventLoop;

namespace vcl {

class formwidget;

struct canvas::impl {
    form::impl* owner = nullptr;
    tcolor brush = 0xFFFFFF;
};

struct form::impl {
    form* owner = nullptr;
    formwidget* widget = nullptr;
    frame border = frame::none;
    placement where = placement::designed;
    int x = 0, y = 0;
    tcolor colour = clBtnFace;
    font textfont;
    QImage surface;  // the window's pixels, kept between paints

    vcl::canvas::impl canvasstate;
    vcl::canvas paintcanvas;

    QRegion invalid;            // waiting for the paint handler
    bool paintposted = false;   // one posted paint event at a time
    bool painting = false;      // inside the paint handler: draws are clipped, flushed at the end
    QRegion paintregion;

    std::vector<control*> controls;  // creation order
    int modalresult = 0;
    QEventLoop* modalloop = nullptr;
    bool pressedhere = false;  // a press on the form's own surface, for onclick

    // A direct draw of rectangle r has landed in the surface: show it now.
    void flush(const QRect& r);
    void paintnow();
    void drawgraphics(QPainter& p, const QRegion& region);
    void resizesurface(const QSize& size);
};

struct control::impl {
    control* owner = nullptr;
    form::impl* parent = nullptr;
    bool graphic = false;
    QPointer<QWidget> widget;  // the windowed control itself, or a graphic one's mouse area
    QRect bounds;
    bool visible = true;
    font textfont;
    tcolor colour = clBtnFace;
    bool owncolour = false;  // otherwise a label shows its form's colour, whenever that is set
    std::string text;
    bool transparent = false;  // labels
    bool stretch = false;      // images
    bitmap picture;
    enum class kind { statictext, button, edit, label, image, shape } what = kind::label;
    bool autosize = false;
    alignment align = alignment::left;
    bool sunken = false;

    void draw(QPainter& p) const;  // a graphic control into the surface
    void invalidate() const;
    void applylook();
    void fittext();
};

// The main form's rectangle once covered by a window (screen coordinates) that has now
// gone away: invalidate it there and give the main form the activation back.
void windowclosed(const QRect& globalframe);

namespace app {
bool ending();                 // terminate has been asked for: no more paints
void endloop();                // the main form has closed
void forgetmainform();
bool screensizeoverridden();   // tests pretend another screen: no real full screen
}  // namespace app

}  // namespace vcl
